#pragma once

#include "loot/LootData.h"
#include "platform/objects/ObjectPool.h"

class Loot;

// The idle loot objects, one queue per kind, oldest first.
using LootDropObjectsPool = ObjectPool<LootData::LootType, Loot>;
