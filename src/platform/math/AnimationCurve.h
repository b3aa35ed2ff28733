#pragma once

#include <vector>

// A float curve through keyframes, used for easing, response and profile curves of scene content.
// Between two keys the curve is a cubic Hermite spline whose end slopes are the first key's outTangent
// and the second key's inTangent (value per unit of time). Before the first key it holds the first
// value, after the last key the last value. A segment with an infinite tangent at either end holds the
// first key's value up to the second key (a step). An empty curve is 0 everywhere.
class AnimationCurve {
  public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    // Keys are sorted by time; keys whose time is not finite are left out.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key when the two
    // times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts a key in time order, after any key at the same time; a key whose time is not finite is
    // ignored.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }

  private:
    std::vector<Keyframe> keys_;
};
