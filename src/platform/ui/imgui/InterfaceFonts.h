#pragma once

#include <imgui.h>

#include <vector>

// The interface's fonts and pictures in ImGui's one font atlas, so that text, shapes and icons draw
// from one texture (and so in few draw calls): DejaVu Sans Bold baked at two sizes for labels, DejaVu
// Sans for the inspector, and every SpriteAtlas picture as a custom rectangle. For ImGui-side code only.
class InterfaceFonts {
  public:
    // Adds everything to `atlas`, builds it and paints the pictures into its pixels (before the ImGui
    // backend uploads them).
    explicit InterfaceFonts(ImFontAtlas& atlas);

    ImFont* inspector() const { return inspector_; }
    // The label font baked closest above `pixels`, for sharp text at that size.
    ImFont* ForPixelSize(float pixels) const;
    // The picture's texture coordinates (u0, v0, u1, v1), for a SpriteAtlas index.
    ImVec4 PictureUv(int index) const;
    ImTextureID texture() const { return atlas_.TexID; }

  private:
    ImFontAtlas& atlas_;
    ImFont* inspector_ = nullptr;
    ImFont* text_ = nullptr;
    ImFont* largeText_ = nullptr;
    std::vector<int> pictureRects_;
};
