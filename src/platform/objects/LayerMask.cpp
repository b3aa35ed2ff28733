/*
 * Translates between layer names and numbers through a table whose index is the layer number, so
 * reordering its entries renumbers the layers.
 */
#include "platform/objects/LayerMask.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 8> kLayerNames = {"Default", "Player", "Enemy",   "Obstacle",
                                                         "Loot",    "Ground", "Trigger", "EnemySpawn"};

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    for (size_t layer = 0; layer < kLayerNames.size(); ++layer) {
        if (kLayerNames[layer] == name)
            return static_cast<int32_t>(layer);
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= static_cast<int32_t>(kLayerNames.size()))
        return {};
    return kLayerNames[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, which Add ignores. "Player" and "Loot" set bits 1 and 4: 2 + 16 =
    // 18.
    for (std::string_view name : names)
        mask.Add(NameToLayer(name));
    return mask;
}
