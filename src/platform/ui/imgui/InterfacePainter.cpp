/*
 * Paints interface elements, floating bars and world labels onto one ImGui draw list. Elements
 * arrive with a finished placement, which is only rescaled to ImGui units; bars and labels get
 * theirs from a world point projected by the camera. Shapes then go from outline to fill pieces to
 * the draw list, and text goes to the text painter. Later calls cover earlier ones, so the order
 * of drawing is the stacking order.
 */
#include "platform/ui/imgui/InterfacePainter.h"

#include <algorithm>

#include "platform/application/Screen.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/FloatingBar.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/imgui/ImGuiDrawing.h"
#include "platform/ui/imgui/InterfaceFonts.h"

namespace {

constexpr float kReferenceHeight = 960.0f;
constexpr float kBarInset = 2.5f;

glm::vec4 Faded(glm::vec4 color, float alpha) {
    color.a *= alpha;
    return color;
}

Rect Grown(const Rect& rect, float by) {
    // The corner moves by `by` and the size grows by twice that, so the centre stays. A negative
    // value shrinks: a height of 4 with -2.5 would be -1 and becomes 0.
    return {rect.min - by, glm::max(rect.size + 2.0f * by, glm::vec2(0.0f))};
}

float WorldScale() {
    // A screen 1920 pixels high gives a factor of 2. The lower bound of 1 keeps the factor above
    // zero when the height is 0.
    return static_cast<float>(std::max(Screen::height, 1)) / kReferenceHeight;
}

}  // namespace

InterfacePainter::InterfacePainter(ImDrawList& list, const InterfaceFonts& fonts, float imguiPerPixel)
    : list_(list), fonts_(fonts), imguiPerPixel_(imguiPerPixel), text_(list, fonts) {}

UIPlacement InterfacePainter::ForImGui(const UIPlacement& placement) const {
    glm::mat3 scale(1.0f);
    scale[0][0] = scale[1][1] = imguiPerPixel_;
    // Multiplied on the left, so the scale acts after the placement, on screen pixels; the
    // rectangle stays in the element's own units.
    return {placement.rect, scale * placement.toScreen};
}

void InterfacePainter::Draw(const UIElement& element) {
    const UIPlacement placement = ForImGui(element.placement);
    if (element.image)
        DrawImage(*element.image, placement, element.alpha);
    // The label comes after the image so that its text lies on top.
    if (element.label)
        text_.Draw(*element.label, placement, element.alpha);
}

void InterfacePainter::DrawShape(const UIImage& image, const Polygon& outline, const Rect& rect,
                                 const UIPlacement& placement, glm::vec4 color) {
    // A partial fill need not be convex, for example a radial one past half a turn, while the
    // drawing calls accept convex polygons only; hence the loop over pieces.
    for (const Polygon& piece :
         UIGeometry::Fill(outline, rect, image.fillMethod, image.fillAmount, image.fillReversed)) {
        if (image.shape == UIImage::Shape::Sprite) {
            ImGuiDrawing::FillConvexPicture(list_, piece, rect, placement,
                                            fonts_.PictureUv(SpriteAtlas::FindOrCircle(image.sprite)), color);
        } else {
            ImGuiDrawing::FillConvex(list_, piece, placement, color);
        }
    }
}

void InterfacePainter::DrawBacking(const UIImage& image, const UIPlacement& placement, float alpha) {
    const Rect& rect = placement.rect;
    // The rim's corners share their centres with the shape's: a radius of 16 and a rim of 4 give
    // 20.
    const float rimRadius = image.cornerRadius + image.outlineWidth;
    if (image.shadowOffset != glm::vec2(0.0f)) {
        // Grown by the rim's width, so the shadow matches the silhouette of shape and rim
        // together. Shadow and rim use the full outline and ignore fillAmount, so a partly filled
        // image keeps its whole backing.
        const Rect shadow = Grown({rect.min + image.shadowOffset, rect.size}, image.outlineWidth);
        ImGuiDrawing::FillConvex(list_, UIGeometry::Outline(image.shape, shadow, rimRadius), placement,
                                 Faded(image.shadowColor, alpha));
    }
    if (image.outlineWidth > 0.0f) {
        ImGuiDrawing::FillConvex(list_,
                                 UIGeometry::Outline(image.shape, Grown(rect, image.outlineWidth), rimRadius),
                                 placement, Faded(image.outlineColor, alpha));
    }
}

