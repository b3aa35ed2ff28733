#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

// A path of cubic Bezier segments through anchor points. Each anchor has an in handle and an out handle;
// the segment from anchor i to anchor i + 1 has the control points (position i, handleOut i,
// handleIn i+1, position i+1). Anchors and handles live in the path's local space; `localToWorld`
// places the path in the world (its owner copies its transform in), and every point read from the path
// is a world point.
//
// Fractions are by arc length in world space, measured once from a sampled table that is rebuilt after
// the anchors or the placement change. Indices out of range are clamped on reads; fractions are clamped
// to [0, 1] (NaN counts as 0). A path without anchors is the single point at its local origin, a path
// with one anchor the single point at that anchor.
//
// Not safe to share between threads: reads may rebuild the table.
class BezierPath {
  public:
    struct Anchor {
        glm::vec3 position{0.0f};
        glm::vec3 handleIn{0.0f};
        glm::vec3 handleOut{0.0f};
    };

    BezierPath() = default;
    explicit BezierPath(std::vector<Anchor> anchors, const glm::mat4& localToWorld = glm::mat4(1.0f));

    const std::vector<Anchor>& anchors() const { return anchors_; }
    void SetAnchors(std::vector<Anchor> anchors);
    const glm::mat4& localToWorld() const { return localToWorld_; }
    void SetLocalToWorld(const glm::mat4& localToWorld);

    int AnchorCount() const { return static_cast<int>(anchors_.size()); }
    // The world position of anchor `index` (clamped to the anchors there are).
    glm::vec3 GetAnchorPoint(int index) const;
    // Moves anchor `index` to a world position; its handles move with it, so the segments keep their
    // shape. An index with no anchor, or a placement without an inverse, leaves the path as it is.
    void SetAnchorPoint(int index, const glm::vec3& worldPosition);

    // The point at fraction t of the whole path's length: 0 at the first anchor, 1 at the last.
    glm::vec3 GetPointAtFraction(float t) const;
    // The point at fraction t of the length of the segment from anchor `from` to anchor `from` + 1;
    // `from` is clamped to the segments there are.
    glm::vec3 GetPointBetweenAnchors(int from, float t) const;
    // The whole path's length in world units.
    float Length() const;

  private:
    static constexpr int kSamplesPerSegment = 128;

    int SegmentCount() const { return AnchorCount() - 1; }
    glm::vec3 ToWorld(const glm::vec3& localPoint) const;
    void RebuildTableIfStale() const;
    void PlaceControlPoints() const;
    void MeasureLengths() const;
    glm::vec3 SegmentPoint(int segment, float u) const;
    // The point at `distance` from the path's start, searched among the samples first..last.
    glm::vec3 PointAtDistance(float distance, int firstSample, int lastSample) const;

    void PlaceIn(const glm::mat4& localToWorld);

    std::vector<Anchor> anchors_;
    glm::mat4 localToWorld_{1.0f};
    // Its inverse, for anchors moved in the world: flights move anchors every frame, the placement
    // seldom changes. `placementIsFlat_` when it has none.
    glm::mat4 worldToLocal_{1.0f};
    bool placementIsFlat_ = false;

    // Derived from the anchors and placement: four world control points per segment and the path length
    // up to each sample (kSamplesPerSegment per segment, plus the start).
    mutable bool tableIsStale_ = true;
    mutable std::vector<glm::vec3> worldControlPoints_;
    mutable std::vector<float> lengthAtSample_;

    // The last few shapes measured, by their world control points: flights that share the path take
    // turns moving its anchors to their own ends each frame, and each comes back to the shape it left.
    static constexpr size_t kMeasuredShapes = 8;
    struct MeasuredShape {
        std::vector<glm::vec3> controlPoints;
        std::vector<float> lengthAtSample;
    };
    mutable std::array<MeasuredShape, kMeasuredShapes> measuredShapes_;
    mutable size_t nextMeasuredShape_ = 0;
};
