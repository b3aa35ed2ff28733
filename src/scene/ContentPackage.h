#pragma once

#include <vector>

#include "scene/GameContent.h"
#include "scene/WorldContent.h"

// Everything a content folder describes: the tuning tables and the worlds in play order.
struct ContentPackage {
    GameContent game;
    std::vector<WorldContent> worlds;
};
