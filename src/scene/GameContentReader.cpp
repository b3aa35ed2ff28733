/*
 * Reads game.json from the top object down to the loot catalogue's entries, reporting problems
 * through the JsonReader at the member concerned. Tables that refer to others receive the already
 * filled ones as an extra argument, so the order of the reads matters: loot comes before enemies
 * and turrets, bullets before weapons and turrets, and weapons before upgrades. Moving a table
 * ahead of what it refers to would check its names against an empty table.
 */
#include "scene/GameContentReader.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "platform/render/ItemPictures.h"
#include "scene/CombatContentReaders.h"
#include "scene/EnemyContentReaders.h"
#include "scene/FightContentReaders.h"
#include "scene/LootContentReaders.h"
#include "scene/ShapeKindContent.h"
#include "scene/ShopContentReaders.h"

void ReadValue(const JsonReader& at, LootLook& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("shape", target.shape);
        in.Required("colour", target.colour, NumberLimits::Between(0, 1));
        in.Required("scale", target.scale, NumberLimits::Between(0.01, 100));
    });
}

namespace {

// Marks a text that must name one of the item pictures of the sprite atlas.
struct ItemPicture {};

// The empty tag type selects this overload, which reads the text as usual and then looks it up
// among the pictures.
void ReadValue(const JsonReader& at, std::string& target, ItemPicture) {
    ReadValue(at, target);
    const auto& pictures = ItemPictures::All();
    // An empty text ends the check too, so a value that could not be read and left the target
    // empty gets no second message.
    if (target.empty() ||
        std::any_of(pictures.begin(), pictures.end(),
                    [&target](const SpritePicture& picture) { return picture.name == target; }))
        return;
    // Joined only on failure, to list the valid names in the message as "a, b, c".
    std::string names;
    for (const SpritePicture& picture : pictures)
        names += (names.empty() ? "" : ", ") + picture.name;
    at.Expected("an item picture (" + names + ")");
}

}  // namespace

void ReadValue(const JsonReader& at, LootKindContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType);
        in.Required("icon", target.icon, ItemPicture{});
        in.Required("look", target.look);
        in.Required("lootSettings", target.lootSettings);
    });
}

// The catalogue lists each kind once: lookups take the first entry of a kind, so a second one could
// never be used.
void ReadValue(const JsonReader& at, std::vector<LootKindContent>& target) {
    std::set<LootData::LootType> listed;
    at.ReadArray([&](const JsonReader& element) {
        // An entry with errors of its own is left out of the duplicate check. One with an
        // unreadable lootType would still hold the default Brick_1, and the real Brick_1 entry
        // after it would then be reported as a repeat.
        const size_t errorsBefore = at.errors().count();
        LootKindContent& kind = target.emplace_back();
        ReadValue(element, kind);
        if (at.errors().count() == errorsBefore && !listed.insert(kind.lootType).second)
            element.Member("lootType").Expected("a LootType not listed earlier in the catalogue");
    });
}

CatalogueKinds KindsOf(const std::vector<LootKindContent>& catalogue) {
    std::set<LootData::LootType> kinds;
    for (const LootKindContent& kind : catalogue)
        kinds.insert(kind.lootType);
    return {kinds};
}

void ReadValue(const JsonReader& at, LootContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("bagKey", target.bagKey);
        in.Required("catalogue", target.catalogue);
        in.Required("dropLootSettings", target.dropLootSettings);
        // KindsOf runs on the catalogue filled two steps above, so the drop tables can be checked
        // against the kinds it lists.
        in.Optional("dropTables", target.dropTables, KindsOf(target.catalogue));
        in.Optional("lootDropController", target.lootDropController);
        in.Optional("generalLootDropController", target.generalLootDropController);
    });
}

void ReadValue(const JsonReader& at, GameContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("worlds", target.worlds);
        // Only a real but empty array gets this message; a missing or wrongly typed member is left
        // to Required. Has must come first, because at() needs the key to exist.
        if (in.Has("worlds") && in.object().json().at("worlds").is_array() && target.worlds.empty())
            in.object().Member("worlds").Expected("at least one world");
        in.Required("loot", target.loot);
        in.Optional("enemies", target.enemies, target.loot.dropTables);
        in.Optional("bullets", target.combat.bullets);
        in.Optional("weapons", target.combat.weapons, KindsOf(target.combat.bullets));
        in.Optional("upgrades", target.upgrades, target.combat.weapons);
        in.Optional("hats", target.hats);
        in.Optional("fever", target.fever);
        in.Optional("turrets", target.turrets, target.loot.dropTables, KindsOf(target.combat.bullets));
    });
}
