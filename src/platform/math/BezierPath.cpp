/*
 * Turns fractions of a path's length into world points. Changes to anchors or placement only mark
 * the length table stale; the next read places the control points in the world and then either
 * reuses a remembered table for the same shape or measures a new one. A read converts its fraction
 * to a distance, finds the two samples around it and evaluates the curve between them. Even
 * spacing therefore comes from the table, since equal steps of the Bezier parameter do not cover
 * equal distances.
 */
#include "platform/math/BezierPath.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <utility>

#include "platform/math/MathUtil.h"

namespace {

// The weights of a cubic Bezier segment's four control points at parameter u.
struct BezierWeights {
    float w0, w1, w2, w3;
};

// The four weights sum to 1, so the point is a weighted average of the controls; at u = 0.5 they
// are 0.125, 0.375, 0.375 and 0.125.
BezierWeights WeightsAt(float u) {
    const float v = 1.0f - u;
    return {v * v * v, 3.0f * v * v * u, 3.0f * v * u * u, u * u * u};
}

glm::vec3 CubicBezier(const glm::vec3* controls, const BezierWeights& w) {
    return controls[0] * w.w0 + controls[1] * w.w1 + controls[2] * w.w2 + controls[3] * w.w3;
}

// The weights at every sample of a segment's length table, worked out once: tables are measured again
// whenever a flight moves its path.
template <int kSamples>
const std::array<BezierWeights, kSamples + 1>& SampleWeights() {
    static const auto weights = [] {
        std::array<BezierWeights, kSamples + 1> all{};
        for (int step = 0; step <= kSamples; ++step)
            all[static_cast<size_t>(step)] = WeightsAt(static_cast<float>(step) / kSamples);
        return all;
    }();
    return weights;
}

}  // namespace

BezierPath::BezierPath(std::vector<Anchor> anchors, const glm::mat4& localToWorld)
    : anchors_(std::move(anchors)) {
    // The table starts out stale, so the first read measures it without a mark here.
    PlaceIn(localToWorld);
}

void BezierPath::SetAnchors(std::vector<Anchor> anchors) {
    anchors_ = std::move(anchors);
    tableIsStale_ = true;
}

void BezierPath::SetLocalToWorld(const glm::mat4& localToWorld) {
    // An owner can pass its transform in repeatedly; only a real change costs a new table.
    if (localToWorld != localToWorld_) {
        PlaceIn(localToWorld);
        tableIsStale_ = true;
    }
}

void BezierPath::PlaceIn(const glm::mat4& localToWorld) {
    localToWorld_ = localToWorld;
    placementIsFlat_ = glm::determinant(localToWorld_) == 0.0f;
    // The identity merely fills the field for a flat placement: SetAnchorPoint, its one reader,
    // returns before using it.
    worldToLocal_ = placementIsFlat_ ? glm::mat4(1.0f) : glm::inverse(localToWorld_);
}

glm::vec3 BezierPath::GetAnchorPoint(int index) const {
    // With no anchors the clamp below would have an upper bound of -1, under its lower bound.
    if (anchors_.empty()) {
        return ToWorld(glm::vec3(0.0f));
    }
    return ToWorld(anchors_[std::clamp(index, 0, AnchorCount() - 1)].position);
}

void BezierPath::SetAnchorPoint(int index, const glm::vec3& worldPosition) {
    if (index < 0 || index >= AnchorCount() || placementIsFlat_) {
        return;
    }
    Anchor& anchor = anchors_[index];
    // Anchors are stored in local space, so the target is converted first; the 1 in w makes the
    // translation count.
    const glm::vec3 localPosition(worldToLocal_ * glm::vec4(worldPosition, 1.0f));
    const glm::vec3 shift = localPosition - anchor.position;
    if (shift == glm::vec3(0.0f)) {
        return;  // already there: the table still holds
    }
    anchor.position += shift;
    anchor.handleIn += shift;
    anchor.handleOut += shift;
    tableIsStale_ = true;
}

glm::vec3 BezierPath::GetPointAtFraction(float t) const {
    // Covers both no anchors and a single one, for which there is no table to read.
    if (SegmentCount() < 1) {
        return GetAnchorPoint(0);
    }
    RebuildTableIfStale();
    const int lastSample = static_cast<int>(lengthAtSample_.size()) - 1;
    return PointAtDistance(MathUtil::Clamp01(t) * lengthAtSample_.back(), 0, lastSample);
}

glm::vec3 BezierPath::GetPointBetweenAnchors(int from, float t) const {
    if (SegmentCount() < 1) {
        return GetAnchorPoint(0);
    }
    RebuildTableIfStale();
    const int segment = std::clamp(from, 0, SegmentCount() - 1);
    const int firstSample = segment * kSamplesPerSegment;
    const int lastSample = firstSample + kSamplesPerSegment;
    // Interpolates distance, not the curve parameter: if the segment runs from 10 to 30 along the
    // path, t = 0.25 looks up distance 15.
    const float distance = MathUtil::LerpUnclamped(lengthAtSample_[firstSample], lengthAtSample_[lastSample],
                                                   MathUtil::Clamp01(t));
    return PointAtDistance(distance, firstSample, lastSample);
}

