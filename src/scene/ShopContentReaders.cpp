/*
 * Reads the shop tables of the content JSON, that is upgrades, hats and a world's upgrade limits,
 * into their content structs and reports broken rules through the reader. The single-entry readers
 * check members and ranges; the two list readers call them for each element and then compare it
 * with the earlier ones. An entry that raised an error while being read stays in the target vector
 * but takes no part in those comparisons.
 */
#include "scene/ShopContentReaders.h"

#include <array>
#include <set>
#include <utility>

#include "scene/CombatContentReaders.h"

namespace {

constexpr std::array<std::pair<const char*, HatStyle>, 6> kHatStyleNames{{{"cap", HatStyle::Cap},
                                                                          {"topHat", HatStyle::TopHat},
                                                                          {"crown", HatStyle::Crown},
                                                                          {"partyHat", HatStyle::PartyHat},
                                                                          {"beanie", HatStyle::Beanie},
                                                                          {"horns", HatStyle::Horns}}};

// Returns a pointer into the caller's vector, or null when the table does not list the type.
const WeaponKindContent* KindOf(const std::vector<WeaponKindContent>& weapons, WeaponType type) {
    for (const WeaponKindContent& kind : weapons)
        if (kind.weaponType == type)
            return &kind;
    return nullptr;
}

void CheckPriceCount(const JsonReader& entry, const UpgradeContent& upgrade,
                     const std::vector<WeaponKindContent>& weapons) {
    // A kind missing from the weapons table is not checked, so an empty table accepts any number
    // of prices. With 5 entries in weaponLevelDatas, 5 prices pass and a sixth is reported at the
    // prices member.
    const WeaponKindContent* kind = KindOf(weapons, upgrade.weaponType);
    if (kind == nullptr)
        return;
    const size_t levels = kind->weaponLevelDatas.size();
    if (upgrade.prices.size() > levels)
        entry.Member("prices").Expected("at most " + std::to_string(levels) + " prices (the levels of " +
                                        WeaponData::WeaponTypeName(upgrade.weaponType) + ")");
}

}  // namespace

std::optional<HatStyle> ContentEnum<HatStyle>::FromName(std::string_view name) {
    for (const auto& [text, style] : kHatStyleNames)
        if (name == text)
            return style;
    return std::nullopt;
}

std::string ContentEnum<HatStyle>::Expected() {
    std::string names;
    for (const auto& entry : kHatStyleNames)
        names += (names.empty() ? "" : ", ") + std::string(entry.first);
    return "a hat style (" + names + ")";
}

void ReadValue(const JsonReader& at, UpgradeContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("weaponType", target.weaponType);
        in.Required("key", target.key);
        in.Required("prices", target.prices, NumberLimits::AtLeast(0));
        // Limited to a prices member that is present and an array, so a missing or mistyped one
        // does not get this message as well.
        if (in.Has("prices") && in.object().json().at("prices").is_array() && target.prices.empty())
            at.Member("prices").Expected("at least one price");
    });
}

void ReadValue(const JsonReader& at, std::vector<UpgradeContent>& target,
               const std::vector<WeaponKindContent>& weapons) {
    std::set<WeaponType> kinds;
    std::set<std::string> keys;
    at.ReadArray([&](const JsonReader& element) {
        // A failed read may leave defaults in the entry. Comparing the error count keeps those out
        // of the sets, where they would cause false duplicate reports later.
        const size_t errorsBefore = at.errors().count();
        UpgradeContent& upgrade = target.emplace_back();
        ReadValue(element, upgrade);
        if (at.errors().count() != errorsBefore)
            return;
        // insert().second is false for a value already in the set. The checks from here on are
        // independent, so one entry can be reported for its type, its key and its prices.
        if (!kinds.insert(upgrade.weaponType).second)
            element.Member("weaponType").Expected("a WeaponType not listed earlier in the upgrades");
        if (!keys.insert(upgrade.key).second)
            element.Member("key").Expected("a key no other upgrade saves under");
        CheckPriceCount(element, upgrade, weapons);
    });
}

void ReadValue(const JsonReader& at, HatContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("style", target.style);
        in.Required("colour", target.colour, NumberLimits::Between(0, 1));
        in.Required("plusHPValue", target.plusHPValue, NumberLimits::Between(0, 100000));
        // ShopSceneBuilder casts the price to uint64_t, where a negative one would turn into a
        // huge number, hence the lower limit.
        in.Required("price", target.price, NumberLimits::AtLeast(0));
    });
}

void ReadValue(const JsonReader& at, UpgradeLimitContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("weaponType", target.weaponType);
        in.Required("maxLvl", target.maxLvl, NumberLimits::AtLeast(0));
    });
}

void ReadValue(const JsonReader& at, std::vector<UpgradeLimitContent>& target) {
    std::set<WeaponType> kinds;
    at.ReadArray([&](const JsonReader& element) {
        const size_t errorsBefore = at.errors().count();
        UpgradeLimitContent& limit = target.emplace_back();
        ReadValue(element, limit);
        // The && keeps insert from running for an entry that failed to read, so its weaponType
        // cannot clash with a later valid one.
        if (at.errors().count() == errorsBefore && !kinds.insert(limit.weaponType).second)
            element.Member("weaponType").Expected("a WeaponType not limited earlier in this world");
    });
}
