#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "loot/DropLootData.h"
#include "loot/DropLootSettings.h"
#include "loot/LootData.h"
#include "loot/LootSettings.h"
#include "loot/MinMaxSlider.h"
#include "loot/MinMaxSliderInt.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/BezierPath.h"
#include "scene/GameContent.h"
#include "scene/JsonReader.h"

// Loot kinds are named by their exact LootType member names.
template <>
struct ContentEnum<LootData::LootType> {
    static std::optional<LootData::LootType> FromName(std::string_view name);
    static std::string Expected();
};

// The kinds the loot catalogue lists, for checking the kinds that other content refers to. When the
// catalogue could not be read at all, nothing is known and every kind passes, so that one broken file
// does not bury the real problems of the others.
struct CatalogueKinds {
    std::optional<std::set<LootData::LootType>> kinds;

    bool Allows(LootData::LootType lootType) const { return !kinds || kinds->contains(lootType); }
};

// A kind that the catalogue must list.
void ReadValue(const JsonReader& at, LootData::LootType& target, const CatalogueKinds& catalogue);
// {"minVal": a, "maxVal": b} with both ends within `limits` and a <= b.
void ReadValue(const JsonReader& at, MinMaxSlider& target, const NumberLimits& limits = {});
void ReadValue(const JsonReader& at, MinMaxSliderInt& target, const NumberLimits& limits = {});
void ReadValue(const JsonReader& at, LootSettings& target);
void ReadValue(const JsonReader& at, DropLootData& target, const CatalogueKinds& catalogue);
void ReadValue(const JsonReader& at, DropLootSettings& target);
// {"time": t, "value": v, "inTangent": a, "outTangent": b}; the tangents are 0 when left out.
void ReadValue(const JsonReader& at, AnimationCurve::Keyframe& target);
// An array of at least one keyframe, each time from 0 to 1.
void ReadValue(const JsonReader& at, AnimationCurve& target);
// {"position": p, "handleIn": a, "handleOut": b}, all in the curve's own space.
void ReadValue(const JsonReader& at, BezierPath::Anchor& target);
// A Bezier curve: an array of at least two anchors.
void ReadValue(const JsonReader& at, std::vector<BezierPath::Anchor>& target);
void ReadValue(const JsonReader& at, LootDropControllerContent& target);
void ReadValue(const JsonReader& at, GeneralLootDropControllerContent& target);
