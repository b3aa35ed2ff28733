#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "scene/CombatContent.h"
#include "scene/JsonReader.h"

// Bullet and weapon kinds are named by their exact member names.
template <>
struct ContentEnum<BulletData::BulletType> {
    static std::optional<BulletData::BulletType> FromName(std::string_view name);
    static std::string Expected();
};

template <>
struct ContentEnum<WeaponType> {
    static std::optional<WeaponType> FromName(std::string_view name);
    static std::string Expected();
};

// The bullet kinds the bullets table lists, for checking the kinds weapon levels fire.
struct BulletKinds {
    std::set<BulletData::BulletType> listed;
};

// A kind that the bullets table lists.
void ReadValue(const JsonReader& at, BulletData::BulletType& target, const BulletKinds& bullets);
void ReadValue(const JsonReader& at, BulletKindContent& target);
void ReadValue(const JsonReader& at, std::vector<BulletKindContent>& target);
void ReadValue(const JsonReader& at, WeaponLevelContent& target, const BulletKinds& bullets);
void ReadValue(const JsonReader& at, WeaponModelContent& target);
void ReadValue(const JsonReader& at, WeaponKindContent& target, const BulletKinds& bullets);
void ReadValue(const JsonReader& at, std::vector<WeaponKindContent>& target, const BulletKinds& bullets);
BulletKinds KindsOf(const std::vector<BulletKindContent>& bullets);
