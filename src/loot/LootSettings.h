#pragma once

// How a loot object is collected and flown; held by every loot object and by single loot spawners.
struct LootSettings {
    // World units: the loot is picked up only within this straight-line distance of the collector.
    float collectMinRadius = 0.0f;
    // Flying into a drop area, the loot takes a random orientation instead of none.
    bool randomRotationOnDropToDropArea = false;
    // Quest loot rises to the top of the screen when collected and never disappears from the ground.
    bool isQuestLoot = false;
};
