#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>

// Math helpers of the engine layer. Conventions: y up, z forward, x right (left-handed); angles are in
// degrees; Euler angles are applied z first, then x, then y, so Euler(x, y, z) = Ry * Rx * Rz. A positive
// turn about y takes forward (0, 0, 1) towards right (1, 0, 0).
//
// A NaN fraction counts as 0 wherever a fraction is clamped, so one bad value cannot spread into a pose.
class MathUtil {
  public:
    static glm::quat Euler(const glm::vec3& degrees);
    // Euler angles of a rotation, each in [0, 360). At the poles (x = 90 or 270) z is reported as 0.
    static glm::vec3 EulerAngles(const glm::quat& rotation);
    // The rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero
    // forward gives the identity; a forward parallel to `up` gives the shortest turn from (0, 0, 1).
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Spherical blends along the shorter arc; Slerp clamps t to [0, 1], SlerpUnclamped extrapolates.
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
    // Turns `from` towards `to` by at most `maxDegrees`; reaches `to` exactly when it is closer.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // The angle in degrees (0..180) of the turn between two rotations.
    static float Angle(const glm::quat& a, const glm::quat& b);

    // The unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(const glm::vec3& from, const glm::vec3& to);
    // The angle from `from` to `to`, signed by the turn's sense about `axis` as Euler angles turn
    // (about up, forward to right is +90).
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

    // Clamps to [0, 1]; NaN gives 0.
    static float Clamp01(float value);
    // Linear blends for float, glm::vec2 and glm::vec3. Lerp clamps t to [0, 1].
    template <class T>
    static T LerpUnclamped(const T& a, const T& b, float t) {
        return a + (b - a) * t;
    }
    template <class T>
    static T Lerp(const T& a, const T& b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    // Where `value` lies between a and b as a fraction in [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);

    // Moves towards the target by at most maxDelta, landing on it exactly when closer.
    static float MoveTowards(float current, float target, float maxDelta);
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
    // Like MoveTowards for angles in degrees, going the short way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Blends angles in degrees the short way round; t is clamped to [0, 1].
    static float LerpAngle(float a, float b, float t);

    // A critically damped spring towards `target` that reaches it in about `smoothTime` seconds and
    // never overshoots. `velocity` carries the spring's state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = std::numeric_limits<float>::infinity());
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime,
                                float maxSpeed = std::numeric_limits<float>::infinity());

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). NaN gives 0;
    // values beyond the int range give its nearest end.
    static int RoundToInt(float value);
    // Wraps t into [0, length]; a length of 0 or less gives 0.
    static float Repeat(float t, float length);
    // Goes back and forth between 0 and length as t grows.
    static float PingPong(float t, float length);

    static glm::vec3 ClampMagnitude(const glm::vec3& vector, float maxLength);
    // Removes the part of `vector` along `planeNormal`; a zero normal leaves the vector as it is.
    static glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);
};
