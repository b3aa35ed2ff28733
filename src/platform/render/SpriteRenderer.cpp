/*
 * Turns a sprite component into one instance for the frame's render list: a centre, two
 * half-extent axes, a tint and an atlas cell.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/FieldPanel.h"

void SpriteRenderer::CollectInto(RenderList& list) const {
    if (color.a <= 0.0f)
        return;
    const Transform& pose = transform();
    // The axes reach from the centre to the edges, hence half: size 1 at scale 2 gives an axis of
    // length 1.
    const glm::vec2 half = size * 0.5f;
    SpriteInstance instance;
    instance.center = pose.position();
    const glm::vec3 scale = pose.lossyScale();
    // A billboard takes its axes from the list's view, which must be set by now; the object's
    // rotation is ignored but its scale still counts.
    if (faceCamera) {
        instance.axisX = list.view().right * half.x * scale.x;
        instance.axisY = list.view().up * half.y * scale.y;
    } else {
        instance.axisX = pose.rotation() * glm::vec3(half.x * scale.x, 0.0f, 0.0f);
        instance.axisY = pose.rotation() * glm::vec3(0.0f, half.y * scale.y, 0.0f);
    }
    instance.color = color;
    instance.uv = SpriteAtlas::CellUv(SpriteAtlas::FindOrCircle(sprite));
    if (overlay)
        list.AddOverlay(instance);
    else
        list.AddSprite(instance);
}

void SpriteRenderer::Inspect(FieldPanel& inspector) {
    inspector.Text("sprite", sprite);
    inspector.Color("colour", color);
    inspector.Vec2("size", size);
    inspector.Bool("face camera", faceCamera);
    inspector.Bool("overlay", overlay);
}
