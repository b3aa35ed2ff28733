#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "loot/DropLootSettings.h"
#include "loot/LootData.h"
#include "loot/LootSettings.h"
#include "loot/MinMaxSlider.h"
#include "player/FollowCameraSettings.h"
#include "scene/EnemyContent.h"
#include "scene/PlayerBuilder.h"
#include "scene/ShapeKind.h"
#include "scene/ShopContent.h"

// An axis-aligned box in world space: its centre and its full size along each axis.
struct BoxContent {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
};

// One loot object placed where the spawner stands.
struct LootSpawnerContent {
    LootData::LootType lootType = LootData::LootType::Brick_1;
    glm::vec3 position{0.0f};
    int32_t amount = 1;
    // Turn the placed object to a random angle about the vertical axis.
    bool randomY = true;
    // Settings for the placed object instead of its kind's; empty keeps the kind's.
    std::optional<LootSettings> lootSettings;
    // Laid once per playthrough: written into the world's saved loot, so that it lies until collected.
    bool saved = false;
};

// Something a prop's drawn shape does once its room has dropped in (or at start-up, for a room open
// then): spin, bob or pulse for good, fade while the character is near, move by `vector` over `time`
// seconds, or show or hide, each of the last three `delay` seconds after the room has dropped in.
struct PropBehaviourContent {
    enum class Kind { Spin, Bob, Pulse, FadeNear, Move, Show, Hide };

    Kind kind = Kind::Spin;
    // Spin: Euler degrees per second; bob: the swing either way; pulse: the scale at the swell's top;
    // move: the offset, world units in the prop's own frame.
    glm::vec3 vector{0.0f};
    float speed = 2.0f;                      // bob and pulse: radians per second
    MinMaxSlider distanceRange{2.0f, 5.0f};  // fadeNear: see-through inside minVal, solid beyond maxVal
    float time = 1.0f;                       // move
    float delay = 0.0f;                      // move, show, hide
};

// A piece of furniture: a built-in shape of full size `size` centred at `position`, turned `rotationY`
// degrees about the vertical. A solid one blocks walking and paths.
struct PropContent {
    ShapeKind shape = ShapeKind::Box;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float rotationY = 0.0f;
    // Empty: the room's wall colour.
    std::optional<glm::vec3> colour;
    bool solid = true;
    std::vector<PropBehaviourContent> behaviours;
};

// A swinging door leaf of `size` (width along x, height, thickness along z before turning), hung at its
// hinge `position` (the bottom of its left edge) and turned `rotationY` degrees about the vertical when
// closed. Stepping near it on either side turns it by `openRotAngles` at `rotSpeed` degrees a second.
struct DoorContent {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.6f, 2.0f, 0.12f};
    float rotationY = 0.0f;
    glm::vec3 openRotAngles{0.0f, 90.0f, 0.0f};
    float rotSpeed = 240.0f;
};

// A place the character comes back to after dying, usable once the room `reqRoom` is open.
struct RespawnPointContent {
    glm::vec3 position{0.0f};
    int32_t reqRoom = 1;
};

// A turret of the kind `kind` (a name of game.json's turrets) standing at `position`, its head turned
// `rotationY` degrees about the vertical until it sees the character.
struct TurretContent {
    std::string kind;
    glm::vec3 position{0.0f};
    float rotationY = 0.0f;
};

// One loot kind a drop area asks for and how many of it.
struct LootRequirementContent {
    LootData::LootType lootType = LootData::LootType::Brick_1;
    int32_t amount = 1;
};

// A pad on a closed room's threshold: paying every requirement opens the room. It shows once the room
// `reqRoom` is open; the reader fills in the previous room when the file gives none.
struct DropAreaContent {
    glm::vec3 position{0.0f};
    std::vector<LootRequirementContent> requirements;
    int32_t reqRoom = 0;
};

// A chest standing at `position` (its front turned `rotationY` degrees from -z about the vertical).
// Opened, it scatters the drop table `dropTable` of game.json.
struct ChestContent {
    glm::vec3 position{0.0f};
    float rotationY = 0.0f;
    std::string dropTable;
    // How the drop scatters; empty: as game.json's dropLootSettings.
    std::optional<DropLootSettings> dropLootSettings;
    // A quest of the world: the chest asks for its screen indicator only once the quest is complete.
    std::optional<std::string> reqQuest;
    // A quest of the world that opening the chest completes.
    std::optional<std::string> completesQuest;
};

