#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/objects/Component.h"

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's forward (+z) with its up as screen up. The screen is
// the whole window (Screen::width x Screen::height pixels).
//
// Screen points, as everywhere in the engine, are pixels from the top-left corner with y going down;
// their z is the depth: the distance in front of the camera along its forward axis (negative behind it).
// Viewport points are the same with x and y as fractions of the screen, (0, 0) top-left, (1, 1) bottom-right.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 500.0f;
    glm::vec4 backgroundColor{0.62f, 0.84f, 0.95f, 1.0f};

    // The camera the game shows: the first enabled camera of the active scene tagged "MainCamera", or else
    // its first enabled camera; nullptr when it has none.
    static Camera* main();

    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // The ray from the near plane through a screen point, into the scene.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    glm::vec2 ScreenSize() const;

    // The view matrix of the pose with this version: screen markers project many points a frame through
    // a camera that moves once.
    mutable uint64_t viewPoseVersion_ = 0;
    mutable glm::mat4 view_{1.0f};
};
