#pragma once

// Every ordered component's ExecutionOrder(), in one table: lower numbers take their Start, Update and
// LateUpdate before higher ones; components of equal number run in the order they were shown.
//
// Input, the player, loot and rooms share the default slot and run in the order the scene built them;
// the fighting slots follow it. The physics step (a LateUpdate) comes after the game's own LateUpdates,
// so the animation passes pose the characters where physics left them, and the camera brain follows.
namespace ExecutionOrders {

// Start-up: the world set-up's second step first, then the player's placement and its saved position.
inline constexpr int kLevelSetUp = -1000;
inline constexpr int kPlayerStartPlacement = kLevelSetUp + 1;
inline constexpr int kPlayerSavedPosition = kLevelSetUp + 2;

// Per frame.
inline constexpr int kDefault = 0;
inline constexpr int kInput = kDefault;
inline constexpr int kPlayer = kDefault;
inline constexpr int kLoot = kDefault;
inline constexpr int kRooms = kDefault;
inline constexpr int kRadar = 10;
inline constexpr int kShooter = 11;
inline constexpr int kWeapons = 12;
inline constexpr int kBullets = 13;
inline constexpr int kHealth = 14;
inline constexpr int kEnemies = 15;
inline constexpr int kPhysicsStep = 40;
inline constexpr int kPlayerAnimation = 50;  // picks the player's animation states from its movement
inline constexpr int kAnimation = 100;       // animators blend and pose their bones
inline constexpr int kCharacterAim = 200;    // aim rigs turn the posed bones
inline constexpr int kCamera = 1000;
inline constexpr int kCameraShake = kCamera + 1;  // jolts the view the camera brain has just placed
inline constexpr int kInterface = 1100;

}  // namespace ExecutionOrders
