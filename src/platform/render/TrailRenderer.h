#pragma once

#include <cstddef>
#include <deque>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Renderable.h"

// A ribbon through the recent positions of its object, facing the camera. A point is recorded each
// frame the object has moved `minVertexDistance` since the last one, and each point lives `time` seconds
// of game time, narrowing from `startWidth` to `endWidth` and fading from `startColor` to `endColor` as
// it ages. The ribbon's head follows the object while `emitting`.
class TrailRenderer : public Renderable {
  public:
    float time = 0.4f;
    float startWidth = 0.35f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Forgets every recorded point (a pooled object that reappears elsewhere draws no streak).
    void Clear() { points_.clear(); }
    size_t positionCount() const { return points_.size(); }
    glm::vec3 GetPosition(size_t index) const { return points_.at(index).position; }

    void LateUpdate() override;
    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;

  private:
    struct Point {
        glm::vec3 position;
        double recordedAt;
    };

    void ForgetExpired(double now);
    void AddSegment(RenderList& list, const Point& from, const Point& to, const glm::vec3& fromSide,
                    const glm::vec3& toSide, double now) const;

    std::deque<Point> points_;
};
