/*
 * Reads the enemies section and the rooms' enemy and boss spawners from JSON into their content
 * structs, checking ranges on the way. Each ReadValue overload handles one type, and the compiler
 * picks it by the target and the extra argument, which is a number range, the drop tables or a
 * marker that carries them. The drop tables must be complete before the enemies are read, since
 * names are looked up at once. An optional field that is left out keeps the default of its struct,
 * and mistakes are reported at the JSON place they belong to.
 */
#include "scene/EnemyContentReaders.h"

#include <array>
#include <set>
#include <utility>

#include "scene/LootContentReaders.h"

namespace {

// The accepted spellings, matched exactly and with case. The message in
// ContentEnum<EnemyBuild>::Expected repeats them by hand, so a new build has to be added in both
// places.
constexpr std::array<std::pair<std::string_view, EnemyBuild>, 4> kBuilds = {{
    {"small", EnemyBuild::Small},
    {"large", EnemyBuild::Large},
    {"armoured", EnemyBuild::Armoured},
    {"boss", EnemyBuild::Boss},
}};

// Ranges shared by many fields. Seconds and distances may be zero, while a speed has to be above
// it.
const NumberLimits kSeconds = NumberLimits::Between(0, 600);
const NumberLimits kDistance = NumberLimits::Between(0, 1000);
const NumberLimits kSpeed = NumberLimits::Between(0.01, 100);

// Marks a text naming one of the drop tables, whose rows are read in its place.
struct TableName {
    // Only refers to the tables, so a marker must not outlive them; here each one lives for a
    // single read call.
    const DropTables& dropTables;
};

// Marks the list of kinds, each kind at most once.
struct KindList {
    const DropTables& dropTables;
};

// Copies the rows of the named table, so kinds that name the same table each get rows of their
// own. An unknown name is reported and leaves the target as it was.
void ReadValue(const JsonReader& at, std::vector<DropLootData>& target, const TableName& named) {
    const DropTables& dropTables = named.dropTables;
    std::string name;
    ReadValue(at, name);
    // A name that is still empty after the read ends here, with the target unchanged and no
    // message about tables.
    if (name.empty())
        return;
    if (const auto found = dropTables.find(name); found != dropTables.end()) {
        target = found->second;
        return;
    }
    at.Expected("the name of a drop table of $.loot.dropTables");
}

// All fields are optional, so a kind lists only what differs from the defaults. The enemieType is
// not among them, because it stands one level up, in the kind itself.
void ReadValue(const JsonReader& at, EnemieData& target, const TableName& named) {
    const DropTables& dropTables = named.dropTables;
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Optional("walkSpeed", target.walkSpeed, kSpeed);
        in.Optional("rotSpeed", target.rotSpeed, NumberLimits::Between(1, 3600));
        in.Optional("followSpeed", target.followSpeed, kSpeed);
        in.Optional("rageRadius", target.rageRadius, kDistance);
        in.Optional("relaxRadius", target.relaxRadius, kDistance);
        in.Optional("relaxDistance", target.relaxDistance, kDistance);
        in.Optional("relaxStayTimeRange", target.relaxStayTimeRange, kSeconds);
        in.Optional("hitStartRadius", target.hitStartRadius, NumberLimits::Between(0.01, 1000));
        in.Optional("hitRadius", target.hitRadius, kDistance);
        in.Optional("attackTime", target.attackTime, kSeconds);
        in.Optional("doDamageTime", target.doDamageTime, kSeconds);
        in.Optional("attackStartDelay", target.attackStartDelay, kSeconds);
        in.Optional("attackDelay", target.attackDelay, kSeconds);
        in.Optional("attackSpeed", target.attackSpeed, kSpeed);
        in.Optional("walkMinDist", target.walkMinDist, kDistance);
        in.Optional("maxWalkTime", target.maxWalkTime, kSeconds);
        in.Optional("walkDistance", target.walkDistance, kDistance);
        in.Optional("walkSampleRadius", target.walkSampleRadius, NumberLimits::Between(0.01, 1000));
        in.Optional("walkStayTimeRange", target.walkStayTimeRange, kSeconds);
        in.Optional("agentRadius", target.agentRadius, NumberLimits::Between(0.05, 10));
        in.Optional("damageValue", target.damageValue, NumberLimits::Between(0, 1000000));
        // The lower limit of 1 keeps an enemy from starting without health.
        in.Optional("healthAmount", target.healthAmount, NumberLimits::Between(1, 1000000000));
        // The marker selects the overload that takes a table's name instead of an array of rows.
        in.Optional("dropLootDatas", target.dropLootDatas, TableName{dropTables});
    });
}

void ReadValue(const JsonReader& at, EnemyKindContent& target, const DropTables& dropTables) {
    at.ReadObject([&](JsonReader::Fields& in) {
        // Stored inside enemieData, the same struct that the "enemieData" object fills two lines
        // below. That works because the reader of that object does not touch the type.
        in.Required("enemieType", target.enemieData.enemieType);
        in.Required("look", target.look);
        in.Optional("enemieData", target.enemieData, TableName{dropTables});
        in.Optional("hitTime", target.hitTime, kSeconds);
        in.Optional("restoreHPDelay", target.restoreHPDelay, kSeconds);
        in.Optional("restoreHPSpeed", target.restoreHPSpeed, NumberLimits::Between(0.01, 600));
    });
}

