#pragma once

#include "enemies/EnemieData.h"
#include "platform/objects/ObjectPool.h"

class Enemie;

// The idle enemies, one queue per kind, oldest first.
using EnemiePoolData = ObjectPool<EnemieData::EnemieType, Enemie>;
