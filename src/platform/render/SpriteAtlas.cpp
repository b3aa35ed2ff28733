#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace {

// A picture is painted in layers over a clear background. Coordinates run from -1 to 1 with y up.
struct Brush {
    glm::vec2 point;
    float pixel;  // the size of one pixel in picture units, for edge smoothing
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};

    // Covers the picture with `paint` where the signed distance `distance` is negative.
    void Fill(float distance, glm::vec3 paint, float opacity = 1.0f) {
        const float coverage = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f) * opacity;
        Over(paint, coverage);
    }

    void Over(glm::vec3 paint, float alpha) {
        if (alpha <= 0.0f)
            return;
        const float below = color.a * (1.0f - alpha);
        const float total = alpha + below;
        const glm::vec3 mixed = (paint * alpha + glm::vec3(color) * below) / total;
        color = glm::vec4(mixed, total);
    }

    void Begin(glm::vec3 edgeColor) { color = glm::vec4(edgeColor, 0.0f); }
};

using Painter = std::function<void(Brush&)>;

float Circle(glm::vec2 p, float radius) {
    return glm::length(p) - radius;
}

float RoundBox(glm::vec2 p, glm::vec2 halfSize, float radius) {
    const glm::vec2 q = glm::abs(p) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A five-pointed star of outer radius `radius`; `inner` sets how deep the points are cut.
float Star(glm::vec2 p, float radius, float inner) {
    const glm::vec2 k1(0.809016994f, -0.587785252f);
    const glm::vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    const glm::vec2 ba = inner * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

float Heart(glm::vec2 p) {
    p.x = std::abs(p.x);
    auto lengthSquared = [](glm::vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1.0f)
        return std::sqrt(lengthSquared(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    const float toTop = lengthSquared(p - glm::vec2(0.0f, 1.0f));
    const float toMiddle = lengthSquared(p - 0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(toTop, toMiddle)) * (p.x - p.y < 0.0f ? -1.0f : 1.0f);
}

// A convex polygon's distance, close enough near its edges for smoothing (corners read slightly inside).
float ConvexPolygon(glm::vec2 p, const std::vector<glm::vec2>& corners) {
    float distance = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        const glm::vec2 edge = glm::normalize(b - a);
        const glm::vec2 outward(edge.y, -edge.x);
        distance = std::max(distance, glm::dot(p - a, outward));
    }
    return distance;
}

const glm::vec3 kWhite(1.0f);
const glm::vec3 kInk(0.24f, 0.16f, 0.14f);

void PaintCircle(Brush& c) {
    c.Fill(Circle(c.point, 0.94f), kWhite);
}

void PaintSoft(Brush& c) {
    const float r = glm::length(c.point);
    const float t = std::clamp((r - 0.4f) / 0.57f, 0.0f, 1.0f);
    c.Over(kWhite, 1.0f - t * t * (3.0f - 2.0f * t));
}

void PaintRing(Brush& c) {
    c.Fill(std::abs(glm::length(c.point) - 0.82f) - 0.12f, kWhite);
}

void PaintSquare(Brush& c) {
    c.Fill(RoundBox(c.point, glm::vec2(0.92f), 0.3f), kWhite);
}

void PaintFrame(Brush& c) {
    c.Fill(std::abs(RoundBox(c.point, glm::vec2(0.82f), 0.22f)) - 0.1f, kWhite);
}

void PaintArrow(Brush& c) {
    const float head = ConvexPolygon(c.point, {{0.0f, 0.95f}, {0.8f, 0.05f}, {-0.8f, 0.05f}});
    const float shaft = RoundBox(c.point - glm::vec2(0.0f, -0.42f), glm::vec2(0.3f, 0.5f), 0.08f);
    c.Fill(std::min(head, shaft), kWhite);
}

void PaintStar(Brush& c) {
    c.Fill(Star(c.point * glm::vec2(1.0f, 1.0f) + glm::vec2(0.0f, 0.06f), 0.98f, 0.45f) - 0.04f, kWhite);
}

void PaintHeart(Brush& c) {
    c.Fill(Heart(c.point * 0.62f + glm::vec2(0.0f, 0.58f)) / 0.62f, kWhite);
}

void PaintCoin(Brush& c) {
    const glm::vec2 p = c.point;
    c.Begin(kInk);
    c.Fill(Circle(p, 0.96f), kInk);
    c.Fill(Circle(p, 0.86f), {0.93f, 0.56f, 0.1f});
    c.Fill(Circle(p - glm::vec2(0.0f, 0.05f), 0.76f), {1.0f, 0.8f, 0.22f});
    c.Fill(std::abs(Circle(p, 0.6f)) - 0.035f, {0.95f, 0.62f, 0.12f});
    c.Fill(Star(p + glm::vec2(0.0f, 0.04f), 0.42f, 0.45f), {0.96f, 0.6f, 0.1f});
    c.Fill(Circle((p - glm::vec2(-0.36f, 0.42f)) * glm::vec2(1.0f, 1.6f), 0.2f), kWhite, 0.65f);
}

void PaintBrick(Brush& c) {
    const glm::vec2 p = c.point;
    const glm::vec3 face(0.96f, 0.42f, 0.3f);
    const glm::vec3 light(1.0f, 0.6f, 0.47f);
    const glm::vec3 shade(0.8f, 0.28f, 0.2f);
    const glm::vec2 body(0.0f, -0.18f);
    const glm::vec2 studs[] = {{-0.44f, 0.42f}, {0.44f, 0.42f}};
    c.Begin(kInk);
    for (glm::vec2 stud : studs)
        c.Fill(RoundBox(p - stud, {0.3f, 0.22f}, 0.1f) - 0.09f, kInk);
    c.Fill(RoundBox(p - body, {0.94f, 0.6f}, 0.2f), kInk);
    for (glm::vec2 stud : studs)
        c.Fill(RoundBox(p - stud, {0.3f, 0.22f}, 0.1f), light);
    c.Fill(RoundBox(p - body, {0.84f, 0.5f}, 0.14f), shade);
    c.Fill(RoundBox(p - body - glm::vec2(0.0f, 0.07f), {0.84f, 0.43f}, 0.14f), face);
    c.Fill(RoundBox(p - glm::vec2(0.0f, 0.22f), {0.72f, 0.06f}, 0.06f), light, 0.9f);
}

void PaintLoot(Brush& c) {
    const glm::vec2 p = c.point;
    c.Begin(kInk);
    c.Fill(Circle(p, 0.96f), kInk);
    c.Fill(Circle(p, 0.86f), {0.42f, 0.36f, 0.86f});
    c.Fill(Circle(p - glm::vec2(0.0f, 0.06f), 0.76f), {0.58f, 0.52f, 0.98f});
    const float gem = ConvexPolygon(p, {{0.0f, 0.58f}, {0.42f, 0.0f}, {0.0f, -0.58f}, {-0.42f, 0.0f}});
    c.Fill(gem, {0.62f, 0.95f, 1.0f});
    c.Fill(ConvexPolygon(p, {{0.0f, 0.58f}, {0.42f, 0.0f}, {0.0f, 0.0f}}), kWhite, 0.8f);
    c.Fill(Circle((p - glm::vec2(-0.38f, 0.44f)) * glm::vec2(1.0f, 1.6f), 0.17f), kWhite, 0.6f);
}

struct Picture {
    std::string name;
    Painter paint;
};

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"circle", PaintCircle}, {"soft", PaintSoft},   {"ring", PaintRing}, {"square", PaintSquare},
        {"frame", PaintFrame},   {"arrow", PaintArrow}, {"star", PaintStar}, {"heart", PaintHeart},
        {"coin", PaintCoin},     {"brick", PaintBrick}, {"loot", PaintLoot},
    };
    return pictures;
}

