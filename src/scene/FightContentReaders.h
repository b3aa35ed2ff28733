#pragma once

#include <map>
#include <string>
#include <vector>

#include "loot/DropLootData.h"
#include "scene/CombatContentReaders.h"
#include "scene/GameContent.h"
#include "scene/JsonReader.h"
#include "scene/WorldContent.h"

// The drop tables game.json names, for checking the tables that turret kinds refer to.
using DropTables = std::map<std::string, std::vector<DropLootData>>;

void ReadValue(const JsonReader& at, FeverContent& target);
// Its bullets must be of a kind the bullets table lists.
void ReadValue(const JsonReader& at, TurretKindContent& target, const DropTables& dropTables,
               const BulletKinds& bullets);
void ReadValue(const JsonReader& at, TurretContent& target);
// Each turret of `world` must be of a kind that `game` lists; `root` is the world file.
void CheckTurretKinds(const JsonReader& root, const WorldContent& world, const GameContent& game);
