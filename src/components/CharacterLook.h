#pragma once

#include <glm/vec4.hpp>

// How a character's body looks: its colours, its sizes and which parts it has, so that the player, the
// enemy kinds and the turrets share one body and still look apart. The defaults are the player's look.
struct CharacterLook {
    glm::vec4 shirt{0.98f, 0.62f, 0.18f, 1.0f};  // chest and sleeves
    glm::vec4 skin{1.0f, 0.83f, 0.68f, 1.0f};    // head and hands
    glm::vec4 trousers{0.24f, 0.24f, 0.32f, 1.0f};
    glm::vec4 gunColor{0.24f, 0.24f, 0.32f, 1.0f};

    float scale = 1.0f;      // the whole body and its capsule: small, large and boss kinds
    float bulk = 1.0f;       // the thickness of chest, arms and legs: armoured kinds
    float headSize = 0.44f;  // the head's diameter before `scale`

    // The outline round every part, in reference pixels: heavier builds get heavier outlines.
    float outlineWidth = 2.0f;
    glm::vec4 outlineColor{0.2f, 0.17f, 0.27f, 1.0f};

    bool legs = true;  // a turret stands on none
    bool gun = true;   // the gun in the right hand
};
