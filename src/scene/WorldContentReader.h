#pragma once

#include "scene/JsonReader.h"
#include "scene/LootContentReaders.h"
#include "scene/WorldContent.h"

// Reads one world file; see docs/content.md for the format. Loot kinds must be in `catalogue`.
void ReadValue(const JsonReader& at, WorldContent& target, const CatalogueKinds& catalogue);
// {"lootType": kind, "amount": n}: a drop area's requirement, also what a line exchanger gives.
void ReadValue(const JsonReader& at, LootRequirementContent& target, const CatalogueKinds& catalogue);
