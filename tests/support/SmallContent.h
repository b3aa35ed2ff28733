#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

// Small content folders for runs of the program.
struct SmallContent {
    // A coin and a brick kind that are picked up only from close by, so that nothing is taken from the
    // start; the one world is "maze".
    static constexpr const char* kGame = R"({
  "worlds": ["maze"],
  "loot": {
    "bagKey": "pack",
    "catalogue": [
      {"lootType": "Coin_1", "icon": "coin",
       "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.45, 0.06, 0.45]},
       "lootSettings": {"collectMinRadius": 1.5}},
      {"lootType": "Brick_1", "icon": "brick",
       "look": {"shape": "box", "colour": [0.8, 0.3, 0.2], "scale": [0.5, 0.25, 0.25]},
       "lootSettings": {"collectMinRadius": 1.5}}
    ],
    "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2},
                         "dropTimeRange": {"minVal": 0.5, "maxVal": 1}, "maxAngle": 360, "angleRotation": 0}
  }
})";

    // Two rooms: coins lie in the first, and three of them open the second, where the finish is.
    static std::string TwoRoomWorld(const std::string& name) {
        return R"({"worldName": ")" + name + R"(", "playerStart": [0, 0, -3],
  "finish": {"position": [0, 0, 10]},
  "rooms": [
    {"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
     "walls": [{"position": [-3, 0.35, 4.75], "size": [3, 1.7, 0.5]},
               {"position": [3, 0.35, 4.75], "size": [3, 1.7, 0.5]}],
     "lootSpawners": [{"lootType": "Coin_1", "position": [3, 0.3, -3], "amount": 4}]},
    {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
     "fences": [{"position": [0, 0.35, 4.75], "size": [3, 1.7, 0.5]}],
     "dropAreas": [{"position": [0, 0, 2.5], "requirements": [{"lootType": "Coin_1", "amount": 3}]}]}
  ]
})";
    }

    // The worlds "Near" and then "Far", both two-room worlds, in `folder`.
    static void WriteTwoWorlds(const TempDir& folder) {
        std::filesystem::create_directories(folder.path() / "worlds");
        std::string game = kGame;
        game.replace(game.find(R"(["maze"])"), 8, R"(["near", "far"])");
        std::ofstream(folder.path() / "game.json") << game;
        std::ofstream(folder.path() / "worlds" / "near.json") << TwoRoomWorld("Near");
        std::ofstream(folder.path() / "worlds" / "far.json") << TwoRoomWorld("Far");
    }
};
