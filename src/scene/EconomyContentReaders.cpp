/*
 * Reads the economy records of a world file into their content structs and checks what can be
 * judged within one record: ranges, loot kinds and lists that must not be empty. Quest names are
 * different, since a room may name a quest described elsewhere in the file. They are therefore
 * read as plain text and checked by SettleQuestReferences, which needs the whole world already
 * read.
 */
#include "scene/EconomyContentReaders.h"

#include <set>
#include <string>

#include "scene/WorldContentReader.h"

namespace {

// In seconds, 604800 in all; it is the upper bound of the chests' respawnTime.
constexpr double kLongestRespawnTime = 7.0 * 24.0 * 3600.0;  // a week

// Shared by exchangers and line exchangers so that both keep the same lower bound: a limit of 0 is
// refused, and having no limit is expressed by leaving the member out.
void ReadLimit(JsonReader::Fields& in, std::optional<int32_t>& target) {
    in.Optional("limitAmount", target, NumberLimits::AtLeast(1));
}

// Checks one optional quest name against the world's keys.
void CheckQuestName(const JsonReader& at, const std::set<std::string>& keys, const char* member,
                    const std::optional<std::string>& name) {
    // An absent name is valid and passes. The problem is reported at the member itself, for
    // example at $.rooms[0].chests[1].reqQuest.
    if (name && !keys.contains(*name))
        at.Member(member).Expected("the key of a quest of this world ($.quests)");
}

// Walks the read structs and the JSON side by side: entry N of a list in content must come from
// element N of the JSON array, or a problem would be reported at the wrong place. A new record
// type that names quests needs its own check here.
void CheckRoomQuestNames(const JsonReader& room, const RoomContent& content,
                         const std::set<std::string>& keys) {
    CheckQuestName(room, keys, "completesQuest", content.completesQuest);
    for (size_t index = 0; index < content.chests.size(); ++index) {
        const JsonReader chest = room.Member("chests").Element(index);
        CheckQuestName(chest, keys, "reqQuest", content.chests[index].reqQuest);
        CheckQuestName(chest, keys, "completesQuest", content.chests[index].completesQuest);
    }
    for (size_t index = 0; index < content.exchangers.size(); ++index)
        CheckQuestName(room.Member("exchangers").Element(index), keys, "completesQuest",
                       content.exchangers[index].completesQuest);
    for (size_t index = 0; index < content.lineExchangers.size(); ++index)
        CheckQuestName(room.Member("lineExchangers").Element(index), keys, "completesQuest",
                       content.lineExchangers[index].completesQuest);
}

}  // namespace

void ReadValue(const JsonReader& at, ChestContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Optional("rotationY", target.rotationY, NumberLimits::Between(-360, 360));
        in.Required("dropTable", target.dropTable);
        in.Optional("dropLootSettings", target.dropLootSettings);
        in.Optional("reqQuest", target.reqQuest);
        in.Optional("completesQuest", target.completesQuest);
    });
}

// Takes the catalogue because both loot type names are checked against it. The amounts start at 1,
// so an exchange always takes and gives something.
void ReadValue(const JsonReader& at, ExchangerContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Optional("rotationY", target.rotationY, NumberLimits::Between(-360, 360));
        in.Required("sourceLootType", target.sourceLootType, catalogue);
        in.Required("souceValuel", target.souceValuel, NumberLimits::AtLeast(1));
        in.Required("resultLootType", target.resultLootType, catalogue);
        in.Required("resultValuel", target.resultValuel, NumberLimits::AtLeast(1));
        in.Optional("preferDropAmount", target.preferDropAmount, NumberLimits::AtLeast(1));
        // The lower bound keeps the delay above zero, unlike a quest's initDelay, which may be 0.
        in.Optional("dropDelay", target.dropDelay, NumberLimits::Between(0.001, 60));
        ReadLimit(in, target.limitAmount);
        in.Optional("collectAsQuestLoot", target.collectAsQuestLoot);
        in.Optional("completesQuest", target.completesQuest);
    });
}

void ReadValue(const JsonReader& at, LineStepContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Required("requirements", target.requirements, catalogue);
        in.Required("linePoint", target.linePoint);
        // A missing list also leaves the target empty, so Has keeps this message for a list that
        // is present but has no entries.
        if (in.Has("requirements") && target.requirements.empty())
            at.Member("requirements").Expected("at least one requirement");
    });
}

void ReadValue(const JsonReader& at, LineExchangerContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("start", target.start);
        // The catalogue is handed on through each step to its requirements, so loot kinds are
        // checked at every depth.
        in.Required("steps", target.steps, catalogue);
        in.Optional("lineSpeed", target.lineSpeed, NumberLimits::Between(0.1, 100));
        in.Required("gain", target.gain, catalogue);
        ReadLimit(in, target.limitAmount);
        in.Optional("completesQuest", target.completesQuest);
        if (in.Has("steps") && target.steps.empty())
            at.Member("steps").Expected("at least one step");
    });
}

void ReadValue(const JsonReader& at, QuestContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("key", target.key);
        in.Optional("reqQuests", target.reqQuests);
        in.Optional("initDelay", target.initDelay, NumberLimits::Between(0, 3600));
    });
}

void ReadValue(const JsonReader& at, WorldChestsContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("respawnTime", target.respawnTime, NumberLimits::Between(1, kLongestRespawnTime));
        in.Optional("spawnOnRoomOpen", target.spawnOnRoomOpen);
    });
}

// Works in two passes. All keys are gathered before any reference is looked up, so a quest may
// require one that is listed after it.
void SettleQuestReferences(const JsonReader& world, const WorldContent& target) {
    std::set<std::string> keys;
    for (size_t index = 0; index < target.quests.size(); ++index) {
        // The later of two equal keys is the one reported: with the same key at 0 and 2, the
        // problem is at $.quests[2].key.
        if (!keys.insert(target.quests[index].key).second)
            world.Member("quests").Element(index).Member("key").Expected("a key no other quest has");
    }
    for (size_t index = 0; index < target.quests.size(); ++index) {
        const QuestContent& quest = target.quests[index];
        for (size_t req = 0; req < quest.reqQuests.size(); ++req) {
            const JsonReader at = world.Member("quests").Element(index).Member("reqQuests").Element(req);
            // Tested before the lookup, because a quest's own key is in the set and would pass as
            // known.
            if (quest.reqQuests[req] == quest.key)
                at.Expected("another quest than the quest itself");
            else if (!keys.contains(quest.reqQuests[req]))
                at.Expected("the key of a quest of this world ($.quests)");
        }
    }
    // Rooms use the same key set, so a room, chest or exchanger can only name quests of its own
    // world.
    for (size_t index = 0; index < target.rooms.size(); ++index)
        CheckRoomQuestNames(world.Member("rooms").Element(index), target.rooms[index], keys);
}