// An exchanger: while the character stands on its pad at `position`, souceValuel of sourceLootType
// from the bag buy resultValuel of resultLootType; the machine stands behind the pad (towards +z turned
// `rotationY` degrees about the vertical).
struct ExchangerContent {
    glm::vec3 position{0.0f};
    float rotationY = 0.0f;
    LootData::LootType sourceLootType = LootData::LootType::Brick_1;
    int32_t souceValuel = 1;
    LootData::LootType resultLootType = LootData::LootType::Coin_1;
    int32_t resultValuel = 1;
    int32_t preferDropAmount = 1;
    float dropDelay = 0.1f;
    // Empty: no limit on the exchanges.
    std::optional<int32_t> limitAmount;
    bool collectAsQuestLoot = false;
    // A quest of the world that the first exchange completes.
    std::optional<std::string> completesQuest;
};

// One step of a line exchanger: a drop area at `position` asking for `requirements`, and the point the
// line's cart moves on to once it is paid.
struct LineStepContent {
    glm::vec3 position{0.0f};
    std::vector<LootRequirementContent> requirements;
    glm::vec3 linePoint{0.0f};
};

// A line exchanger: its steps are paid one after another, the cart moving from `start` along their
// points; at the last point it lays `gain`, and collecting the gain starts the line again.
struct LineExchangerContent {
    glm::vec3 start{0.0f};
    std::vector<LineStepContent> steps;
    float lineSpeed = 4.0f;
    LootRequirementContent gain;
    // Empty: no limit on the lines completed.
    std::optional<int32_t> limitAmount;
    // A quest of the world that the first finished line completes.
    std::optional<std::string> completesQuest;
};

// A saved goal of the world, complete once what names it in `completesQuest` happens or, with
// `reqQuests`, once each of those quests of the world is complete.
struct QuestContent {
    std::string key;  // saved key: unique among the quests of every world
    std::vector<std::string> reqQuests;
    float initDelay = 0.0f;
};

// The world's chest timer: one more chest becomes active each `respawnTime` seconds, also counted
// while the game is closed.
struct WorldChestsContent {
    float respawnTime = 180.0f;
    bool spawnOnRoomOpen = true;
};

// The trigger that ends the world: it stands at `position` and starts the finish sequence
// `finishActionID`.
struct FinishContent {
    glm::vec3 position{0.0f};
    int32_t finishActionID = 0;
};

// A room of a world; rooms are numbered from 1 in file order, which fixes their saved keys.
struct RoomContent {
    // Linear RGB 0..1 of the floor tiles; the walls take a darker shade of it. Empty: the room's colour
    // of the builder's pastel palette, by room number.
    std::optional<glm::vec3> floorColour;
    std::vector<BoxContent> floors;
    std::vector<BoxContent> walls;
    std::vector<LootSpawnerContent> lootSpawners;
    // Empty: the first room is open at the start, the others are not.
    std::optional<bool> isOpenOnStart;
    bool isSafeRoom = false;
    std::vector<DropAreaContent> dropAreas;
    // Colliders that keep the character out while the room is closed, gone once it opens.
    std::vector<BoxContent> fences;
    std::vector<PropContent> props;
    std::vector<DoorContent> doors;
    std::vector<TurretContent> turrets;
    // The follow camera's framing while the character is in the room; keys left out keep the default's.
    FollowCameraSettings camera = PlayerBuilder::Framing();
    std::optional<EnemieRoomSpawnerContent> enemieRoomSpawner;
    std::optional<BoosRoomSpawnerContent> boosRoomSpawner;
    std::vector<ChestContent> chests;
    std::vector<ExchangerContent> exchangers;
    std::vector<LineExchangerContent> lineExchangers;
    // A quest of the world that the room's being open completes.
    std::optional<std::string> completesQuest;
};

// One world file.
struct WorldContent {
    // Part of many saved keys, so unique among the worlds.
    std::string worldName;
    std::vector<RoomContent> rooms;
    // Where the character stands at the start: over a floor of the world. When the file gives none, the
    // reader puts it at the centre of the first room's floors, on their top (the origin without floors).
    glm::vec3 playerStart{0.0f};
    // Over a floor of the last room.
    std::optional<FinishContent> finish;
    // Each over a floor of the world; at least one usable from the start when any are given.
    std::vector<RespawnPointContent> respawnPoints;
    // Where walking on opens the weapons panel and the hat panel; each over a floor of the world.
    std::optional<glm::vec3> weaponShop;
    std::optional<glm::vec3> hatShop;
    // The weapon levels for sale in this world; a kind without an entry cannot be upgraded here.
    std::vector<UpgradeLimitContent> upgradeLimits;
    // In the order their objects stand under the world's quests.
    std::vector<QuestContent> quests;
    WorldChestsContent worldChests;
};
