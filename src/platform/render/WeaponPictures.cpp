#include "platform/render/WeaponPictures.h"

#include <algorithm>
#include <initializer_list>

#include "platform/render/SpriteShapes.h"

using namespace SpriteShapes;

namespace {

const glm::vec3 kInk(0.16f, 0.14f, 0.2f);
const glm::vec3 kWhite(1.0f);
constexpr float kOutline = 0.09f;

// A part of a gun: a rounded box centred at `centre` with half sizes `half`.
struct Part {
    glm::vec2 centre;
    glm::vec2 half;
};

// Paints the union of `parts` in `colour` inside an ink outline, with a light band along the first
// part (the barrel) and a grip of `grip` in `gripColour`.
void PaintGun(SpriteBrush& c, std::initializer_list<Part> parts, Part grip, glm::vec3 colour,
              glm::vec3 gripColour) {
    const glm::vec2 p = c.point;
    float body = RoundBox(p - grip.centre, grip.half, 0.05f);
    for (const Part& part : parts)
        body = std::min(body, RoundBox(p - part.centre, part.half, 0.05f));
    c.Begin(kInk);
    c.Fill(body - kOutline, kInk);
    c.Fill(body, colour);
    c.Fill(RoundBox(p - grip.centre, grip.half, 0.05f), gripColour);
    const Part& barrel = *parts.begin();
    c.Fill(RoundBox(p - barrel.centre - glm::vec2(0.0f, barrel.half.y * 0.45f),
                    {barrel.half.x * 0.9f, barrel.half.y * 0.2f}, 0.02f),
           kWhite, 0.45f);
}

void PaintPistol(SpriteBrush& c) {
    PaintGun(c, {{{0.1f, 0.28f}, {0.62f, 0.18f}}}, {{-0.3f, -0.2f}, {0.16f, 0.36f}}, {0.55f, 0.58f, 0.66f},
             {0.42f, 0.26f, 0.18f});
}

void PaintSmg(SpriteBrush& c) {
    PaintGun(c, {{{0.05f, 0.22f}, {0.72f, 0.16f}}, {{0.1f, -0.2f}, {0.08f, 0.42f}}},
             {{-0.4f, -0.16f}, {0.13f, 0.3f}}, {0.32f, 0.36f, 0.44f}, {0.2f, 0.22f, 0.28f});
}

void PaintRifle(SpriteBrush& c) {
    PaintGun(
        c,
        {{{0.18f, 0.16f}, {0.74f, 0.1f}}, {{-0.2f, 0.06f}, {0.3f, 0.2f}}, {{-0.05f, -0.28f}, {0.08f, 0.26f}}},
        {{-0.72f, 0.0f}, {0.2f, 0.2f}}, {0.36f, 0.42f, 0.3f}, {0.5f, 0.32f, 0.18f});
}

void PaintShotgun(SpriteBrush& c) {
    PaintGun(c, {{{0.22f, 0.2f}, {0.7f, 0.12f}}, {{0.2f, -0.02f}, {0.42f, 0.08f}}},
             {{-0.66f, -0.06f}, {0.26f, 0.2f}}, {0.5f, 0.5f, 0.55f}, {0.62f, 0.36f, 0.2f});
}

}  // namespace

const std::vector<SpritePicture>& WeaponPictures::All() {
    static const std::vector<SpritePicture> pictures = {
        {"pistol", PaintPistol},
        {"smg", PaintSmg},
        {"rifle", PaintRifle},
        {"shotgun", PaintShotgun},
    };
    return pictures;
}
