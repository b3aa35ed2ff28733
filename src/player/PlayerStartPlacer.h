#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

// Puts the character on the start point of the world being played. Every world carries its own start
// (a "PlayerStart" child of the world's object), and which world is played is only known once the level
// set-up has run, so this takes its Start right after the level controller's and before anything that
// reads the character's position (the saved position falls back to it).
class PlayerStartPlacer : public Component {
  public:
    static constexpr const char* kStartObject = "PlayerStart";

    int ExecutionOrder() const override { return ExecutionOrders::kPlayerStartPlacement; }
    void Start() override;
};
