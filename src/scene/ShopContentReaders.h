#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/CombatContent.h"
#include "scene/JsonReader.h"
#include "scene/ShopContent.h"

template <>
struct ContentEnum<HatStyle> {
    static std::optional<HatStyle> FromName(std::string_view name);
    static std::string Expected();
};

void ReadValue(const JsonReader& at, UpgradeContent& target);
// Each weapon kind and each key at most once; with a weapons table, no more prices than the kind has
// levels past its default, since a saved level past the last one is not kept.
void ReadValue(const JsonReader& at, std::vector<UpgradeContent>& target,
               const std::vector<WeaponKindContent>& weapons);
void ReadValue(const JsonReader& at, HatContent& target);
void ReadValue(const JsonReader& at, UpgradeLimitContent& target);
// Each weapon kind at most once: a second limit of a kind would overrule the first.
void ReadValue(const JsonReader& at, std::vector<UpgradeLimitContent>& target);
