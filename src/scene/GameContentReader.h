#pragma once

#include "scene/GameContent.h"
#include "scene/JsonReader.h"
#include "scene/LootContentReaders.h"

// Reads game.json; see docs/content.md for the format.
void ReadValue(const JsonReader& at, GameContent& target);
// The kinds a catalogue lists, for checking references to them.
CatalogueKinds KindsOf(const std::vector<LootKindContent>& catalogue);
