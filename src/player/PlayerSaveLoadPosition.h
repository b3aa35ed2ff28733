#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/SingleInstance.h"

// Keeps the character's position per world: saved every saveInterval seconds under the world's name +
// "_PlayerPos" as "x y z", and put back at the next start, then snapped onto the navigation mesh once
// the world's first rebuild is done. A saved value that is not three numbers leaves the character at
// its scene position.
class PlayerSaveLoadPosition : public Component, public SingleInstance<PlayerSaveLoadPosition> {
  public:
    static constexpr const char* kKeySuffix = "_PlayerPos";
    static constexpr float kSnapRayHalfHeight = 0.5f;
    static constexpr float kSnapDistance = 20.0f;

    float saveInterval = 2.0f;

    // After the world set-up and after the character is placed at the world's start.
    int ExecutionOrder() const override { return ExecutionOrders::kPlayerSavedPosition; }
    void Awake() override;
    void Start() override;

    void StopSave();
    void ResetSave();
    void SavePosition();

    // The position text as saved, and its reading; nothing when it is not three finite numbers.
    static std::string FormatPosition(const glm::vec3& position);
    static std::optional<glm::vec3> ParsePosition(const std::string& text);

  private:
    Routine SaveRoutine();
    Routine FixPositionRoutine();
    bool IsNavigationReady() const;
    void SnapOntoNavigation();
    std::string Key() const;
};
