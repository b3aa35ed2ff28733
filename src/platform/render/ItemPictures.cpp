/*
 * Paints item icons from distance shapes, with one painter for each silhouette. A shape is a
 * number that is negative inside, so min joins shapes, max intersects them, max with a negated
 * shape cuts a hole, and subtracting a width grows the shape. A painter reads the brush's point,
 * calls Begin and then layers its fills from back to front, so the order of the Fill calls decides
 * what covers what. All() pairs names with painters, and colour variants reuse one painter with
 * other tones.
 */
#include "platform/render/ItemPictures.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/render/SpriteShapes.h"

using namespace SpriteShapes;

namespace {

const glm::vec3 kWhite(1.0f);
const glm::vec3 kInk(0.24f, 0.16f, 0.14f);
// How far the ink outline reaches beyond each shape.
constexpr float kOutline = 0.09f;

// Starts a picture with `shape` in `colour` inside an ink outline.
void Inked(SpriteBrush& c, float shape, glm::vec3 colour) {
    c.Begin(kInk);
    // The grown ink has to go first; filled after the colour, it would cover it.
    c.Fill(shape - kOutline, kInk);
    c.Fill(shape, colour);
}

// A lighter band along the middle of a bar `shape` whose spine runs from `a` to `b`.
void Ridge(SpriteBrush& c, float shape, glm::vec2 a, glm::vec2 b, glm::vec3 colour) {
    // The band is clipped to the shape, then adding 0.02 shrinks the result: the spine's radius of
    // 0.05 leaves about 0.03 on either side, and the band stays clear of the shape's edge.
    c.Fill(std::max(shape, Segment(c.point, a, b, 0.05f)) + 0.02f, colour);
}

// The glossy spot every item carries on its upper left.
void Shine(SpriteBrush& c, glm::vec2 at, float radius, float opacity = 0.6f) {
    // Stretching y by 1.6 flattens the circle: a radius of 0.2 gives a spot 0.4 wide but 0.25
    // high.
    c.Fill(Circle((c.point - at) * glm::vec2(1.0f, 1.6f), radius), kWhite, opacity);
}

void PaintCoin(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    c.Begin(kInk);
    c.Fill(Circle(p, 0.96f), kInk);
    c.Fill(Circle(p, 0.86f), {0.93f, 0.56f, 0.1f});
    // Shifted up by 0.05, this disc leaves the darker rim 0.05 wide at the top and 0.15 at the
    // bottom, which reads as light from above.
    c.Fill(Circle(p - glm::vec2(0.0f, 0.05f), 0.76f), {1.0f, 0.8f, 0.22f});
    // Taking abs of a circle's distance turns the disc into a ring: radius 0.6 and half-width
    // 0.035 cover 0.565 to 0.635.
    c.Fill(std::abs(Circle(p, 0.6f)) - 0.035f, {0.95f, 0.62f, 0.12f});
    c.Fill(Star(p + glm::vec2(0.0f, 0.04f), 0.42f, 0.45f), {0.96f, 0.6f, 0.1f});
    Shine(c, {-0.36f, 0.42f}, 0.2f, 0.65f);
}

// The three tones of a brick or a tube: its face, the lit edge and the side in shadow.
struct Tones {
    glm::vec3 face;
    glm::vec3 light;
    glm::vec3 shade;
};

// Kinds that share a shape tell themselves apart by colour, as their models on the floor do.
const Tones kRedBrick{{0.96f, 0.42f, 0.3f}, {1.0f, 0.6f, 0.47f}, {0.8f, 0.28f, 0.2f}};
const Tones kSteelBrick{{0.55f, 0.62f, 0.76f}, {0.74f, 0.8f, 0.9f}, {0.4f, 0.45f, 0.58f}};
const Tones kSandBrick{{0.95f, 0.82f, 0.48f}, {1.0f, 0.93f, 0.68f}, {0.78f, 0.64f, 0.32f}};
const Tones kBlueTube{{0.45f, 0.72f, 0.88f}, {0.62f, 0.84f, 0.95f}, {0.3f, 0.52f, 0.7f}};
const Tones kCopperTube{{0.88f, 0.52f, 0.3f}, {0.98f, 0.7f, 0.5f}, {0.68f, 0.36f, 0.2f}};
const Tones kTealTube{{0.3f, 0.72f, 0.7f}, {0.52f, 0.86f, 0.82f}, {0.18f, 0.5f, 0.5f}};
const Tones kSteelTube{{0.6f, 0.62f, 0.66f}, {0.78f, 0.8f, 0.84f}, {0.42f, 0.43f, 0.47f}};

void PaintBrick(SpriteBrush& c, const Tones& tones) {
    const glm::vec2 p = c.point;
    const auto& [face, light, shade] = tones;
    const glm::vec2 body(0.0f, -0.18f);
    const glm::vec2 studs[] = {{-0.44f, 0.42f}, {0.44f, 0.42f}};
    c.Begin(kInk);
    // The ink of studs and body is laid down before any colour, so that the two outlines merge
    // into one.
    for (glm::vec2 stud : studs)
        c.Fill(RoundBox(p - stud, {0.3f, 0.22f}, 0.1f) - kOutline, kInk);
    c.Fill(RoundBox(p - body, {0.94f, 0.6f}, 0.2f), kInk);
    // Filled after the body's ink, so no ink line separates a stud from the body. The body's fill
    // then hides the stud below y = 0.32.
    for (glm::vec2 stud : studs)
        c.Fill(RoundBox(p - stud, {0.3f, 0.22f}, 0.1f), light);
    c.Fill(RoundBox(p - body, {0.84f, 0.5f}, 0.14f), shade);
    // The face is 0.07 less in half-height and sits 0.07 higher, so the tops line up and a strip
    // of shade 0.14 high remains along the bottom.
    c.Fill(RoundBox(p - body - glm::vec2(0.0f, 0.07f), {0.84f, 0.43f}, 0.14f), face);
    c.Fill(RoundBox(p - glm::vec2(0.0f, 0.22f), {0.72f, 0.06f}, 0.06f), light, 0.9f);
}

void PaintLoot(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    c.Begin(kInk);
    c.Fill(Circle(p, 0.96f), kInk);
    c.Fill(Circle(p, 0.86f), {0.42f, 0.36f, 0.86f});
    c.Fill(Circle(p - glm::vec2(0.0f, 0.06f), 0.76f), {0.58f, 0.52f, 0.98f});
    // The corners run clockwise from the top, the same order as in the other polygons here.
    const float gem = ConvexPolygon(p, {{0.0f, 0.58f}, {0.42f, 0.0f}, {0.0f, -0.58f}, {-0.42f, 0.0f}});
    c.Fill(gem, {0.62f, 0.95f, 1.0f});
    // Whitens the gem's upper right quarter as a lit facet.
    c.Fill(ConvexPolygon(p, {{0.0f, 0.58f}, {0.42f, 0.0f}, {0.0f, 0.0f}}), kWhite, 0.8f);
    Shine(c, {-0.38f, 0.44f}, 0.17f);
}

// A pipe seen from the side, lying at a slant, its open end towards the upper right.
void PaintTube(SpriteBrush& c, const Tones& tones) {
    // Turning the sample point tilts the picture the opposite way, so the shapes in q are laid out
    // as if the pipe were level.
    const glm::vec2 q = Turned(c.point, {0.0f, 0.0f}, -30.0f);
    // The mouth's centre is the body's right end: -0.05 + 0.67 = 0.62.
    const glm::vec2 end(0.62f, 0.0f);
    // An ellipse made by squeezing x: radius 0.36 gives a half-height of 0.36, matching the body,
    // and a half-width of 0.36 / 2.4 = 0.15. The division undoes the stretch, so distances along
    // the pipe keep their scale for the outline.
    const auto mouth = [&](float radius) { return Circle((q - end) * glm::vec2(2.4f, 1.0f), radius) / 2.4f; };
    const float body = RoundBox(q + glm::vec2(0.05f, 0.0f), {0.67f, 0.36f}, 0.06f);
    c.Begin(kInk);
    c.Fill(std::min(body, mouth(0.36f)) - kOutline, kInk);
    c.Fill(body, tones.shade);
    // Raised by 0.06 and thinner than the body, the face leaves 0.16 of shade below it and 0.04
    // above.
    c.Fill(RoundBox(q + glm::vec2(0.05f, -0.06f), {0.67f, 0.26f}, 0.06f), tones.face);
    c.Fill(RoundBox(q + glm::vec2(0.1f, -0.2f), {0.52f, 0.05f}, 0.05f), kWhite, 0.55f);
    c.Fill(mouth(0.36f), tones.light);
    c.Fill(mouth(0.24f), tones.shade * 0.45f);
}

// A golden key lying at a slant: the bow on the left, the bit on the right.
void PaintKey(SpriteBrush& c) {
    const glm::vec2 q = Turned(c.point, {0.0f, 0.0f}, 35.0f);
    const glm::vec2 bow(-0.5f, 0.0f);
    // The bow covers radii 0.17 to 0.43. The outline grows inwards too, yet still leaves a hole of
    // radius 0.08.
    const float ring = std::abs(Circle(q - bow, 0.3f)) - 0.13f;
    // Reaches from x = -0.25 to 0.85, so its left end overlaps the ring and the joined key has no
    // gap.
    const float shaft = RoundBox(q - glm::vec2(0.3f, 0.0f), {0.55f, 0.1f}, 0.05f);
    const float teeth = std::min(RoundBox(q - glm::vec2(0.58f, -0.2f), {0.08f, 0.16f}, 0.03f),
                                 RoundBox(q - glm::vec2(0.78f, -0.16f), {0.07f, 0.12f}, 0.03f));
    const float key = std::min({ring, shaft, teeth});
    Inked(c, key, {0.93f, 0.62f, 0.12f});
    // Lightens the upper half of the key: the max keeps the part above q.y = 0.02, and adding 0.03
    // insets it from the edges.
    c.Fill(std::max(key, -(q.y - 0.02f)) + 0.03f, {1.0f, 0.82f, 0.3f});
    // Shine works on the unturned point, so this position is in picture coordinates, not in q.
    Shine(c, {-0.62f, 0.2f}, 0.09f, 0.8f);
}

// A round black bomb with a burning fuse.
void PaintBomb(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const glm::vec2 centre(-0.1f, -0.14f);
    const float ball = Circle(p - centre, 0.7f);
    const glm::vec2 capAt(0.34f, 0.42f);
    // Turned spins the point about the cap's own centre; subtracting capAt afterwards moves that
    // centre to the origin, where RoundBox expects it.
    const float cap = RoundBox(Turned(p, capAt, 40.0f) - capAt, {0.2f, 0.14f}, 0.05f);
    const float fuse = Segment(p, {0.42f, 0.52f}, {0.62f, 0.78f}, 0.05f);
    c.Begin(kInk);
    c.Fill(std::min({ball, cap, fuse}) - kOutline, kInk);
    // Fuse, cap and ball are filled in this order so that each part hides the foot of the one
    // before it.
    c.Fill(fuse, {0.86f, 0.72f, 0.5f});
    c.Fill(cap, {0.6f, 0.62f, 0.7f});
    c.Fill(ball, {0.22f, 0.24f, 0.34f});
    c.Fill(Circle(p - centre - glm::vec2(0.04f, -0.05f), 0.6f), {0.32f, 0.35f, 0.48f});
    Shine(c, {-0.38f, 0.16f}, 0.17f, 0.7f);
    c.Fill(Star(p - glm::vec2(0.68f, 0.82f), 0.22f, 0.5f), {1.0f, 0.62f, 0.16f});
    c.Fill(Star(p - glm::vec2(0.68f, 0.82f), 0.12f, 0.5f), {1.0f, 0.94f, 0.5f});
}

// A red jerrycan with its handle and spout on top.
void PaintCanister(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const float body = RoundBox(p - glm::vec2(0.0f, -0.14f), {0.6f, 0.74f}, 0.16f);
    // The abs hollows the box into a frame 0.14 thick. Its lower bar, from y = 0.43 to 0.57, lies
    // under the body, whose top is at 0.6.
    const float handle = std::abs(RoundBox(p - glm::vec2(-0.2f, 0.66f), {0.26f, 0.16f}, 0.1f)) - 0.07f;
    const glm::vec2 spoutAt(0.42f, 0.66f);
    const float spout = RoundBox(Turned(p, spoutAt, -35.0f) - spoutAt, {0.1f, 0.2f}, 0.04f);
    c.Begin(kInk);
    c.Fill(std::min({body, handle, spout}) - kOutline, kInk);
    // Handle and spout come before the body, which covers their lower ends.
    c.Fill(std::min(handle, spout), {0.7f, 0.16f, 0.14f});
    c.Fill(body, {0.74f, 0.16f, 0.14f});
    // The bright panel sits slightly right of and above the body's centre, so the darker edge is
    // widest on the left and at the bottom.
    c.Fill(RoundBox(p - glm::vec2(0.03f, -0.1f), {0.52f, 0.66f}, 0.12f), {0.93f, 0.3f, 0.24f});
    const float cross = std::min(Segment(p, {-0.3f, -0.5f}, {0.3f, 0.2f}, 0.06f),
                                 Segment(p, {-0.3f, 0.2f}, {0.3f, -0.5f}, 0.06f));
    c.Fill(cross, {0.76f, 0.18f, 0.15f});
    Shine(c, {-0.38f, 0.36f}, 0.12f);
}

// A circular saw blade: a steel disc with slanted teeth round its rim and a hole in the middle.
void PaintSaw(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    constexpr float kTeeth = 12.0f;
    // The angle becomes a count of teeth from -6 to 6. Because kTeeth is whole, the jump of atan2
    // from one end to the other falls between two teeth and does not show.
    const float turn = std::atan2(p.y, p.x) / (2.0f * std::numbers::pi_v<float>)*kTeeth;
    // Subtracting the floor gives 0 up to 1 within a tooth, for negative counts too: -0.25 becomes
    // 0.75.
    const float tooth = turn - std::floor(turn);
    // The rim climbs from 0.74 to 0.92 along a tooth and then drops straight back, which makes the
    // slant.
    const float blade = glm::length(p) - (0.74f + 0.18f * tooth);
    c.Begin(kInk);
    // The thinner ink ends at 0.92 + 0.072 = 0.992 on the tips; the full width would reach 1.01.
    c.Fill(blade - kOutline * 0.8f, kInk);
    c.Fill(blade, {0.62f, 0.66f, 0.74f});
    c.Fill(Circle(p, 0.66f), {0.8f, 0.83f, 0.88f});
    c.Fill(std::abs(Circle(p, 0.42f)) - 0.03f, {0.62f, 0.66f, 0.74f});
    c.Fill(Circle(p, 0.2f), kInk);
    c.Fill(Circle(p, 0.12f), {0.36f, 0.4f, 0.48f});
    Shine(c, {-0.3f, 0.36f}, 0.16f);
}

// An open-ended spanner lying from the lower left to the upper right.
void PaintWrench(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const glm::vec2 head(0.48f, 0.48f);
    const glm::vec2 tail(-0.55f, -0.55f);
    const float handle = Segment(p, tail, head, 0.14f);
    // The slot is cut from the disc alone, before the handle is joined, so it takes nothing out of
    // the handle's end.
    const float jaw =
        std::max(Circle(p - head, 0.34f),
                 -RoundBox(Turned(p, head, -45.0f) - head - glm::vec2(0.0f, 0.2f), {0.11f, 0.26f}, 0.02f));
    const float ring = Circle(p - tail, 0.24f);
    // This hole is cut after the join; cut from the ring alone, it would be filled again by the
    // handle, which starts at the same centre.
    const float wrench = std::max(std::min({handle, jaw, ring}), -Circle(p - tail, 0.1f));
    Inked(c, wrench, {0.45f, 0.52f, 0.64f});
    Ridge(c, wrench, tail, head, {0.72f, 0.78f, 0.88f});
    Shine(c, {0.36f, 0.62f}, 0.08f, 0.8f);
}

// A green battery cell standing upright, with its terminal and a plus sign.
void PaintBattery(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const float body = RoundBox(p - glm::vec2(0.0f, -0.1f), {0.46f, 0.76f}, 0.14f);
    const float terminal = RoundBox(p - glm::vec2(0.0f, 0.74f), {0.18f, 0.12f}, 0.04f);
    c.Begin(kInk);
    c.Fill(std::min(body, terminal) - kOutline, kInk);
    c.Fill(terminal, {0.75f, 0.76f, 0.8f});
    c.Fill(body, {0.2f, 0.22f, 0.28f});
    // Both boxes end at y = -0.86, but the green one stops at 0.34 while the body reaches 0.66, so
    // a dark band stays visible at the top.
    c.Fill(RoundBox(p - glm::vec2(0.0f, -0.26f), {0.46f, 0.6f}, 0.14f), {0.3f, 0.72f, 0.36f});
    c.Fill(RoundBox(p - glm::vec2(-0.04f, -0.22f), {0.38f, 0.56f}, 0.1f), {0.45f, 0.86f, 0.45f});
    const glm::vec2 plus(0.0f, -0.22f);
    c.Fill(std::min(RoundBox(p - plus, {0.22f, 0.06f}, 0.03f), RoundBox(p - plus, {0.06f, 0.22f}, 0.03f)),
           kWhite);
    Shine(c, {-0.26f, 0.2f}, 0.08f);
}

// A porcelain insulator: a stack of glazed sheds on a metal cap.
void PaintInsulator(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    // Heights and half-widths pair up by index, from the widest shed at the bottom to the
    // narrowest at the top.
    const float sheds[] = {-0.5f, -0.08f, 0.3f};
    const float widths[] = {0.74f, 0.62f, 0.5f};
    float shape = RoundBox(p - glm::vec2(0.0f, 0.72f), {0.16f, 0.16f}, 0.04f);
    // The core column bridges the gaps between the sheds and reaches into the cap, so the outline
    // surrounds one solid shape.
    shape = std::min(shape, RoundBox(p - glm::vec2(0.0f, -0.1f), {0.26f, 0.7f}, 0.1f));
    for (int i = 0; i < 3; ++i)
        shape = std::min(shape, RoundBox(p - glm::vec2(0.0f, sheds[i]), {widths[i], 0.14f}, 0.12f));
    Inked(c, shape, {0.52f, 0.66f, 0.92f});
    for (int i = 0; i < 3; ++i)
        c.Fill(RoundBox(p - glm::vec2(-0.03f, sheds[i] + 0.04f), {widths[i] - 0.08f, 0.08f}, 0.08f),
               {0.9f, 0.94f, 1.0f});
    // Inked glazed the cap along with the rest, so the same box is filled again in metal.
    c.Fill(RoundBox(p - glm::vec2(0.0f, 0.72f), {0.16f, 0.16f}, 0.04f), {0.66f, 0.68f, 0.74f});
}

// A silver screw, head up, leaning a little.
void PaintScrew(SpriteBrush& c) {
    const glm::vec2 q = Turned(c.point, {0.0f, 0.0f}, -20.0f);
    const float head = RoundBox(q - glm::vec2(0.0f, 0.62f), {0.42f, 0.18f}, 0.1f);
    const float shaft = ConvexPolygon(q, {{-0.2f, 0.46f}, {0.2f, 0.46f}, {0.04f, -0.86f}, {-0.04f, -0.86f}});
    c.Begin(kInk);
    c.Fill(std::min(head, shaft) - kOutline, kInk);
    c.Fill(shaft, {0.66f, 0.69f, 0.76f});
    // Runs for y = 0.3, 0.08, -0.14, -0.36 and -0.58, giving five slanted threads. The max with
    // the shaft trims them to its taper.
    for (float y = 0.3f; y > -0.7f; y -= 0.22f)
        c.Fill(std::max(Segment(q, {-0.3f, y - 0.08f}, {0.3f, y + 0.04f}, 0.035f), shaft),
               {0.42f, 0.45f, 0.54f});
    // Filled after the shaft and threads so that it covers the shaft's upper end.
    c.Fill(head, {0.8f, 0.83f, 0.9f});
    c.Fill(RoundBox(q - glm::vec2(0.0f, 0.66f), {0.2f, 0.04f}, 0.02f), {0.42f, 0.45f, 0.54f});
}

// A pink brain: two lobes of rounded bumps and a few folds.
void PaintBrain(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const glm::vec2 bumps[] = {
        {-0.42f, 0.18f}, {0.0f, 0.36f}, {0.42f, 0.18f}, {-0.34f, -0.26f}, {0.34f, -0.26f}};
    // The box fills the spaces between the bumps, which would otherwise show as notches or holes.
    float brain = RoundBox(p - glm::vec2(0.0f, -0.02f), {0.66f, 0.38f}, 0.3f);
    for (glm::vec2 bump : bumps)
        brain = std::min(brain, Circle(p - bump, 0.38f));
    const glm::vec3 fold(0.84f, 0.42f, 0.56f);
    Inked(c, brain, {0.96f, 0.58f, 0.7f});
    c.Fill(std::max(Segment(p, {0.0f, 0.7f}, {0.0f, -0.5f}, 0.04f), brain), fold);
    // Each fold is a ring cut by a half-plane: here the part left of x = -0.36 stays, and the next
    // line mirrors it.
    c.Fill(std::max(std::abs(Circle(p - glm::vec2(-0.42f, -0.02f), 0.22f)) - 0.035f, p.x + 0.36f), fold);
    c.Fill(std::max(std::abs(Circle(p - glm::vec2(0.42f, -0.02f), 0.22f)) - 0.035f, 0.36f - p.x), fold);
    c.Fill(std::max(std::abs(Circle(p - glm::vec2(-0.2f, 0.44f), 0.16f)) - 0.035f, -p.y + 0.4f), fold);
    c.Fill(std::max(std::abs(Circle(p - glm::vec2(0.2f, 0.44f), 0.16f)) - 0.035f, -p.y + 0.4f), fold);
    Shine(c, {-0.4f, 0.4f}, 0.1f);
}

// A red crowbar: a long bar with a hook at the top and a split claw at the bottom.
void PaintCrowbar(SpriteBrush& c) {
    const glm::vec2 p = c.point;
    const glm::vec2 top(0.3f, 0.52f);
    const glm::vec2 bottom(-0.5f, -0.72f);
    const float bar = Segment(p, bottom, top, 0.11f);
    const glm::vec2 hookCentre(0.52f, 0.46f);
    // Keeps the ring above y = 0.4 as the hook. Its left side, at x = 0.52 - 0.22 = 0.3, meets the
    // bar's top, and its half-width of 0.11 equals the bar's radius.
    const float hook =
        std::max(std::abs(Circle(p - hookCentre, 0.22f)) - 0.11f, -(p.y - hookCentre.y + 0.06f));
    const float claw = Segment(p, bottom, {-0.82f, -0.6f}, 0.1f);
    const float crowbar = std::min({bar, hook, claw});
    Inked(c, crowbar, {0.78f, 0.14f, 0.14f});
    Ridge(c, crowbar, bottom, top, {0.98f, 0.38f, 0.32f});
    // Repaints whatever lies below y = -0.5 as bare steel, so it has to follow the red fill and
    // the ridge.
    c.Fill(std::max(crowbar, p.y + 0.5f), {0.6f, 0.63f, 0.7f});
}

}  // namespace

