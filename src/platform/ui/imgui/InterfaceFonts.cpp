#include "platform/ui/imgui/InterfaceFonts.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/application/EmbeddedFiles.h"
#include "platform/render/SpriteAtlas.h"

namespace {

constexpr float kTextBakePixels = 40.0f;
constexpr float kLargeTextBakePixels = 84.0f;
constexpr float kInspectorPixels = 15.0f;
constexpr int kPicturePixels = 96;

// Glyphs rasterised at a finer step for smooth placement between pixels: worth it for small text, while
// large text is drawn at or below its baked size and needs none.
struct Oversampling {
    int horizontal;
    int vertical;
};
constexpr Oversampling kSmallTextOversampling{2, 2};
constexpr Oversampling kTextOversampling{2, 1};
constexpr Oversampling kLargeTextOversampling{1, 1};

ImFont* AddEmbeddedFont(ImFontAtlas& atlas, const char* path, float pixels, Oversampling oversampling) {
    const std::optional<std::string_view> data = EmbeddedFiles::Find(path);
    if (!data)
        throw std::runtime_error(std::string("embedded font missing: ") + path);
    ImFontConfig config;
    // The bytes live in the binary; the atlas must neither free nor copy them.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = oversampling.horizontal;
    config.OversampleV = oversampling.vertical;
    return atlas.AddFontFromMemoryTTF(const_cast<char*>(data->data()), static_cast<int>(data->size()), pixels,
                                      &config);
}

}  // namespace

InterfaceFonts::InterfaceFonts(ImFontAtlas& atlas) : atlas_(atlas) {
    inspector_ = AddEmbeddedFont(atlas, "fonts/DejaVuSans.ttf", kInspectorPixels, kSmallTextOversampling);
    text_ = AddEmbeddedFont(atlas, "fonts/DejaVuSans-Bold.ttf", kTextBakePixels, kTextOversampling);
    largeText_ =
        AddEmbeddedFont(atlas, "fonts/DejaVuSans-Bold.ttf", kLargeTextBakePixels, kLargeTextOversampling);
    for (size_t i = 0; i < SpriteAtlas::Names().size(); ++i)
        pictureRects_.push_back(atlas.AddCustomRectRegular(kPicturePixels, kPicturePixels));
    // Only as tall as what it holds: a power-of-two height would nearly double the texture.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.Build();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    for (size_t i = 0; i < pictureRects_.size(); ++i) {
        const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(pictureRects_[i]);
        uint32_t* start = reinterpret_cast<uint32_t*>(pixels) + rect->Y * width + rect->X;
        SpriteAtlas::Paint(static_cast<int>(i), kPicturePixels, start, width);
    }
}

ImFont* InterfaceFonts::ForPixelSize(float pixels) const {
    return pixels > kTextBakePixels * 1.1f ? largeText_ : text_;
}

ImVec4 InterfaceFonts::PictureUv(int index) const {
    if (index < 0 || index >= static_cast<int>(pictureRects_.size()))
        index = 0;
    ImVec2 from, to;
    atlas_.CalcCustomRectUV(atlas_.GetCustomRectByIndex(pictureRects_[index]), &from, &to);
    return {from.x, from.y, to.x, to.y};
}