// Each kind once: the pool makes the enemies of a kind from its first entry only.
void ReadValue(const JsonReader& at, std::vector<EnemyKindContent>& target, const KindList& list) {
    const DropTables& dropTables = list.dropTables;
    std::set<EnemieData::EnemieType> listed;
    at.ReadArray([&](const JsonReader& element) {
        // The duplicate check runs only if this element added no error. A kind that failed to read
        // may still hold the default type and would otherwise be reported as a repeat, or make a
        // later correct entry look like one.
        const size_t errorsBefore = at.errors().count();
        // The reference is good only until the next element is added, as the vector may then move
        // its contents, so it is not kept beyond this callback.
        EnemyKindContent& kind = target.emplace_back();
        ReadValue(element, kind, dropTables);
        if (at.errors().count() == errorsBefore && !listed.insert(kind.enemieData.enemieType).second)
            element.Member("enemieType").Expected("an EnemieType not listed earlier in $.enemies.kinds");
    });
}

}  // namespace

std::optional<EnemieData::EnemieType> ContentEnum<EnemieData::EnemieType>::FromName(std::string_view name) {
    return EnemieData::EnemieTypeFromName(name);
}

std::string ContentEnum<EnemieData::EnemieType>::Expected() {
    return "an EnemieType name (Enemie_L1_Orange_Small to Enemie_L5_Key_Boss, as docs/content.md lists them)";
}

// An unknown name gives no value, leaving the caller to report it with the text of Expected.
std::optional<EnemyBuild> ContentEnum<EnemyBuild>::FromName(std::string_view name) {
    for (const auto& [buildName, build] : kBuilds) {
        if (buildName == name)
            return build;
    }
    return std::nullopt;
}

std::string ContentEnum<EnemyBuild>::Expected() {
    return "a build (small, large, armoured, boss)";
}

void ReadValue(const JsonReader& at, EnemyLookContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("build", target.build);
        in.Required("colour", target.colour, NumberLimits::Between(0, 1));
    });
}

// Hands the drop tables down: through KindList to each kind, and from there through TableName to
// the rows.
void ReadValue(const JsonReader& at, EnemiesContent& target, const DropTables& dropTables) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Optional("checkNormalsCount", target.checkNormalsCount, NumberLimits::Between(1, 360));
        in.Optional("maskOnSpawn", target.maskOnSpawn);
        in.Optional("kinds", target.kinds, KindList{dropTables});
    });
}

void ReadValue(const JsonReader& at, EnemySpawnData& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("enemieType", target.enemieType);
        in.Required("maxCount", target.maxCount, NumberLimits::Between(0, 1000));
        in.Required("respawnDelay", target.respawnDelay, kSeconds);
    });
}

void ReadValue(const JsonReader& at, EnemieSpawnerContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Required("from", target.from);
        in.Optional("arcHeight", target.arcHeight, NumberLimits::Between(0, 100));
        // Has to be above zero, unlike the delays, because it is the duration of a flight.
        in.Optional("spawnTime", target.spawnTime, NumberLimits::Between(0.01, 60));
        in.Optional("animKey", target.animKey);
    });
}

void ReadValue(const JsonReader& at, EnemieRoomSpawnerContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("enemySpawnDatas", target.enemySpawnDatas);
        in.Optional("startSpawnBeginDelay", target.startSpawnBeginDelay, kSeconds);
        in.Optional("startSpawnDelay", target.startSpawnDelay, kSeconds);
        in.Optional("startSpawnDelayBetweenTypes", target.startSpawnDelayBetweenTypes, kSeconds);
        in.Optional("spawnAllOnStart", target.spawnAllOnStart);
        in.Optional("reqPlayerRoomChecker", target.reqPlayerRoomChecker);
        in.Optional("reqCountToRespawn", target.reqCountToRespawn, NumberLimits::Between(0, 1000));
        // Read before the two checks below, which need its size. With 3 spawn points a
        // reqCountToRespawn of 3 passes and 4 is reported. The size is cast to a signed type so
        // that both sides of the comparison match.
        in.Required("enemieSpawners", target.enemieSpawners);
        // A replacement waits for more spawn points than the room has to be free, forever. Left out,
        // the gate is its default and an empty list of spawn points is what the next check names.
        if (in.Has("enemieSpawners") && in.Has("reqCountToRespawn") &&
            target.reqCountToRespawn > static_cast<int32_t>(target.enemieSpawners.size()))
            at.Member("reqCountToRespawn")
                .Expected("at most the number of enemieSpawners (" +
                              std::to_string(target.enemieSpawners.size()) + ")",
                          std::to_string(target.reqCountToRespawn));
        // The key is tested first because at() needs it to exist. The array test leaves out a
        // value of the wrong type, which is a different mistake from an empty list.
        if (in.Has("enemieSpawners") && at.json().at("enemieSpawners").is_array() &&
            target.enemieSpawners.empty())
            at.Member("enemieSpawners").Expected("at least one spawn point");
    });
}

// A boss has one spawn point, given as a single object and read by the same overload as the points
// of a room.
void ReadValue(const JsonReader& at, BoosRoomSpawnerContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("key", target.key);
        in.Required("enemieType", target.enemieType);
        in.Optional("startSpawnDelay", target.startSpawnDelay, kSeconds);
        in.Required("enemieSpawner", target.enemieSpawner);
    });
}