const std::vector<SpritePicture>& ItemPictures::All() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. The lambdas bind a set of tones, since a painter in the table takes just the brush.
    static const std::vector<SpritePicture> pictures = {
        {"coin", PaintCoin},
        {"brick", [](SpriteBrush& c) { PaintBrick(c, kRedBrick); }},
        {"brick_steel", [](SpriteBrush& c) { PaintBrick(c, kSteelBrick); }},
        {"brick_sand", [](SpriteBrush& c) { PaintBrick(c, kSandBrick); }},
        {"loot", PaintLoot},
        {"tube", [](SpriteBrush& c) { PaintTube(c, kBlueTube); }},
        {"tube_copper", [](SpriteBrush& c) { PaintTube(c, kCopperTube); }},
        {"tube_teal", [](SpriteBrush& c) { PaintTube(c, kTealTube); }},
        {"tube_steel", [](SpriteBrush& c) { PaintTube(c, kSteelTube); }},
        {"key", PaintKey},
        {"bomb", PaintBomb},
        {"canister", PaintCanister},
        {"saw", PaintSaw},
        {"wrench", PaintWrench},
        {"battery", PaintBattery},
        {"insulator", PaintInsulator},
        {"screw", PaintScrew},
        {"brain", PaintBrain},
        {"crowbar", PaintCrowbar},
    };
    return pictures;
}
