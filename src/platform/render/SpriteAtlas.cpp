/*
 * Paints the atlas pictures from signed distances and lays them out in a grid of cells. A painter
 * gets a brush for one pixel centre and combines shape distances: min joins shapes, max keeps
 * their overlap, and the brush's Fill turns the result into smoothed coverage. The picture list is
 * built on first use, and its order is the numbering that names, painting and cell coordinates
 * share. PaintAtlas runs Paint for each cell, and CellUv describes the same grid in 0 to 1
 * coordinates.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ItemPictures.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/WeaponPictures.h"

namespace {

using namespace SpriteShapes;

const glm::vec3 kWhite(1.0f);

void PaintCircle(SpriteBrush& c) {
    c.Fill(Circle(c.point, 0.94f), kWhite);
}

// A smooth falloff by radius: opaque up to 0.4, half at 0.685 and clear from 0.97, so the fade
// ends before the border of the cell.
void PaintSoft(SpriteBrush& c) {
    const float r = glm::length(c.point);
    const float t = std::clamp((r - 0.4f) / 0.57f, 0.0f, 1.0f);
    c.Over(kWhite, 1.0f - t * t * (3.0f - 2.0f * t));
}

void PaintRing(SpriteBrush& c) {
    c.Fill(std::abs(glm::length(c.point) - 0.82f) - 0.12f, kWhite);
}

void PaintSquare(SpriteBrush& c) {
    c.Fill(RoundBox(c.point, glm::vec2(0.92f), 0.3f), kWhite);
}

// The absolute value turns the filled box into its outline; taking off 0.1 gives the line that
// much width on either side.
void PaintFrame(SpriteBrush& c) {
    c.Fill(std::abs(RoundBox(c.point, glm::vec2(0.82f), 0.22f)) - 0.1f, kWhite);
}

void PaintArrow(SpriteBrush& c) {
    const float head = ConvexPolygon(c.point, {{0.0f, 0.95f}, {0.8f, 0.05f}, {-0.8f, 0.05f}});
    const float shaft = RoundBox(c.point - glm::vec2(0.0f, -0.42f), glm::vec2(0.3f, 0.5f), 0.08f);
    c.Fill(std::min(head, shaft), kWhite);
}

// A loudspeaker facing right, on the left half of the picture.
float Speaker(glm::vec2 p) {
    const float box = RoundBox(p - glm::vec2(-0.55f, 0.0f), glm::vec2(0.2f, 0.24f), 0.06f);
    const float cone =
        ConvexPolygon(p, {{-0.42f, 0.24f}, {-0.02f, 0.62f}, {-0.02f, -0.62f}, {-0.42f, -0.24f}});
    return std::min(box, cone);
}

// Right of the speaker, the part of a ring of `radius` about its mouth.
float SoundWave(glm::vec2 p, float radius) {
    const float ring = std::abs(glm::length(p - glm::vec2(-0.05f, 0.0f)) - radius) - 0.07f;
    // The second term is negative where x is above 0.12, so max keeps just the arc on that side.
    return std::max(ring, 0.12f - p.x);
}

// A stroke across the right half: "off".
float Cross(glm::vec2 p) {
    return std::min(Segment(p, {0.28f, 0.32f}, {0.86f, -0.32f}, 0.08f),
                    Segment(p, {0.28f, -0.32f}, {0.86f, 0.32f}, 0.08f));
}

// An upright phone outline.
float Phone(glm::vec2 p) {
    return std::abs(RoundBox(p, glm::vec2(0.3f, 0.58f), 0.12f)) - 0.07f;
}

void PaintSound(SpriteBrush& c) {
    c.Fill(std::min({Speaker(c.point), SoundWave(c.point, 0.42f), SoundWave(c.point, 0.72f)}), kWhite);
}

void PaintMute(SpriteBrush& c) {
    c.Fill(std::min(Speaker(c.point), Cross(c.point)), kWhite);
}

// The phone with short buzz strokes on both sides.
void PaintVibration(SpriteBrush& c) {
    // Starts far outside any stroke, so the first min replaces it.
    float strokes = 1e9f;
    for (float side : {-1.0f, 1.0f}) {
        strokes = std::min(strokes, Segment(c.point, {side * 0.55f, 0.3f}, {side * 0.55f, -0.3f}, 0.06f));
        strokes = std::min(strokes, Segment(c.point, {side * 0.78f, 0.18f}, {side * 0.78f, -0.18f}, 0.06f));
    }
    c.Fill(std::min(Phone(c.point), strokes), kWhite);
}

// The phone struck through.
void PaintStill(SpriteBrush& c) {
    c.Fill(std::min(Phone(c.point), Segment(c.point, {-0.7f, -0.7f}, {0.7f, 0.7f}, 0.08f)), kWhite);
}

void PaintStar(SpriteBrush& c) {
    // Taking 0.04 off the distance grows the star and rounds its points; adding 0.06 to y moves it
    // down.
    c.Fill(Star(c.point + glm::vec2(0.0f, 0.06f), 0.98f, 0.45f) - 0.04f, kWhite);
}

void PaintHeart(SpriteBrush& c) {
    // Scaling the point by 0.62 enlarges the heart but shrinks its distances too; the division
    // brings them back to picture units, so the smoothed edge stays one pixel wide.
    c.Fill(Heart(c.point * 0.62f + glm::vec2(0.0f, 0.58f)) / 0.62f, kWhite);
}

// A cog: a ring with eight square teeth round a hole.
void PaintGear(SpriteBrush& c) {
    const float radius = glm::length(c.point);
    const float angle = std::atan2(c.point.y, c.point.x);
    const float toothAngle = 6.2831855f / 8.0f;
    // Snaps to the closest of eight directions, 45 degrees apart, so one box does for all the
    // teeth: a point at 50 degrees is measured against the tooth at 45.
    const float nearestTooth = std::round(angle / toothAngle) * toothAngle;
    const glm::vec2 along(std::cos(nearestTooth), std::sin(nearestTooth));
    // The point in that tooth's own frame: x outward along it, y across it.
    const glm::vec2 local(glm::dot(c.point, along), along.x * c.point.y - along.y * c.point.x);
    const float tooth = RoundBox(local - glm::vec2(0.78f, 0.0f), glm::vec2(0.18f, 0.15f), 0.04f);
    const float wheel = std::max(radius - 0.66f, 0.26f - radius);
    c.Fill(std::min(wheel, tooth), kWhite);
}

// A top hat: a wide brim under a tall crown.
void PaintTopHat(SpriteBrush& c) {
    const float brim = RoundBox(c.point - glm::vec2(0.0f, -0.62f), glm::vec2(0.9f, 0.1f), 0.08f);
    const float crown = RoundBox(c.point - glm::vec2(0.0f, 0.05f), glm::vec2(0.52f, 0.6f), 0.1f);
    c.Fill(std::min(brim, crown), kWhite);
}

// A treasure chest: a box under a rounded lid, a gap between them and a lock across the gap.
void PaintTreasure(SpriteBrush& c) {
    const float box = RoundBox(c.point - glm::vec2(0.0f, -0.3f), glm::vec2(0.82f, 0.42f), 0.08f);
    const float lid = RoundBox(c.point - glm::vec2(0.0f, 0.36f), glm::vec2(0.82f, 0.3f), 0.28f);
    const float gap = std::abs(c.point.y - 0.06f) - 0.05f;
    const float lock = RoundBox(c.point - glm::vec2(0.0f, 0.0f), glm::vec2(0.14f, 0.2f), 0.05f);
    // Max with the negated gap cuts out the strip from y = 0.01 to 0.11. The lock joins after the
    // cut, or the strip would split it too.
    c.Fill(std::min(std::max(std::min(box, lid), -gap), lock), kWhite);
}

// The white pictures first (tinted where they are used), then the items in their own colours.
const std::vector<SpritePicture>& Pictures() {
    // Circle must stay first, since FindOrCircle falls back to index 0. The fifteen white pictures
    // take 0 to 14, so the items start at 15.
    static const std::vector<SpritePicture> pictures = [] {
        std::vector<SpritePicture> all = {
            {"circle", PaintCircle}, {"soft", PaintSoft},           {"ring", PaintRing},
            {"square", PaintSquare}, {"frame", PaintFrame},         {"arrow", PaintArrow},
            {"star", PaintStar},     {"heart", PaintHeart},         {"sound", PaintSound},
            {"mute", PaintMute},     {"vibration", PaintVibration}, {"still", PaintStill},
        };
        all.push_back({"gear", PaintGear});
        all.push_back({"tophat", PaintTopHat});
        all.push_back({"treasure", PaintTreasure});
        const auto& items = ItemPictures::All();
        all.insert(all.end(), items.begin(), items.end());
        const auto& weapons = WeaponPictures::All();
        all.insert(all.end(), weapons.begin(), weapons.end());
        return all;
    }();
    return pictures;
}

// Clamps and rounds each channel, so 0.5 becomes 128. The bytes are unsigned because an alpha of
// 128 or more shifted by 24 would not fit a signed int.
uint32_t Pack(glm::vec4 color) {
    auto byte = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

// Rounds up, so a partly filled last row counts: 17 pictures in 4 columns need 5 rows.
int Rows() {
    return (static_cast<int>(Pictures().size()) + SpriteAtlas::kColumns - 1) / SpriteAtlas::kColumns;
}

}  // namespace

const std::vector<std::string>& SpriteAtlas::Names() {
    // Copied in the order of the pictures, which lets Find return a position here as a picture
    // index.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const SpritePicture& picture : Pictures())
            all.push_back(picture.name);
        return all;
    }();
    return names;
}

int SpriteAtlas::Find(std::string_view name) {
    const auto& names = Names();
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int SpriteAtlas::FindOrCircle(std::string_view name) {
    const int index = Find(name);
    return index >= 0 ? index : 0;
}

// An unknown index or an empty size leaves the target untouched. Otherwise the block must have
// room for (size - 1) * stride + size pixels.
void SpriteAtlas::Paint(int index, int size, uint32_t* pixels, int stride) {
    if (index < 0 || index >= static_cast<int>(Pictures().size()) || size <= 0)
        return;
    const auto& paint = Pictures()[index].paint;
    const float pixel = 2.0f / static_cast<float>(size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // A fresh brush for each pixel starts clear. Rows run down while y runs up, hence the
            // flip: at size 128 the first pixel's centre is (-0.992, 0.992).
            SpriteBrush brush{{-1.0f + (column + 0.5f) * pixel, 1.0f - (row + 0.5f) * pixel}, pixel};
            paint(brush);
            pixels[row * stride + column] = Pack(brush.color);
        }
    }
}

int SpriteAtlas::height() {
    return Rows() * kCellSize;
}

std::vector<uint32_t> SpriteAtlas::PaintAtlas() {
    // Zeroed, so cells after the last picture stay transparent.
    std::vector<uint32_t> pixels(static_cast<size_t>(width()) * height(), 0u);
    for (int index = 0; index < static_cast<int>(Pictures().size()); ++index) {
        const int left = (index % kColumns) * kCellSize;
        const int top = (index / kColumns) * kCellSize;
        // The atlas width as stride keeps each cell in its own columns. Picture 5 sits at column
        // 1, row 1, so it starts at 128 * 512 + 128 = 65664.
        Paint(index, kCellSize, pixels.data() + static_cast<size_t>(top) * width() + left, width());
    }
    return pixels;
}

// The index is not checked, so pass one from Find that is not -1, or one from FindOrCircle. The v
// values depend on the number of rows and shift when new pictures add one.
glm::vec4 SpriteAtlas::CellUv(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float u = 1.0f / kColumns;
    const float v = 1.0f / static_cast<float>(Rows());
    return {column * u, row * v, (column + 1) * u, (row + 1) * v};
}
