#pragma once

#include "scene/JsonReader.h"
#include "scene/LootContentReaders.h"
#include "scene/WorldContent.h"

// The world file's records of the loot economy between fights: chests, exchangers, line exchangers,
// quests and the chests' timer.
void ReadValue(const JsonReader& at, ChestContent& target);
void ReadValue(const JsonReader& at, ExchangerContent& target, const CatalogueKinds& catalogue);
void ReadValue(const JsonReader& at, LineStepContent& target, const CatalogueKinds& catalogue);
void ReadValue(const JsonReader& at, LineExchangerContent& target, const CatalogueKinds& catalogue);
void ReadValue(const JsonReader& at, QuestContent& target);
void ReadValue(const JsonReader& at, WorldChestsContent& target);

// Every quest key of the world is unique, and every quest named (required quests, the quests rooms,
// chests and exchangers complete or wait for) is one of the world's.
void SettleQuestReferences(const JsonReader& world, const WorldContent& target);
