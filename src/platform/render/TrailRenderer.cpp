/*
 * Records where its object has been and turns those points into a strip of triangles facing the
 * camera. LateUpdate changes the stored points, dropping old ones and adding new ones, while
 * CollectInto only reads them and builds a fresh line for the view at hand. The object's present
 * position joins that line without being stored, so the ribbon reaches the object between recorded
 * points.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/render/RenderList.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

namespace {
// A head nearer than this to the last point is left out, as so short a step gives no dependable
// direction.
constexpr float kSamePlace = 1e-4f;
}  // namespace

void TrailRenderer::ForgetExpired(double now) {
    // Points are stored oldest first, so the loop can stop at the first one still alive.
    while (!points_.empty() && now - points_.front().recordedAt > time)
        points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Comes before the emitting check so that a trail that has stopped still runs out.
    ForgetExpired(now);
    if (!emitting)
        return;
    const glm::vec3 position = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, now});
}

void TrailRenderer::CollectInto(RenderList& list) const {
    const double now = Time::timeAsDouble();
    std::vector<Point> line;
    for (const Point& point : points_) {
        if (now - point.recordedAt <= time)
            line.push_back(point);
    }
    const glm::vec3 head = transform().position();
    if (emitting && (line.empty() || glm::distance(line.back().position, head) > kSamePlace))
        line.push_back({head, now});
    // One point makes no segment, and AddSegment divides by the lifetime.
    if (line.size() < 2 || time <= 0.0f)
        return;
    // Each point's side vector lies across the ribbon, square to both the line and the view.
    std::vector<glm::vec3> sides(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // The direction runs from the previous point to the next, and an end point stands in for
        // its own missing neighbour.
        const glm::vec3 along =
            line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position;
        const glm::vec3 across = glm::cross(along, list.view().position - line[i].position);
        const float length = glm::length(across);
        // Where the line points straight at the eye there is no crosswise direction, so the ribbon
        // narrows to nothing instead of dividing by zero.
        sides[i] = length > 1e-6f ? across / length : glm::vec3(0.0f);
    }
    for (size_t i = 0; i + 1 < line.size(); ++i)
        AddSegment(list, line[i], line[i + 1], sides[i], sides[i + 1], now);
}

void TrailRenderer::AddSegment(RenderList& list, const Point& from, const Point& to,
                               const glm::vec3& fromSide, const glm::vec3& toSide, double now) const {
    auto edge = [&](const Point& point, const glm::vec3& side, float sign) {
        const float age = MathUtil::Clamp01(static_cast<float>((now - point.recordedAt) / time));
        // With the default widths, a point halfway through its life is 0.175 wide, so each edge
        // lies 0.0875 from the line.
        const float halfWidth = MathUtil::Lerp(startWidth, endWidth, age) * 0.5f;
        return RibbonVertex{point.position + side * halfWidth * sign,
                            MathUtil::Lerp(startColor, endColor, age)};
    };
    const RibbonVertex a = edge(from, fromSide, 1.0f);
    const RibbonVertex b = edge(from, fromSide, -1.0f);
    const RibbonVertex c = edge(to, toSide, 1.0f);
    const RibbonVertex d = edge(to, toSide, -1.0f);
    list.AddRibbonTriangle(a, b, c);
    list.AddRibbonTriangle(c, b, d);
}

void TrailRenderer::Inspect(FieldPanel& inspector) {
    inspector.Note("points", std::to_string(points_.size()));
    inspector.Float("time", time);
    inspector.Float("start width", startWidth);
    inspector.Float("end width", endWidth);
    inspector.Color("start colour", startColor);
    inspector.Color("end colour", endColor);
    inspector.Bool("emitting", emitting);
}
