/*
 * Reads the bullet and weapon tables from JSON and reports bad values through the reader's error
 * list. Each ReadValue overload handles one type and hands its members to further overloads, with
 * limits, marker types or the set of listed bullets as an extra argument. Checks that compare
 * several values run only if the reads they depend on added no error, which is seen by comparing
 * the error count before and after. Bullets have to be read before weapons, since the weapon
 * readers need the kinds found there.
 */
#include "scene/CombatContentReaders.h"

#include "platform/audio/AudioClips.h"
#include "platform/render/SpriteAtlas.h"
#include "scene/LootContentReaders.h"

namespace {

// Joins the names of the values 0 to count - 1 for error messages, as in "A, B, C". It relies on
// the enumeration running from 0 without gaps.
template <class E>
std::string NameList(int32_t count, std::string (*name)(E)) {
    std::string names;
    for (int32_t value = 0; value < count; ++value)
        names += (value == 0 ? "" : ", ") + name(static_cast<E>(value));
    return names;
}

// Marks a text that must name a clip of the sound library.
struct SoundClip {};

void ReadValue(const JsonReader& at, std::string& target, SoundClip) {
    // The two-argument overload reads the plain text; the marker only selects this stricter one.
    // Empty text is not looked up.
    ReadValue(at, target);
    if (!target.empty() && !AudioClips::Has(target))
        at.Expected("a sound clip name (pistolShot, smgShot, rifleShot, shotgunShot, shot, impact, ...)");
}

// Marks a text that must name a picture of the sprite atlas.
struct AtlasPicture {};

void ReadValue(const JsonReader& at, std::string& target, AtlasPicture) {
    ReadValue(at, target);
    // Find gives a negative index for a picture the atlas lacks.
    if (!target.empty() && SpriteAtlas::Find(target) < 0)
        at.Expected("a picture of the sprite atlas (pistol, smg, rifle, shotgun, ...)");
}

// A weapon kind's default level: one of its levels, or 0 (not owned). Gun must be owned, since it is
// the kind selected when nothing is saved.
void CheckDefaultLevel(const JsonReader& at, const WeaponKindContent& kind) {
    const auto levels = static_cast<int32_t>(kind.weaponLevelDatas.size());
    // Levels count from 1, with 0 for a weapon not owned. With three levels, Gun accepts 1 to 3
    // and the other kinds 0 to 3.
    const int32_t lowest = kind.weaponType == WeaponType::Gun ? 1 : 0;
    if (kind.weaponLevel < lowest || kind.weaponLevel > levels)
        at.Expected("a level from " + std::to_string(lowest) + " to " + std::to_string(levels) +
                    (lowest == 1 ? " (Gun is selected when nothing is saved)" : ""));
}

}  // namespace

std::optional<BulletData::BulletType> ContentEnum<BulletData::BulletType>::FromName(std::string_view name) {
    return BulletData::BulletTypeFromName(name);
}

std::string ContentEnum<BulletData::BulletType>::Expected() {
    return "a BulletType name (" + NameList(BulletData::kBulletTypeCount, &BulletData::BulletTypeName) + ")";
}

std::optional<WeaponType> ContentEnum<WeaponType>::FromName(std::string_view name) {
    return WeaponData::WeaponTypeFromName(name);
}

std::string ContentEnum<WeaponType>::Expected() {
    return "a WeaponType name (" + NameList(WeaponData::kWeaponTypeCount, &WeaponData::WeaponTypeName) + ")";
}

void ReadValue(const JsonReader& at, BulletData::BulletType& target, const BulletKinds& bullets) {
    // If the name itself is wrong, target does not hold a value read from the file, and testing it
    // against the table would add a second, misleading error.
    const size_t errorsBefore = at.errors().count();
    ReadValue(at, target);
    if (at.errors().count() == errorsBefore && !bullets.listed.contains(target))
        at.Expected("a BulletType listed in the bullets table of game.json ($.bullets)");
}

void ReadValue(const JsonReader& at, BulletKindContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("bulletType", target.bulletType);
        in.Required("speed", target.speed, NumberLimits::Between(0.1, 1000));
        in.Required("lifeTime", target.lifeTime, NumberLimits::Between(0.01, 60));
        in.Required("radius", target.radius, NumberLimits::Between(0.01, 10));
        in.Required("colour", target.colour, NumberLimits::Between(0, 1));
        in.Required("size", target.size, NumberLimits::Between(0.01, 10));
        in.Required("impactColour", target.impactColour, NumberLimits::Between(0, 1));
        in.Required("shootSound", target.shootSound, SoundClip{});
    });
}