float BezierPath::Length() const {
    if (SegmentCount() < 1) {
        return 0.0f;
    }
    RebuildTableIfStale();
    return lengthAtSample_.back();
}

glm::vec3 BezierPath::ToWorld(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorld_ * glm::vec4(localPoint, 1.0f));
}

void BezierPath::RebuildTableIfStale() const {
    if (!tableIsStale_) {
        return;
    }
    // Must run before the search, since the world control points are the key that shapes are
    // compared by. Callers make sure there is at least one segment, so the key is not empty and
    // cannot match an unused slot.
    PlaceControlPoints();
    tableIsStale_ = false;
    for (const MeasuredShape& shape : measuredShapes_) {
        // The comparison is exact; the slightest difference in a point leads to a new measurement.
        if (shape.controlPoints == worldControlPoints_) {
            lengthAtSample_ = shape.lengthAtSample;
            return;
        }
    }
    MeasureLengths();
    MeasuredShape& kept = measuredShapes_[nextMeasuredShape_];
    // Slots are filled in a ring, so the shape measured longest ago is replaced first.
    nextMeasuredShape_ = (nextMeasuredShape_ + 1) % kMeasuredShapes;
    kept.controlPoints = worldControlPoints_;
    kept.lengthAtSample = lengthAtSample_;
}

// Each segment gets its own four points, with inner anchors stored twice, so segment s begins at
// index 4 * s. Three anchors make two segments and eight points.
void BezierPath::PlaceControlPoints() const {
    worldControlPoints_.clear();
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const Anchor& start = anchors_[segment];
        const Anchor& end = anchors_[segment + 1];
        for (const glm::vec3& control : {start.position, start.handleOut, end.handleIn, end.position}) {
            worldControlPoints_.push_back(ToWorld(control));
        }
    }
}

// Adds up straight chords between neighbouring samples, so the length is a close approximation
// that never exceeds the curve's own, rounding aside. Neighbouring segments share the sample at
// their common anchor: two segments have 257 entries, and entry 128 ends the first and starts the
// second.
void BezierPath::MeasureLengths() const {
    const auto& weights = SampleWeights<kSamplesPerSegment>();
    lengthAtSample_.resize(static_cast<size_t>(SegmentCount() * kSamplesPerSegment + 1));
    lengthAtSample_[0] = 0.0f;
    float* length = lengthAtSample_.data();
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        // Copied out of the member so that the writes to the table below cannot change them.
        const auto first = worldControlPoints_.begin() + static_cast<std::ptrdiff_t>(segment) * 4;
        const glm::vec3 controls[4] = {first[0], first[1], first[2], first[3]};
        glm::vec3 previous = CubicBezier(controls, weights[0]);
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const glm::vec3 point = CubicBezier(controls, weights[static_cast<size_t>(step)]);
            length[1] = length[0] + glm::distance(previous, point);
            // The pointer is not reset between segments, which keeps the sum running along the
            // whole path.
            ++length;
            previous = point;
        }
    }
}

glm::vec3 BezierPath::SegmentPoint(int segment, float u) const {
    return CubicBezier(&worldControlPoints_[segment * 4], WeightsAt(u));
}

// Needs a fresh table and firstSample < lastSample. Lengths never decrease along the table, which
// is what allows a binary search. Starting it one past the first sample guarantees a sample before
// the one found, and limiting it to the last keeps a distance at the very end on the final step,
// with u = 1, instead of running into the next segment.
glm::vec3 BezierPath::PointAtDistance(float distance, int firstSample, int lastSample) const {
    const auto first = lengthAtSample_.begin() + firstSample;
    const auto last = lengthAtSample_.begin() + lastSample;
    // The first sample beyond `distance`, or the range's last sample when none is beyond it.
    const auto after = std::min(std::upper_bound(first + 1, last + 1, distance), last);
    const int sample = static_cast<int>(after - lengthAtSample_.begin()) - 1;
    const float stepLength = *after - *(after - 1);
    // Samples that coincide give a step of zero length, which must not be divided by.
    const float withinStep =
        stepLength > 0.0f ? MathUtil::Clamp01((distance - *(after - 1)) / stepLength) : 0.0f;
    const int segment = sample / kSamplesPerSegment;
    // Turns the table position back into a curve parameter: sample 192 lies in segment 1, 64 steps
    // in, so halfway to the next sample u is 64.5 / 128, about 0.504.
    const float u =
        (static_cast<float>(sample - segment * kSamplesPerSegment) + withinStep) / kSamplesPerSegment;
    return SegmentPoint(segment, u);
}
