/*
 * Converts between Euler angles and quaternions, turns and blends rotations, and moves, damps,
 * wraps and rounds numbers and vectors. Nothing here keeps state between calls: the caller of
 * SmoothDamp owns the velocity and passes the same variable in each time. Cyclic values rest on
 * Repeat, which feeds WrapDegrees, DeltaAngle and PingPong; MoveTowardsAngle and LerpAngle build
 * on DeltaAngle in turn. Guards written as !(x > limit) also catch NaN, which fails every ordered
 * comparison.
 */
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace {

const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kForward(0, 0, 1);
const glm::quat kIdentity(1, 0, 0, 0);

// Beyond this |sin x| the x angle counts as ±90 and z is folded into y.
constexpr float kPoleSine = 0.99999f;
constexpr float kDirectionEpsilon = 1e-6f;

float WrapDegrees(float degrees) {
    // Repeat can return 360 itself: -0.000001 + 360 rounds to 360 in a float. Folding that to 0
    // keeps the range at [0, 360).
    const float wrapped = MathUtil::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The shortest turn taking forward (0, 0, 1) onto the unit vector `direction`.
glm::quat TurnFromForward(const glm::vec3& direction) {
    const float cosine = glm::dot(kForward, direction);
    // Facing straight back, both 1 + cosine and the cross product vanish and leave nothing to
    // normalise, so a half turn about up stands in.
    if (cosine < -1.0f + kDirectionEpsilon) {
        return glm::angleAxis(glm::pi<float>(), kUp);
    }
    const glm::vec3 axis = glm::cross(kForward, direction);
    // (1 + cos, sin * axis) of the full angle is a multiple of (cos, sin * axis) of the half
    // angle, so normalising replaces any trigonometry. Direction (1, 0, 0) gives (1, 0, 1, 0), a
    // 90 degree turn about y.
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

float LimitLength(float value, float maxLength) {
    return std::clamp(value, -maxLength, maxLength);
}
glm::vec3 LimitLength(const glm::vec3& value, float maxLength) {
    return MathUtil::ClampMagnitude(value, maxLength);
}
float Dot(float a, float b) {
    return a * b;
}
float Dot(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a, b);
}

// The critically damped spring of "Game Programming Gems 4", 1.10, for float and vec3 alike.
template <class T>
T DampTowards(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime,
              float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // about exp(-x)
    // The spring pulls harder the wider the gap, so capping the gap limits the speed: with
    // maxSpeed 2 and smoothTime 0.5 a gap of 10 is treated as 1. An infinite maxSpeed leaves the
    // gap alone.
    const T change = LimitLength(current - target, maxSpeed * smoothTime);
    const T reachableTarget = current - change;
    const T pull = (velocity + change * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    const T output = reachableTarget + (change + pull) * decay;
    // A positive product means the step went past the real target; landing there at rest keeps the
    // next call from swinging on.
    if (Dot(target - current, output - target) > 0.0f) {
        velocity = T(0.0f);
        return target;
    }
    return output;
}

}  // namespace

glm::quat MathUtil::Euler(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

glm::vec3 MathUtil::EulerAngles(const glm::quat& rotation) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = sin z cos x, R[1][1] = cos z cos x (row, column). glm matrices index [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sineX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x, y, z;
    if (std::abs(sineX) < kPoleSine) {
        x = std::asin(sineX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // cos x is near 0 here, so the terms used above no longer tell y and z; the first column
        // still holds their combination. Euler(90, 50, 20) comes back as (90, 30, 0), the same
        // rotation.
        x = std::copysign(glm::half_pi<float>(), sineX);
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat MathUtil::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float forwardLength = glm::length(forward);
    if (!(forwardLength > kDirectionEpsilon)) {
        return kIdentity;
    }
    const glm::vec3 z = forward / forwardLength;
    const glm::vec3 side = glm::cross(up, z);
    const float sideLength = glm::length(side);
    if (!(sideLength > kDirectionEpsilon)) {
        return TurnFromForward(z);
    }
    const glm::vec3 x = side / sideLength;
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat MathUtil::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat MathUtil::SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat MathUtil::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float MathUtil::Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign of the product is dropped. Both inputs must be
    // unit quaternions.
    const float cosineOfHalf = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // acos is coarse near 1. Turns under about 0.16 degrees count as 0, and RotateTowards then
    // lands on its goal.
    if (cosineOfHalf > 1.0f - kDirectionEpsilon) {
        return 0.0f;
    }
    return glm::degrees(2.0f * std::acos(cosineOfHalf));
}

float MathUtil::Angle(const glm::vec3& from, const glm::vec3& to) {
    const float lengthProduct = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (!(lengthProduct >= 1e-15f)) {
        return 0.0f;
    }
    const float cosine = std::clamp(glm::dot(from, to) / lengthProduct, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float MathUtil::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float sense = glm::dot(axis, glm::cross(from, to));
    return sense < 0.0f ? -Angle(from, to) : Angle(from, to);
}

float MathUtil::Clamp01(float value) {
    if (!(value > 0.0f)) {
        return 0.0f;
    }
    return value < 1.0f ? value : 1.0f;
}

float MathUtil::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float MathUtil::MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if (std::abs(difference) <= maxDelta) {
        return target;
    }
    return current + (difference > 0.0f ? maxDelta : -maxDelta);
}

glm::vec3 MathUtil::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 offset = target - current;
    const float distance = glm::length(offset);
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + offset * (maxDelta / distance);
}

float MathUtil::MoveTowardsAngle(float current, float target, float maxDelta) {
    // From 350 to 10 delta is 20, so a step of 5 gives 355. The result is not wrapped: 358 steps
    // on to 363.
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float MathUtil::DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MathUtil::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MathUtil::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                           float maxSpeed) {
    return DampTowards(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

glm::vec3 MathUtil::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                               float smoothTime, float deltaTime, float maxSpeed) {
    return DampTowards(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

int MathUtil::RoundToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr float kIntRange = 2147483648.0f;  // 2^31
    // 2^31 - 1 has no exact float, so the test is against 2^31; casting a value beyond the int
    // range would be undefined.
    if (value >= kIntRange) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -kIntRange) {
        return std::numeric_limits<int>::min();
    }
    // The IEEE remainder is taken against the nearest integer with ties to even, and is exact.
    return static_cast<int>(value - std::remainder(value, 1.0f));
}

float MathUtil::Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // floor rounds down, so negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float MathUtil::PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

glm::vec3 MathUtil::ClampMagnitude(const glm::vec3& vector, float maxLength) {
    const float squaredLength = glm::dot(vector, vector);
    if (squaredLength > maxLength * maxLength) {
        return vector * (maxLength / std::sqrt(squaredLength));
    }
    return vector;
}

glm::vec3 MathUtil::ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal) {
    const float squaredLength = glm::dot(planeNormal, planeNormal);
    if (squaredLength < std::numeric_limits<float>::epsilon()) {
        return vector;
    }
    // Dividing by the squared length means the normal need not be a unit vector: (1, 2, 3) against
    // (0, 2, 0) loses 4 / 4 of the normal and becomes (1, 0, 3).
    return vector - planeNormal * (glm::dot(vector, planeNormal) / squaredLength);
}
