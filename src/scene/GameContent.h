#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "loot/DropLootData.h"
#include "loot/DropLootSettings.h"
#include "loot/LootData.h"
#include "loot/LootSettings.h"
#include "loot/MinMaxSlider.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/BezierPath.h"
#include "scene/CombatContent.h"
#include "scene/EnemyContent.h"
#include "scene/ShapeKind.h"
#include "scene/ShopContent.h"

// How the loot objects of a kind look in the world.
struct LootLook {
    ShapeKind shape = ShapeKind::Box;
    glm::vec3 colour{1.0f};  // linear RGB, 0..1
    glm::vec3 scale{1.0f};
};

// One loot kind of the catalogue.
struct LootKindContent {
    LootData::LootType lootType = LootData::LootType::Brick_1;
    std::string icon;  // a picture name of the sprite atlas
    LootLook look;
    LootSettings lootSettings;
};

// The tuning of the pay-in streams and of the flights into drop areas (LootDropController).
struct LootDropControllerContent {
    float dropToAreaTime = 0.0f;
    float dropToAreaDelay = 0.0f;
    float dropToAreaPlusHeight = 0.0f;
    AnimationCurve dropToAreaHeightCurve;
};

// The tuning shared by the scatter and pick-up flights (GeneralLootDropController).
struct GeneralLootDropControllerContent {
    float plusY = 0.0f;
    MinMaxSlider playerCollectTimeRange;
    std::vector<BezierPath::Anchor> dropBazierCurve;
    std::vector<BezierPath::Anchor> collectBazierCurve;
};

// The loot tables of game.json.
struct LootContent {
    // Prefix of the player's bag's saved keys.
    std::string bagKey;
    // In catalogue order, each kind at most once.
    std::vector<LootKindContent> catalogue;
    // The scatter of enemy and turret drops.
    DropLootSettings dropLootSettings;
    // Drop tables by name, for enemies, turrets and chests to refer to.
    std::map<std::string, std::vector<DropLootData>> dropTables;
    // The controllers' tuning; absent, the controllers keep their built-in values.
    std::optional<LootDropControllerContent> lootDropController;
    std::optional<GeneralLootDropControllerContent> generalLootDropController;
};

// The fever mode's tuning (PlayerFeverController).
struct FeverContent {
    float damageMul = 0.0f;
    float shotSpeedMul = 0.0f;
    float speedMul = 0.0f;
    float percFromMob = 0.0f;
    float feverTime = 0.0f;
    float degreesePercPerSec = 0.0f;
    float degreesePercPerSecAfterActive = 0.0f;
};

// One kind of turret: its TurretSettings, how fast its head turns and how often it looks round, and the
// drop table it leaves when destroyed.
struct TurretKindContent {
    float rageRadius = 12.0f;
    float hitAngle = 12.0f;
    float attackDelay = 1.0f;
    float attackSpeed = 1.0f;
    BulletData::BulletType bulletType = BulletData::BulletType::Turret_Bullet_1;
    int32_t damageValue = 8;
    int32_t healthAmount = 120;
    float rotSpeed = 4.0f;
    float rageUpdateDelay = 0.2f;
    std::string dropTable;  // a name of loot.dropTables; empty: drops nothing
};

// The tuning tables of game.json.
struct GameContent {
    // The world files (worlds/<name>.json) in play order.
    std::vector<std::string> worlds;
    LootContent loot;
    // Absent: the fever keeps its built-in tuning.
    std::optional<FeverContent> fever;
    // Turret kinds by name, for the worlds' turrets to refer to.
    std::map<std::string, TurretKindContent> turrets;
    EnemiesContent enemies;
    // The "bullets" and "weapons" tables; without them the character carries no weapon.
    CombatContent combat;
    // The weapons shop: at most one entry per weapon kind. Empty: nothing is for sale.
    std::vector<UpgradeContent> upgrades;
    // The hat shop, in shop order.
    std::vector<HatContent> hats;
};
