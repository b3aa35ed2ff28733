#pragma once

#include "scene/JsonReader.h"
#include "scene/LootContentReaders.h"
#include "scene/WorldContent.h"

// Reads one world file; see docs/content.md for the format. Loot kinds must be in `catalogue`.
void ReadValue(const JsonReader& at, WorldContent& target, const CatalogueKinds& catalogue);
