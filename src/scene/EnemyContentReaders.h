#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/EnemieData.h"
#include "loot/DropLootData.h"
#include "scene/EnemyContent.h"
#include "scene/JsonReader.h"

// Enemy kinds are named by their exact EnemieType member names.
template <>
struct ContentEnum<EnemieData::EnemieType> {
    static std::optional<EnemieData::EnemieType> FromName(std::string_view name);
    static std::string Expected();
};

// Builds are named "small", "large", "armoured" and "boss".
template <>
struct ContentEnum<EnemyBuild> {
    static std::optional<EnemyBuild> FromName(std::string_view name);
    static std::string Expected();
};

using DropTables = std::map<std::string, std::vector<DropLootData>>;

void ReadValue(const JsonReader& at, EnemyLookContent& target);
// The enemies section of game.json; drop tables are named from `dropTables`.
void ReadValue(const JsonReader& at, EnemiesContent& target, const DropTables& dropTables);
// A room's spawners of a world file.
void ReadValue(const JsonReader& at, EnemySpawnData& target);
void ReadValue(const JsonReader& at, EnemieSpawnerContent& target);
void ReadValue(const JsonReader& at, EnemieRoomSpawnerContent& target);
void ReadValue(const JsonReader& at, BoosRoomSpawnerContent& target);
