#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

// The game's pictures, painted by code from signed distances into one atlas: the icons of rich-text
// labels (<sprite name=coin>), interface images and world sprites, particles and blob shadows all use it.
//   circle, soft (a disc fading out), ring, square (rounded), frame (a rounded square's rim), arrow (up),
//   star, heart: white, for tinting;
//   then the items of ItemPictures and the weapons of WeaponPictures in their own colours.
// Pixels are 8-bit RGBA with straight alpha, packed as 0xAABBGGRR (bytes R, G, B, A in memory).
class SpriteAtlas {
  public:
    static constexpr int kCellSize = 128;
    static constexpr int kColumns = 4;

    static const std::vector<std::string>& Names();
    // The picture's index, or -1 for a name that is not in the atlas.
    static int Find(std::string_view name);
    // Like Find, but a missing name gives the plain disc, so that a typo still draws something visible.
    static int FindOrCircle(std::string_view name);

    // Paints picture `index` into a size x size block that starts at `pixels`, rows `stride` pixels apart.
    static void Paint(int index, int size, uint32_t* pixels, int stride);

    static int width() { return kColumns * kCellSize; }
    static int height();
    // Every picture in its cell, rows from the top.
    static std::vector<uint32_t> PaintAtlas();
    // The cell of picture `index` as (u0, v0, u1, v1), v0 at the cell's top row.
    static glm::vec4 CellUv(int index);
};