void InterfacePainter::DrawImage(const UIImage& image, const UIPlacement& placement, float alpha) {
    const Polygon outline = UIGeometry::Outline(image.shape, placement.rect, image.cornerRadius);
    if (outline.empty())
        return;
    // Pictures bring their own rim; shadows and rims are for drawn shapes.
    if (image.shape != UIImage::Shape::Sprite)
        DrawBacking(image, placement, alpha);
    DrawShape(image, outline, placement.rect, placement, Faded(image.color, alpha));
}

bool InterfacePainter::PlaceAtWorldPoint(const glm::vec3& world, const Camera& camera, float scale,
                                         UIPlacement& placement) const {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    // On failure `placement` is left untouched, so callers must check the result before drawing.
    if (screen.z <= 0.0f)
        return false;
    const float factor = scale * imguiPerPixel_;
    // The frame's origin lands on the projected point, and callers lay out their shapes around it.
    // No rotation is applied, so bars and labels stay upright on screen.
    placement.rect = {};
    placement.toScreen = glm::mat3(1.0f);
    placement.toScreen[0][0] = placement.toScreen[1][1] = factor;
    placement.toScreen[2] = glm::vec3(glm::vec2(screen) * imguiPerPixel_, 1.0f);
    return true;
}

void InterfacePainter::Draw(const FloatingBar& bar, const Camera& camera) {
    UIPlacement placement;
    const float scale = WorldScale() * bar.transform().lossyScale().x;
    // Written as a negated comparison so that a NaN scale is rejected too. Only the x scale
    // counts.
    if (!(scale > 0.0f) || !PlaceAtWorldPoint(bar.anchorPosition(), camera, scale, placement))
        return;
    const glm::vec2 size = glm::max(bar.size, glm::vec2(0.0f));
    const Rect back{-size * 0.5f, size};
    // Half the height gives round ends. A height of 12 has radius 6, and the inset below leaves a
    // height of 7 with radius 3.5, again half.
    const float radius = size.y * 0.5f;
    const Polygon backOutline = UIGeometry::Outline(UIImage::Shape::RoundedRectangle, back, radius);
    ImGuiDrawing::FillConvex(list_, backOutline, placement, bar.backgroundColor);
    const Rect inner = Grown(back, -kBarInset);
    const Polygon innerOutline =
        UIGeometry::Outline(UIImage::Shape::RoundedRectangle, inner, std::max(radius - kBarInset, 0.0f));
    auto fill = [&](float amount, glm::vec4 color) {
        // Cutting the full inner outline, rather than outlining a shorter bar, keeps the rounded
        // left end the same at every amount.
        for (const Polygon& piece : UIGeometry::Fill(innerOutline, inner, UIImage::FillMethod::Horizontal,
                                                     MathUtil::Clamp01(amount), false))
            ImGuiDrawing::FillConvex(list_, piece, placement, color);
    };
    // Drawn first, so the main fill covers it and it shows only where it reaches further.
    if (bar.showSecondFill)
        fill(bar.secondFillAmount, bar.secondFillColor);
    fill(bar.fillAmount, bar.fillColor);
}

void InterfacePainter::DrawWorldLabel(const TextLabel& label, const Camera& camera) {
    UIPlacement placement;
    const float scale = WorldScale() * label.transform().lossyScale().x;
    // The label is drawn at full alpha, as no element supplies a fade here.
    if (scale > 0.0f && PlaceAtWorldPoint(label.transform().position(), camera, scale, placement))
        text_.Draw(label, placement, 1.0f);
}