uint32_t Pack(glm::vec4 color) {
    auto byte = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

int Rows() {
    return (static_cast<int>(Pictures().size()) + SpriteAtlas::kColumns - 1) / SpriteAtlas::kColumns;
}

}  // namespace

const std::vector<std::string>& SpriteAtlas::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Picture& picture : Pictures())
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

void SpriteAtlas::Paint(int index, int size, uint32_t* pixels, int stride) {
    if (index < 0 || index >= static_cast<int>(Pictures().size()) || size <= 0)
        return;
    const Painter& paint = Pictures()[index].paint;
    const float pixel = 2.0f / static_cast<float>(size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            Brush brush{{-1.0f + (column + 0.5f) * pixel, 1.0f - (row + 0.5f) * pixel}, pixel};
            paint(brush);
            pixels[row * stride + column] = Pack(brush.color);
        }
    }
}

int SpriteAtlas::height() {
    return Rows() * kCellSize;
}

std::vector<uint32_t> SpriteAtlas::PaintAtlas() {
    std::vector<uint32_t> pixels(static_cast<size_t>(width()) * height(), 0u);
    for (int index = 0; index < static_cast<int>(Pictures().size()); ++index) {
        const int left = (index % kColumns) * kCellSize;
        const int top = (index / kColumns) * kCellSize;
        Paint(index, kCellSize, pixels.data() + static_cast<size_t>(top) * width() + left, width());
    }
    return pixels;
}

glm::vec4 SpriteAtlas::CellUv(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float u = 1.0f / kColumns;
    const float v = 1.0f / static_cast<float>(Rows());
    return {column * u, row * v, (column + 1) * u, (row + 1) * v};
}
