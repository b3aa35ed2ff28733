#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A set of layers as a bit mask: bit n stands for layer n (0..31).
//
// The game's layer names are a fixed table:
//   0 "Default", 1 "Player", 2 "Enemy", 3 "Obstacle", 4 "Loot", 5 "Ground", 6 "Trigger",
//   7 "EnemySpawn" (enemies flying in, which nothing shoots or detects).
// Layers 8..31 have no name and are used by number.
class LayerMask {
  public:
    static constexpr int32_t kLayerCount = 32;
    static constexpr int32_t Nothing = 0;
    static constexpr int32_t Everything = -1;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}
    constexpr operator int32_t() const { return value; }

    // True when `layer` is one of the mask's layers; false for layers outside 0..31.
    constexpr bool Contains(int32_t layer) const {
        return IsLayer(layer) && ((static_cast<uint32_t>(value) >> layer) & 1u) != 0;
    }
    // True when the two masks share a layer.
    constexpr bool Intersects(LayerMask other) const { return (value & other.value) != 0; }
    // Adds or removes one layer; layers outside 0..31 change nothing.
    constexpr void Add(int32_t layer) {
        if (IsLayer(layer))
            value = static_cast<int32_t>(static_cast<uint32_t>(value) | Bit(layer));
    }
    constexpr void Remove(int32_t layer) {
        if (IsLayer(layer))
            value = static_cast<int32_t>(static_cast<uint32_t>(value) & ~Bit(layer));
    }
    static constexpr bool IsLayer(int32_t layer) { return layer >= 0 && layer < kLayerCount; }

    // The layer with this name, or -1 when the table has none.
    static int32_t NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or invalid layer.
    static std::string_view LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    int32_t value = 0;

  private:
    static constexpr uint32_t Bit(int32_t layer) { return 1u << layer; }
};