// Each bullet kind is listed once: lookups take the first record of a kind.
void ReadValue(const JsonReader& at, std::vector<BulletKindContent>& target) {
    BulletKinds listed;
    at.ReadArray([&](const JsonReader& element) {
        const size_t errorsBefore = at.errors().count();
        BulletKindContent& kind = target.emplace_back();
        ReadValue(element, kind);
        // The count is tested first, so a faulty entry is never inserted. Otherwise one with an
        // unreadable bulletType could claim the default Gun_Bullet_1 and make the real entry look
        // like a duplicate. insert returns false in second when the kind is already there.
        if (at.errors().count() == errorsBefore && !listed.listed.insert(kind.bulletType).second)
            element.Member("bulletType").Expected("a BulletType not listed earlier in the bullets table");
    });
}

// Gives the set that the weapon readers check bullet types against; a kind listed twice appears
// once.
BulletKinds KindsOf(const std::vector<BulletKindContent>& bullets) {
    BulletKinds kinds;
    for (const BulletKindContent& kind : bullets)
        kinds.listed.insert(kind.bulletType);
    return kinds;
}

void ReadValue(const JsonReader& at, WeaponLevelContent& target, const BulletKinds& bullets) {
    at.ReadObject([&](JsonReader::Fields& in) {
        // Passing the set picks the overload that also demands a listed bullet kind.
        in.Required("bulletType", target.bulletType, bullets);
        in.Required("weaponSprite", target.weaponSprite, AtlasPicture{});
        in.Required("shootDelay", target.shootDelay, NumberLimits::Between(0.01, 60));
        in.Required("damage", target.damage, NumberLimits::Between(0, 1000000));
        // When left out, shotsCount keeps its default of 1.
        in.Optional("shotsCount", target.shotsCount, NumberLimits::Between(1, 100));
        in.Required("angleRange", target.angleRange, NumberLimits::Between(0, 90));
    });
}

void ReadValue(const JsonReader& at, WeaponModelContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("colour", target.colour, NumberLimits::Between(0, 1));
        in.Required("size", target.size, NumberLimits::Between(0.01, 2));
    });
}

void ReadValue(const JsonReader& at, WeaponKindContent& target, const BulletKinds& bullets) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("weaponType", target.weaponType);
        in.Required("weaponLevel", target.weaponLevel, NumberLimits::AtLeast(0));
        in.Required("model", target.model);
        // Counted after the first three members, so an error in the model, say, does not hold back
        // the default level check, while an error in the levels does.
        const size_t errorsBefore = at.errors().count();
        in.Required("weaponLevelDatas", target.weaponLevelDatas, bullets);
        // Only an array that is present and really empty gets this message; a missing member or
        // another type is a different error.
        if (in.Has("weaponLevelDatas") && at.json().at("weaponLevelDatas").is_array() &&
            target.weaponLevelDatas.empty())
            at.Member("weaponLevelDatas").Expected("at least one level");
        else if (at.errors().count() == errorsBefore && in.Has("weaponLevel"))
            CheckDefaultLevel(at.Member("weaponLevel"), target);
    });
}

// Entry i is of weapon kind i, so that the weapon bar's switch goes round the kinds in their order.
void ReadValue(const JsonReader& at, std::vector<WeaponKindContent>& target, const BulletKinds& bullets) {
    at.ReadArray([&](const JsonReader& element) {
        const size_t errorsBefore = at.errors().count();
        // Taken before the entry is added, so it is the entry's own position: 0 for the first, 1
        // for the second.
        const auto index = static_cast<int32_t>(target.size());
        WeaponKindContent& kind = target.emplace_back();
        ReadValue(element, kind, bullets);
        // A faulty entry skips the order check, as its weaponType may still be the default Gun. It
        // keeps its place in target, so the entries after it are still compared with the right
        // index.
        if (at.errors().count() == errorsBefore && static_cast<int32_t>(kind.weaponType) != index)
            element.Member("weaponType")
                .Expected("the kind " + WeaponData::WeaponTypeName(static_cast<WeaponType>(index)) +
                          " (one entry per WeaponType, in the order " +
                          NameList(WeaponData::kWeaponTypeCount, &WeaponData::WeaponTypeName) + ")");
    });
    // A table that stops early passes the order check entry by entry, so the missing kinds are
    // caught only here. An empty array is accepted and means no weapon table.
    if (at.json().is_array() && !target.empty() && target.size() != WeaponData::kWeaponTypeCount)
        at.Expected(
            "one entry for each of the " + std::to_string(WeaponData::kWeaponTypeCount) + " weapon kinds",
            "an array of " + std::to_string(target.size()) + " values");
}
