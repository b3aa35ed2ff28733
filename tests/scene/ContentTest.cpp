/*
 * Feeds content folders to ContentLoader and checks the records or the messages that come back,
 * then does the same through the game program's exit status and error output. Small functions
 * assemble JSON as plain text, so a test can also produce text that no JSON library would write.
 * LoadFolder lays such pieces over a valid folder, writes them to a temporary directory and loads
 * it. The kBroken table runs one mistake per row through that path, and the later tests cover
 * message order, defaults and the embedded content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scene/ContentLoader.h"
#include "scene/PlayerBuilder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using Files = std::map<std::string, std::string>;

// Rows of kBroken alter this text by searching it for "coin" in quotes, cylinder and [1, 0.8, so
// those pieces have to stay as written. A search without a hit returns npos, and replace then
// throws while the table is being initialised, before a test has run.
const std::string kCoin =
    R"({"lootType": "Coin_1", "icon": "coin",
        "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
        "lootSettings": {"collectMinRadius": 2}})";
// The keys are spelt as the loader knows them, dropDisttanceRange included. Unknown keys are
// rejected, so another spelling here would make the valid folder fail as well.
const std::string kScatter =
    R"({"dropDisttanceRange": {"minVal": 1, "maxVal": 2}, "dropTimeRange": {"minVal": 0.5, "maxVal": 1},
        "maxAngle": 360, "angleRotation": 0})";

// game.json with one coin kind; `lootExtra` is appended to the members of "loot", `extra` to the top.
std::string Game(const std::string& lootExtra = "", const std::string& catalogue = "[" + kCoin + "]",
                 const std::string& worlds = R"(["1"])", const std::string& extra = "") {
    // The parts are joined without being parsed, so `lootExtra` and `extra` have to bring their
    // own leading comma: ", \"colr\": 1" becomes one more member of "loot". Nothing here checks
    // the outcome, which lets HugeNumberInJson pass 1e400 through to the loader. `catalogue` and
    // `worlds` are whole arrays with their brackets.
    return R"({"worlds": )" + worlds + R"(, "loot": {"bagKey": "bag", "catalogue": )" + catalogue +
           R"(, "dropLootSettings": )" + kScatter + lootExtra + "}" + extra + "}";
}

// Begins with a comma because it is meant for the `lootExtra` of Game. The table holds a single
// row, so messages about it start at $.loot.dropTables.weak[0].
std::string Table(const std::string& row) {
    return R"(, "dropTables": {"weak": [)" + row + "]}";
}

// `extra` lands just before the closing brace. Some rows of kBroken edit the result by position,
// so the numbers and the spacing matter: the first "50" is the drop chance, and the first "3}"
// ends amountRange. RangeReversed replaces the 1 in front of ", \"maxVal\": 3" with 4, which gives
// the range 4 to 3 and a message at maxVal.
std::string Row(const std::string& extra, const std::string& type = "Coin_1") {
    return R"({"lootType": ")" + type +
           R"(", "dropChance": 50, "dropCountRange": {"minVal": 1, "maxVal": 2}, "amountRange": {"minVal": 1, "maxVal": 3})" +
           extra + "}";
}

// game.json with the drop table "weak" and the enemy kinds `kinds` (a JSON array).
std::string GameWithEnemies(const std::string& kinds) {
    // The table "weak" is included so that an enemy kind has a drop table it could name; a kind
    // naming "strong" is then wrong for that one reason. The enemies go to the top level, beside
    // "loot".
    return Game(Table(Row("")), "[" + kCoin + "]", R"(["1"])", R"(, "enemies": {"kinds": )" + kinds + "}");
}

// `type` is inserted unchecked, which is how a misspelt enemy type gets into the file. `extra`
// follows the look, as another member of the kind.
std::string Kind(const std::string& type, const std::string& extra = "") {
    return R"({"enemieType": ")" + type + R"(", "look": {"build": "small", "colour": [1, 0.5, 0.1]})" +
           extra + "}";
}

// A room spawner bringing `type` through one spawn point at `position`; `extra` is appended to it.
std::string Spawner(const std::string& type, const std::string& position = "[1, 0.25, 1]",
                    const std::string& extra = "") {
    // The default point (1, 0.25, 1) lies on the top of the floor that Room lays. There is one
    // spawn point while maxCount is 2, so a reqCountToRespawn of 2 asks for more points than exist
    // and is rejected, although it does not exceed maxCount.
    return R"(, "enemieRoomSpawner": {"enemySpawnDatas": [{"enemieType": ")" + type +
           R"(", "maxCount": 2, "respawnDelay": 5}], "enemieSpawners": [{"position": )" + position +
           R"(, "from": [1, 3, 8]}])" + extra + "}";
}

// The text has to start with its opening brace and no space: tests add keys in front with
// insert(1, ...), whose text ends in a comma, as in "playerStart": [1, 0.5, 9], before
// "worldName". WorldWithShops relies in the same way on the closing brace being the last
// character.
std::string World(const std::string& rooms, const std::string& name = "Yard") {
    return R"({"worldName": ")" + name + R"(", "rooms": )" + rooms + "}";
}

// Gives the whole rooms array with one room in it, not a bare room object. The floor spans x and z
// from -5 to 5 and its top is at y = 0 + 0.5 / 2 = 0.25. A start at (6, 0, 0) therefore misses it
// sideways, and one at (0, -0.5, 0) lies below its top.
std::string Room(const std::string& members) {
    return R"([{"floors": [{"position": [0, 0, 0], "size": [10, 0.5, 10]}])" + members + "}]";
}

// game.json with `members` added at its top level, beside "worlds" and "loot".
std::string GameWith(const std::string& members, const std::string& lootExtra = "") {
    const std::string game = Game(lootExtra);
    return game.substr(0, game.size() - 1) + members + "}";
}

// A turret kind (without its closing brace) and the bullets table of its kind.
const std::string kTurretKind =
    R"({"rageRadius": 9, "hitAngle": 12, "attackDelay": 1, "attackSpeed": 1, "bulletType": "Turret_Bullet_1",
        "damageValue": 6, "healthAmount": 140)";
const std::string kTurretBullets =
    R"(, "bullets": [{"bulletType": "Turret_Bullet_1", "speed": 12, "lifeTime": 2, "radius": 0.2,
        "colour": [1, 0.3, 0.3], "size": [0.2, 0.2, 0.4], "impactColour": [1, 0.4, 0.3], "shootSound": "shot"}])";
const std::string kFever =
    R"({"damageMul": 1.5, "shotSpeedMul": 1.5, "speedMul": 1.3, "percFromMob": 10, "feverTime": 8,
        "degreesePercPerSec": 1, "degreesePercPerSecAfterActive": 12})";
// The one bullet kind of the default table. A weapon level that names ARifle_Bullet_1 uses a valid
// type name and is still rejected, since that kind has no entry here.
const std::string kBullet =
    R"({"bulletType": "Gun_Bullet_1", "speed": 20, "lifeTime": 1, "radius": 0.1, "colour": [1, 1, 0],
        "size": [0.1, 0.1, 0.3], "impactColour": [1, 0.5, 0], "shootSound": "pistolShot"})";

// A weapon level; the members of `extra` (", key: value, ...") are added or replace those given here,
// since a key given twice in one object is an error of its own.
std::string WeaponLevel(const std::string& extra = "") {
    // Parsed rather than joined as text, because update can then replace a member such as
    // "shootDelay", where appending it would give the key twice. The text returned comes from
    // dump, so its spacing and key order differ from this literal.
    nlohmann::json level = nlohmann::json::parse(
        R"({"bulletType": "Gun_Bullet_1", "weaponSprite": "pistol", "shootDelay": 0.4, "damage": 10,
            "angleRange": {"minVal": 0, "maxVal": 2}})");
    if (!extra.empty())
        level.update(nlohmann::json::parse("{" + extra.substr(extra.find(',') + 1) + "}"));
    return level.dump();
}

// `level` is the level held when nothing is saved, and `levels` is an array with its brackets. An
// empty array is let through on purpose, as is a type name the loader does not know.
std::string WeaponKind(const std::string& type, int level, const std::string& levels) {
    return R"({"weaponType": ")" + type + R"(", "weaponLevel": )" + std::to_string(level) +
           R"(, "model": {"colour": [0.2, 0.2, 0.3], "size": [0.1, 0.2, 0.5]}, "weaponLevelDatas": )" +
           levels + "}";
}

// game.json with the bullets table and the four weapon kinds of one level each; the Gun's level, type and
// default level are given.
std::string GameWithWeapons(const std::string& gunLevels = "[" + WeaponLevel() + "]",
                            const std::string& gunType = "Gun", int gunLevel = 1,
                            const std::string& bullets = "[" + kBullet + "]") {
    // The closing brace of Game's text is cut off below, so that the two tables become members of
    // the same top-level object.
    const std::string game = Game();
    const std::string one = "[" + WeaponLevel() + "]";
    // The loader wants one entry per weapon type in exactly this order. Passing "MicroSMG" as
    // `gunType` therefore puts the wrong kind at index 0 and is reported there. The other three
    // start at level 0, which is allowed, while Gun needs a level from 1 to the number of its
    // levels: with one level, both 0 and 2 are rejected.
    return game.substr(0, game.size() - 1) + R"(, "bullets": )" + bullets + R"(, "weapons": [)" +
           WeaponKind(gunType, gunLevel, gunLevels) + ", " + WeaponKind("MicroSMG", 0, one) + ", " +
           WeaponKind("ARiffle", 0, one) + ", " + WeaponKind("Shotgun", 0, one) + "]}";
}

// GameWithWeapons with `members` (the shop tables) added to game.json.
std::string GameWithShops(const std::string& members) {
    // `members` comes without a leading comma here, unlike the extras of Game, because this
    // function adds one. With the default arguments a weapon has a single level, so an upgrade may
    // list one price: "[1]" fits and "[1, 2]" is one too many.
    const std::string game = GameWithWeapons();
    return game.substr(0, game.size() - 1) + ", " + members + "}";
}

// `key` is the name the upgrade is saved under, so two upgrades may not share it even when their
// weapon types differ. `prices` is an array with its brackets.
std::string Upgrade(const std::string& type, const std::string& key, const std::string& prices) {
    return R"({"weaponType": ")" + type + R"(", "key": ")" + key + R"(", "prices": )" + prices + "}";
}

// The world of one room with `members` (shop spots, limits) added.
std::string WorldWithShops(const std::string& members) {
    // The room has its floor and nothing else, so a shop spot at (40, 0, 40) lies far beyond the
    // floor's edge at 5. Like GameWithShops, this adds the separating comma itself.
    const std::string world = World(Room(""));
    return world.substr(0, world.size() - 1) + ", " + members + "}";
}

// A room's "props" holding one box with the behaviours `behaviours` (a list's inside).
std::string PropWith(const std::string& behaviours, const std::string& solid = "true") {
    // The prop is solid unless told otherwise, and a solid prop may not move, show or hide. The
    // row testing an overlong delay of "hide" passes "false" for that reason, or a second message
    // would join the one it expects. The box stands over the middle of the room, where the default
    // start is; this adds no message to those rows, since playability is looked at only in a world
    // without other problems.
    return R"(, "props": [{"shape": "box", "position": [0, 1, 0], "size": [1, 1, 1], "solid": )" + solid +
           R"(, "behaviours": [)" + behaviours + "]}]";
}

// LoadFolder starts from these two files, so they have to load without a message by themselves.
// The drop table "weak" is there for tests that replace only the world, such as a chest that drops
// it. Objects at namespace scope in one source file are initialised in the order they are written,
// so the strings and helpers' constants used here have to stay above this line, and kBroken below
// them.
const Files kValid = {
    {"game.json", Game(Table(Row("")))},
    {"worlds/1.json", World(Room(R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2]}])"))},
};

// Room 1 (z -5..5, laying 4 coins) and room 2 beyond it (z 5..15), whose one drop area stands at
// `areaPosition` in room 1 and asks for `requirements`; `secondRoomExtra` is appended to room 2.
std::string kTwoRooms(const std::string& areaPosition, const std::string& requirements,
                      const std::string& secondRoomExtra = "") {
    // Both floors have their top at y = -0.25 + 0.5 / 2 = 0 and meet at z = 5. The drop area
    // belongs to room 2 but has to be reachable from room 1: (3, 0, 3) is, (500, 0, 500) is on no
    // floor, and a wall of size 2 around (3, 1, 3) covers it. A request for 1 coin can be met from
    // the 4 laid here, so with it the position is the sole problem; 2147483647 cannot.
    return R"([{"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
                "lootSpawners": [{"lootType": "Coin_1", "position": [-3, 0.3, -3], "amount": 4}]},
               {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
                "dropAreas": [{"position": )" +
           areaPosition + R"(, "requirements": )" + requirements + "}]" + secondRoomExtra + "}]";
}

// Room 1 lays 4 coins; rooms 2 and 3 ask for 3 each.
const std::string kPaidTwice = R"([{"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
     "lootSpawners": [{"lootType": "Coin_1", "position": [-3, 0.3, -3], "amount": 4}]},
    {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
     "dropAreas": [{"position": [0, 0, 3], "requirements": [{"lootType": "Coin_1", "amount": 3}]}]},
    {"floors": [{"position": [0, -0.25, 20], "size": [10, 0.5, 10]}],
     "dropAreas": [{"position": [0, 0, 13], "requirements": [{"lootType": "Coin_1", "amount": 3}]}]}])";

// Rooms 2 and 3 each open only once the other is open.
const std::string kCycle = R"([{"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}]},
    {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
     "dropAreas": [{"position": [0, 0, 3], "reqRoom": 3, "requirements": [{"lootType": "Coin_1", "amount": 1}]}]},
    {"floors": [{"position": [0, -0.25, 20], "size": [10, 0.5, 10]}],
     "dropAreas": [{"position": [0, 0, 8], "reqRoom": 2, "requirements": [{"lootType": "Coin_1", "amount": 1}]}]}])";

// Nested(3) gives [[[]]]. At a depth of 100000 the loader still has to return and describe the
// outermost value, an array of 1 value, so reading and reporting may not use up the stack on the
// way down.
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

void Write(const TempDir& dir, const Files& files) {
    // Creates the folder itself too if need be, and raises no error when it is already there.
    std::filesystem::create_directories(dir.path() / "worlds");
    // Binary mode writes the bytes as they are, which keeps the column numbers in parser messages
    // the same on each platform and the lone byte 0xff intact. The stream is a temporary, so the
    // file is flushed and closed before the next one is written and before the loader reads it.
    for (const auto& [path, text] : files)
        std::ofstream(dir.path() / path, std::ios::binary) << text;
}

// The valid folder with some files replaced and those in `remove` left out.
ContentLoadResult LoadFolder(const TempDir& dir, const Files& changes,
                             const std::vector<std::string>& remove = {}) {
    // A copy, so kValid stays as it is for the next test. A path in `changes` replaces the file of
    // that name or adds a new one: "worlds/2.json" leaves worlds/1.json in place beside it.
    Files files = kValid;
    for (const auto& [path, text] : changes)
        files[path] = text;
    // Runs after the changes, so removal wins if a path is in both. The NoWorlds row needs it:
    // with an empty world list, worlds/1.json would be a file that is not listed and cause a
    // second message.
    for (const auto& path : remove)
        files.erase(path);
    Write(dir, files);
    return ContentLoader::Load(ContentSource::Folder(dir.path()));
}

// Puts each message on an indented line of its own for failure output; without errors the text is
// empty.
std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& error : errors)
        text += "\n  " + error;
    return text;
}

// One row of the table below. `files` holds just what differs from the valid folder, and `message`
// may stop early where the rest, such as a long list of names or an absolute path, is not worth
// pinning. `remove` has a default, so a row can leave it out.
struct BrokenCase {
    const char* name;
    Files files;
    const char* file;  // the file the message names, relative to the folder
    std::string
        message;  // what follows "<file>: ": the path, what was expected and (the start of) what was got
    std::vector<std::string> remove = {};
};

class ContentRejects : public ::testing::TestWithParam<BrokenCase> {};

// A row has to contain exactly one mistake. This checks two things at once: that the mistake is
// found, and that it causes no follow-up messages about the same value or about other files that
// refer to it.
TEST_P(ContentRejects, WithOneMessageNamingFilePathAndExpectation) {
    TempDir dir;
    const ContentLoadResult result = LoadFolder(dir, GetParam().files, GetParam().remove);
    // Content is withheld as soon as there is an error; a partly valid package is not handed out.
    EXPECT_FALSE(result.content);
    // Has to be ASSERT: front() below needs a message to exist.
    ASSERT_EQ(result.errors.size(), 1u) << Joined(result.errors);
    // The message begins with the full path of the file inside the temporary folder, which differs
    // from run to run, so the expected text is put together here instead of standing in the table.
    const std::string start = (dir.path() / GetParam().file).string() + ": " + GetParam().message;
    EXPECT_TRUE(result.errors.front().starts_with(start)) << "expected: " << start << Joined(result.errors);
}

// Some expectations can be counted out. The text of InvalidJson is 17 characters long, so the
// parser stops at column 18, the end of the input. In InvalidUtf8 the byte 0xff is the 18th
// character. An integer of twenty nines no longer fits 64 bits, is kept as a floating-point number
// and so printed as 1e+20. In kPaidTwice room 2 uses up 3 of the 4 coins, which leaves 1 for room
// 3 where 3 are asked. In kCycle rooms 2 and 3 wait for each other, and the message stands at the
// first of them.
const BrokenCase kBroken[] = {
    {"InvalidJson",
     {{"game.json", R"({"worlds": ["1"],)"}},
     "game.json",
     "$: expected valid JSON, got parse error at line 1, column 18"},
    {"EmptyFile",
     {{"game.json", ""}},
     "game.json",
     "$: expected valid JSON, got parse error at line 1, column 1: syntax error while parsing value - "
     "unexpected end of input"},
    {"HugeNumberInJson",
     {{"game.json", Game(", \"x\": 1e400")}},
     "game.json",
     "$: expected valid JSON, got number overflow parsing '1e400'"},
    {"InvalidUtf8",
     {{"worlds/1.json", World("[]", "Ya\xff")}},
     "worlds/1.json",
     "$: expected valid JSON, got parse error at line 1, column 18: syntax error while parsing value - "
     "invalid string: ill-formed UTF-8 byte"},
    {"DuplicateKey",
     {{"worlds/1.json", World(Room(R"(, "isSafeRoom": true, "isSafeRoom": false)"))}},
     "worlds/1.json",
     "$.rooms[0].isSafeRoom: expected a key given once in its object, got the key given again"},
    {"DuplicateKeyInAnArrayElement",
     {{"worlds/1.json",
       World(Room(
           R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2], "amount": 2, "amount": 3}])"))}},
     "worlds/1.json",
     "$.rooms[0].lootSpawners[0].amount: expected a key given once in its object"},
    {"DuplicateOddKey",
     {{"game.json", Game(R"(, "dropTables": {"odd name": [], "odd name": []})")}},
     "game.json",
     "$.loot.dropTables[\"odd name\"]: expected a key given once in its object"},
    {"RootNotAnObject",
     {{"game.json", "[1, 2]"}},
     "game.json",
     "$: expected an object, got an array of 2 values"},
    {"DeepNesting",
     {{"game.json", Nested(100000)}},
     "game.json",
     "$: expected an object, got an array of 1 value"},
    {"DeepNestingInsideAWorld",
     {{"worlds/1.json", World("[" + Nested(50000) + "]")}},
     "worlds/1.json",
     "$.rooms[0]: expected an object, got an array of 1 value"},
    {"UnknownKey",
     {{"game.json", Game(", \"colr\": 1")}},
     "game.json",
     "$.loot.colr: expected a known key (bagKey, catalogue, dropLootSettings, dropTables, "
     "lootDropController, "
     "generalLootDropController), got \"colr\""},
    {"UnknownKeyWithOddCharacters",
     {{"worlds/1.json", World(Room(", \"my \\\"key\\\"\": 1"))}},
     "worlds/1.json",
     "$.rooms[0][\"my \\\"key\\\"\"]: expected a known key (floors, walls, lootSpawners, floorColour, "
     "isOpenOnStart, isSafeRoom, dropAreas, fences, props, "
     "doors, turrets, camera, enemieRoomSpawner, boosRoomSpawner, chests, exchangers, lineExchangers, "
     "completesQuest), got "
     "\"my "
     "\\\"key\\\"\""},
    {"WrongType",
     {{"game.json", Game("", "[" + std::string(kCoin).replace(kCoin.find("\"coin\""), 6, "5") + "]")}},
     "game.json",
     "$.loot.catalogue[0].icon: expected a non-empty string, got 5"},
    {"IconNotAnItemPicture",
     {{"game.json",
       Game("", "[" + std::string(kCoin).replace(kCoin.find("\"coin\""), 6, "\"coins\"") + "]")}},
     "game.json",
     "$.loot.catalogue[0].icon: expected an item picture (coin, brick, brick_steel, brick_sand, loot, tube, "
     "tube_copper, tube_teal, tube_steel, key, bomb, canister, saw, wrench, battery, insulator, screw, "
     "brain, "
     "crowbar), got \"coins\""},
    {"NullValue",
     {{"game.json", Game("", "[" + std::string(kCoin).replace(kCoin.find("\"coin\""), 6, "null") + "]")}},
     "game.json",
     "$.loot.catalogue[0].icon: expected a non-empty string, got null"},
    {"NotABool",
     {{"game.json", Game(Table(Row(", \"saveDroped\": \"yes\"")))}},
     "game.json",
     "$.loot.dropTables.weak[0].saveDroped: expected true or false, got \"yes\""},
    {"MissingKey",
     {{"game.json", R"({"worlds": ["1"]})"}},
     "game.json",
     "$: expected a key \"loot\", got an object without it"},
    {"UnknownLootType",
     {{"game.json", Game(Table(Row("", "Coin_2")))}},
     "game.json",
     "$.loot.dropTables.weak[0].lootType: expected a LootType name (Brick_1, Tube_1, Coin_1, "},
    {"LootTypeNamesAreCaseSensitive",
     {{"game.json", Game(Table(Row("", "coin_1")))}},
     "game.json",
     "$.loot.dropTables.weak[0].lootType: expected a LootType name ("},
    {"LootTypeNotInTheCatalogue",
     {{"game.json", Game(Table(Row("", "Brick_1")))}},
     "game.json",
     "$.loot.dropTables.weak[0].lootType: expected a loot kind listed in the catalogue of game.json "
     "($.loot.catalogue), got \"Brick_1\""},
    {"KindListedTwice",
     {{"game.json", Game("", "[" + kCoin + ", " + kCoin + "]")}},
     "game.json",
     "$.loot.catalogue[1].lootType: expected a LootType not listed earlier in the catalogue, got \"Coin_1\""},
    {"UnknownShape",
     {{"game.json", Game("", "[" + std::string(kCoin).replace(kCoin.find("cylinder"), 8, "pyramid") + "]")}},
     "game.json",
     "$.loot.catalogue[0].look.shape: expected a shape name (box, sphere, capsule, cylinder, cone), got "
     "\"pyramid\""},
    {"ChanceAboveHundred",
     {{"game.json", Game(Table(Row("").replace(Row("").find("50"), 2, "101")))}},
     "game.json",
     "$.loot.dropTables.weak[0].dropChance: expected a number from 0 to 100, got 101"},
    {"FractionalCount",
     {{"game.json", Game(Table(Row("").replace(Row("").find("1, \"maxVal\": 2"), 1, "1.5")))}},
     "game.json",
     "$.loot.dropTables.weak[0].dropCountRange.minVal: expected an integer from 0 to 1000, got 1.5"},
    {"IntegerBeyondSixtyFourBits",
     {{"game.json", Game(Table(Row("").replace(Row("").find("3}"), 1, "99999999999999999999")))}},
     "game.json",
     "$.loot.dropTables.weak[0].amountRange.maxVal: expected an integer from 1 to 2147483647, got 1e+20"},
    {"IntegerBeyondThirtyTwoBits",
     {{"worlds/1.json",
       World(Room(
           R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2], "amount": 2147483648}])"))}},
     "worlds/1.json",
     "$.rooms[0].lootSpawners[0].amount: expected an integer from 1 to 2147483647, got 2147483648"},
    {"RangeReversed",
     {{"game.json", Game(Table(Row("").replace(Row("").find("1, \"maxVal\": 3"), 1, "4")))}},
     "game.json",
     "$.loot.dropTables.weak[0].amountRange.maxVal: expected a value of at least minVal (4), got 3"},
    {"OddTableName",
     {{"game.json", R"({"worlds": ["1"], "loot": {"bagKey": "bag", "catalogue": [)" + kCoin +
                        R"(], "dropLootSettings": )" + kScatter + R"(, "dropTables": {"big boss": [7]}}})"}},
     "game.json",
     "$.loot.dropTables[\"big boss\"][0]: expected an object, got 7"},
    {"SpawnerKindNotInTheCatalogue",
     {{"worlds/1.json", World(Room(R"(, "lootSpawners": [{"lootType": "Saw_1", "position": [1, 0, 2]}])"))}},
     "worlds/1.json",
     "$.rooms[0].lootSpawners[0].lootType: expected a loot kind listed in the catalogue of game.json"},
    {"NegativeBoxSize",
     {{"worlds/1.json", World(R"([{"walls": [{"position": [0, 0, 0], "size": [1, -1, 1]}]}])")}},
     "worlds/1.json",
     "$.rooms[0].walls[0].size[1]: expected a number from 0.01 to 3.40282e+38, got -1"},
    {"ShortVector",
     {{"worlds/1.json", World(R"([{"walls": [{"position": [0, 0], "size": [1, 1, 1]}]}])")}},
     "worlds/1.json",
     "$.rooms[0].walls[0].position: expected an array of 3 numbers, got an array of 2 values"},
    {"FloorColourAboveOne",
     {{"worlds/1.json", World(Room(R"(, "floorColour": [0.5, 1.5, 0.5])"))}},
     "worlds/1.json",
     "$.rooms[0].floorColour[1]: expected a number from 0 to 1, got 1.5"},
    {"PlayerStartBesideTheFloors",
     {{"worlds/1.json", World(Room("")).insert(1, R"("playerStart": [6, 0, 0], )")}},
     "worlds/1.json",
     "$.playerStart: expected a point over a floor of the world (x and z within a floor box, y not below "
     "its top), got an array of 3 values"},
    {"PlayerStartInsideTheFloor",
     {{"worlds/1.json", World(Room("")).insert(1, R"("playerStart": [0, -0.5, 0], )")}},
     "worlds/1.json",
     "$.playerStart: expected a point over a floor of the world"},
    {"UnknownPropShape",
     {{"worlds/1.json",
       World(Room(R"(, "props": [{"shape": "torus", "position": [0, 1, 0], "size": [1, 1, 1]}])"))}},
     "worlds/1.json",
     "$.rooms[0].props[0].shape: expected a shape name (box, sphere, capsule, cylinder, cone), got "
     "\"torus\""},
    {"PropWithoutASize",
     {{"worlds/1.json", World(Room(R"(, "props": [{"shape": "box", "position": [0, 1, 0]}])"))}},
     "worlds/1.json",
     "$.rooms[0].props[0]: expected a key \"size\", got an object without it"},
    {"PropTurnedTooFar",
     {{"worlds/1.json",
       World(Room(
           R"(, "props": [{"shape": "cone", "position": [0, 1, 0], "size": [1, 1, 1], "rotationY": 400}])"))}},
     "worlds/1.json",
     "$.rooms[0].props[0].rotationY: expected a number from -360 to 360, got 400"},
    {"PropSolidNotABool",
     {{"worlds/1.json",
       World(
           Room(R"(, "props": [{"shape": "box", "position": [0, 1, 0], "size": [1, 1, 1], "solid": 1}])"))}},
     "worlds/1.json",
     "$.rooms[0].props[0].solid: expected true or false, got 1"},
    {"PropColourAboveOne",
     {{"worlds/1.json",
       World(Room(
           R"(, "props": [{"shape": "box", "position": [0, 1, 0], "size": [1, 1, 1], "colour": [1, 2, 1]}])"))}},
     "worlds/1.json",
     "$.rooms[0].props[0].colour[1]: expected a number from 0 to 1, got 2"},
    {"PropBehaviourOfAnUnknownKind",
     {{"worlds/1.json", World(Room(PropWith(R"({"kind": "wobble"})")))}},
     "worlds/1.json",
     "$.rooms[0].props[0].behaviours[0].kind: expected a behaviour name (spin, bob, pulse, fadeNear, move, "
     "show, "
     "hide), got \"wobble\""},
    {"PropBehaviourWithoutItsKindsKey",
     {{"worlds/1.json", World(Room(PropWith(R"({"kind": "bob", "speed": 2})")))}},
     "worlds/1.json",
     "$.rooms[0].props[0].behaviours[0]: expected a key \"amplitude\", got an object without it"},
    {"PropFadeWithAnEmptyRange",
     {{"worlds/1.json",
       World(Room(PropWith(R"({"kind": "fadeNear", "distanceRange": {"minVal": 4, "maxVal": 4}})")))}},
     "worlds/1.json",
     "$.rooms[0].props[0].behaviours[0].distanceRange: expected a range whose maxVal lies beyond its minVal"},
    {"PropBehaviourDelayTooLong",
     {{"worlds/1.json", World(Room(PropWith(R"({"kind": "hide", "delay": 1000})", "false")))}},
     "worlds/1.json",
     "$.rooms[0].props[0].behaviours[0].delay: expected a number from 0 to 600, got 1000"},
    {"SolidPropThatMoves",
     {{"worlds/1.json", World(Room(PropWith(R"({"kind": "move", "offset": [1, 0, 0]})")))}},
     "worlds/1.json",
     "$.rooms[0].props[0].behaviours[0].kind: expected a behaviour that leaves the shape in place (spin, "
     "bob, "
     "pulse, fadeNear) on a solid prop; move, show and hide need \"solid\": false, got \"move\""},
    {"DoorWithoutAPosition",
     {{"worlds/1.json", World(Room(R"(, "doors": [{"size": [1.6, 2, 0.1]}])"))}},
     "worlds/1.json",
     "$.rooms[0].doors[0]: expected a key \"position\", got an object without it"},
    {"DoorStandingStill",
     {{"worlds/1.json", World(Room(R"(, "doors": [{"position": [0, 0, 5], "rotSpeed": 0}])"))}},
     "worlds/1.json",
     "$.rooms[0].doors[0].rotSpeed: expected a number from 1 to 3600, got 0"},
    {"DoorUnknownKey",
     {{"worlds/1.json", World(Room(R"(, "doors": [{"position": [0, 0, 5], "openAngle": 90}])"))}},
     "worlds/1.json",
     "$.rooms[0].doors[0].openAngle: expected a known key (position, size, rotationY, openRotAngles, "
     "rotSpeed), "
     "got \"openAngle\""},
    {"CameraTooClose",
     {{"worlds/1.json", World(Room(R"(, "camera": {"distance": 0.5})"))}},
     "worlds/1.json",
     "$.rooms[0].camera.distance: expected a number from 1 to 200, got 0.5"},
    {"CameraUnknownKey",
     {{"worlds/1.json", World(Room(R"(, "camera": {"trackedObjectOffset": [0, 1, 0]})"))}},
     "worlds/1.json",
     "$.rooms[0].camera.trackedObjectOffset: expected a known key (angle, distance, "
     "targetTrackedObjectOffset, "
     "changeTime), got \"trackedObjectOffset\""},
    {"SavedSpawnerCarryingMore",
     {{"worlds/1.json",
       World(Room(
           R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2], "amount": 5, "saved": true}])"))}},
     "worlds/1.json",
     "$.rooms[0].lootSpawners[0].amount: expected 1 for a saved spawner (saved loot comes back carrying 1), "
     "got 5"},
    {"SavedSpawnerWithItsOwnSettings",
     {{"worlds/1.json",
       World(Room(R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2], "saved": true,
                      "lootSettings": {"collectMinRadius": 1}}])"))}},
     "worlds/1.json",
     "$.rooms[0].lootSpawners[0].lootSettings: expected no lootSettings for a saved spawner"},
    {"RespawnPointBesideTheFloors",
     {{"worlds/1.json",
       World(Room("")).insert(1, R"("respawnPoints": [{"position": [0, 0.3, 7], "reqRoom": 1}], )")}},
     "worlds/1.json",
     "$.respawnPoints[0].position: expected a point over a floor of the world (x and z within a floor box, y "
     "not below its top), got an array of 3 values"},
    {"RespawnPointWithoutARoom",
     {{"worlds/1.json", World(Room("")).insert(1, R"("respawnPoints": [{"position": [0, 0.3, 0]}], )")}},
     "worlds/1.json",
     "$.respawnPoints[0]: expected a key \"reqRoom\", got an object without it"},
    {"RespawnPointOfAnUnknownRoom",
     {{"worlds/1.json",
       World(Room("")).insert(
           1,
           R"("respawnPoints": [{"position": [0, 0.3, 0], "reqRoom": 1}, {"position": [0, 0.3, 0], "reqRoom": 3}], )")}},
     "worlds/1.json",
     "$.respawnPoints[1].reqRoom: expected a room of the world (1 to 1), got 3"},
    {"RespawnPointsAllInRoomsOpeningLater",
     {{"worlds/1.json", World(R"([{"floors": [{"position": [0, 0, 0], "size": [10, 0.5, 10]}]},
                 {"floors": [{"position": [0, 0, 10], "size": [10, 0.5, 10]}]}])")
                            .insert(1, R"("respawnPoints": [{"position": [0, 0.3, 10], "reqRoom": 2}], )")}},
     "worlds/1.json",
     "$.respawnPoints: expected at least one point whose reqRoom is open from the start, got only points of "
     "rooms that open later"},
    {"WorldTooWideForOneNavigationMesh",
     {{"worlds/1.json", World(R"([{"floors": [{"position": [0, 0, 0], "size": [500, 0.5, 500]}]}])")}},
     "worlds/1.json",
     "$.rooms[0].floors[0]: expected a box within one navigation mesh"},
    {"DropAreaFarOutsideEveryFloor",
     {{"worlds/1.json", World(kTwoRooms(R"([500, 0, 500])", R"([{"lootType": "Coin_1", "amount": 1}])"))}},
     "worlds/1.json",
     "$.rooms[1].dropAreas[0].position: expected a point on a floor of the world, got a point off every "
     "floor"},
    {"DropAreaUnderAWall",
     {{"worlds/1.json", World(kTwoRooms("[3, 0, 3]", R"([{"lootType": "Coin_1", "amount": 1}])",
                                        R"(, "walls": [{"position": [3, 1, 3], "size": [2, 2, 2]}])"))}},
     "worlds/1.json",
     "$.rooms[1].dropAreas[0].position: expected a point the character can walk to once room 1 is open"},
    {"RequirementTheWorldNeverLays",
     {{"worlds/1.json", World(kTwoRooms("[3, 0, 3]", R"([{"lootType": "Coin_1", "amount": 2147483647}])"))}},
     "worlds/1.json",
     "$.rooms[1].dropAreas[0].requirements[0].amount: expected at most what the world lays, drops and "
     "exchanges before this room opens (4 Coin_1 left for it), got 2147483647"},
    {"LootAlreadyPaidIntoAnEarlierRoom",
     {{"worlds/1.json", World(kPaidTwice)}},
     "worlds/1.json",
     "$.rooms[2].dropAreas[0].requirements[0].amount: expected at most what the world lays, drops and "
     "exchanges before this room opens (1 Coin_1 left for it), got 3"},
    {"OpenersInACycle",
     {{"worlds/1.json", World(kCycle)}},
     "worlds/1.json",
     "$.rooms[1].dropAreas[0].reqRoom: expected a reqRoom that can be opened before this room, got room 3, "
     "which never opens"},
    {"WallOverTheDefaultStart",
     {{"worlds/1.json", World(Room(R"(, "walls": [{"position": [0, 1, 0], "size": [2, 2, 2]}])"))}},
     "worlds/1.json",
     "$: expected free floor at the middle of the first room's floors"},
    {"WallOverTheStart",
     {{"worlds/1.json", World(Room(R"(, "walls": [{"position": [3, 1, 3], "size": [2, 2, 2]}])"))
                            .insert(1, R"("playerStart": [3, 0.25, 3], )")}},
     "worlds/1.json",
     "$.playerStart: expected a point on free floor (on a floor, not under a wall or a solid prop)"},
    {"RespawnPointUnderASolidProp",
     {{"worlds/1.json",
       World(Room(R"(, "props": [{"shape": "box", "position": [3, 0.75, 3], "size": [1, 1, 1]}])"))
           .insert(1, R"("respawnPoints": [{"position": [3, 0.25, 3], "reqRoom": 1}], )")}},
     "worlds/1.json",
     "$.respawnPoints[0].position: expected a point on free floor"},
    {"ColourAboveOne",
     {{"game.json", Game("", "[" + std::string(kCoin).replace(kCoin.find("[1, 0.8"), 2, "[2") + "]")}},
     "game.json",
     "$.loot.catalogue[0].look.colour[0]: expected a number from 0 to 1, got 2"},
    {"NoWorlds",
     {{"game.json", Game("", "[" + kCoin + "]", "[]")}},
     "game.json",
     "$.worlds: expected at least one world, got an empty array",
     {"worlds/1.json"}},
    {"ListedWorldWithoutAFile",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "2"])")}},
     "game.json",
     "$.worlds[1]: expected a world with the file "},
    {"WorldListedTwice",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "1"])")}},
     "game.json",
     "$.worlds[1]: expected a world not listed before, got \"1\""},
    {"WorldNameLeavingTheFolder",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "../game"])")}},
     "game.json",
     "$.worlds[1]: expected a world file name of letters, digits, '-' and '_', got \"../game\""},
    {"WorldFileNotListed",
     {{"worlds/2.json", World("[]", "Docks")}},
     "worlds/2.json",
     "$: expected a world listed in game.json $.worlds, got a world file that is not listed"},
    {"TwoWorldsWithOneName",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "2"])")}, {"worlds/2.json", World("[]", "Yard")}},
     "worlds/2.json",
     "$.worldName: expected a worldName no other world has, got \"Yard\" (also the worldName of "},
    {"EnemyKindWithAMisspeltType",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Smal") + "]")}},
     "game.json",
     "$.enemies.kinds[0].enemieType: expected an EnemieType name"},
    {"EnemyKindListedTwice",
     {{"game.json",
       GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + ", " + Kind("Enemie_L1_Orange_Small") + "]")}},
     "game.json",
     "$.enemies.kinds[1].enemieType: expected an EnemieType not listed earlier in $.enemies.kinds"},
    {"EnemyKindWithAnUnknownDropTable",
     {{"game.json",
       GameWithEnemies(
           "[" + Kind("Enemie_L1_Orange_Small", R"(, "enemieData": {"dropLootDatas": "strong"})") + "]")}},
     "game.json",
     "$.enemies.kinds[0].enemieData.dropLootDatas: expected the name of a drop table of $.loot.dropTables, "
     "got \"strong\""},
    {"EnemyKindWithoutHealth",
     {{"game.json",
       GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small", R"(, "enemieData": {"healthAmount": 0})") +
                       "]")}},
     "game.json",
     "$.enemies.kinds[0].enemieData.healthAmount: expected an integer from 1 to 1000000000, got 0"},
    {"EnemyKindWithAnUnknownBuild",
     {{"game.json",
       GameWithEnemies(
           R"([{"enemieType": "Enemie_L1_Orange_Small", "look": {"build": "huge", "colour": [1, 1, 1]}}])")}},
     "game.json",
     "$.enemies.kinds[0].look.build: expected a build (small, large, armoured, boss), got \"huge\""},
    {"SpawnerOfAKindGameJsonLacks",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + "]")},
      {"worlds/1.json", World(Room(Spawner("Enemie_L1_Green_Small")))}},
     "worlds/1.json",
     "$.rooms[0].enemieRoomSpawner.enemySpawnDatas[0].enemieType: expected an enemy kind listed in "
     "$.enemies.kinds of game.json"},
    {"SpawnPointOffTheRoomsFloor",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + "]")},
      {"worlds/1.json", World(Room(Spawner("Enemie_L1_Orange_Small", "[30, 0.25, 1]")))}},
     "worlds/1.json",
     "$.rooms[0].enemieRoomSpawner.enemieSpawners[0].position: expected a point over a floor of the same "
     "room"},
    {"RespawnGateWiderThanTheSpawnPoints",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + "]")},
      {"worlds/1.json",
       World(Room(Spawner("Enemie_L1_Orange_Small", "[1, 0.25, 1]", R"(, "reqCountToRespawn": 2)")))}},
     "worlds/1.json",
     "$.rooms[0].enemieRoomSpawner.reqCountToRespawn: expected at most the number of enemieSpawners (1), got "
     "2"},
    {"SpawnerWithoutSpawnPointsOrRespawnGate",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + "]")},
      {"worlds/1.json",
       World(Room(
           R"(, "enemieRoomSpawner": {"enemySpawnDatas": [{"enemieType": "Enemie_L1_Orange_Small", "maxCount": 2, "respawnDelay": 5}], "enemieSpawners": []})"))}},
     "worlds/1.json",
     "$.rooms[0].enemieRoomSpawner.enemieSpawners: expected at least one spawn point"},
    {"SpawnDataWithoutAKind",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Orange_Small") + "]")},
      {"worlds/1.json",
       World(Room(
           R"(, "enemieRoomSpawner": {"enemySpawnDatas": [{"maxCount": 2, "respawnDelay": 5}], "enemieSpawners": [{"position": [1, 0.25, 1], "from": [1, 3, 8]}]})"))}},
     "worlds/1.json",
     "$.rooms[0].enemieRoomSpawner.enemySpawnDatas[0]: expected a key \"enemieType\", got an object without "
     "it"},
    {"BossWithoutAKey",
     {{"game.json", GameWithEnemies("[" + Kind("Enemie_L1_Yellow_Boss") + "]")},
      {"worlds/1.json",
       World(Room(
           R"(, "boosRoomSpawner": {"enemieType": "Enemie_L1_Yellow_Boss", "enemieSpawner": {"position": [0, 0.25, 0], "from": [0, 3, 8]}})"))}},
     "worlds/1.json",
     "$.rooms[0].boosRoomSpawner: expected a key \"key\", got an object without it"},
    {"ChestDroppingAnUnknownTable",
     {{"worlds/1.json", World(Room(R"(, "chests": [{"position": [1, 0.25, 1], "dropTable": "strong"}])"))}},
     "worlds/1.json",
     "$.rooms[0].chests[0].dropTable: expected the name of a drop table of game.json ($.loot.dropTables), "
     "got "
     "\"strong\""},
    {"ChestOffItsRoomsFloor",
     {{"worlds/1.json", World(Room(R"(, "chests": [{"position": [30, 0, 1], "dropTable": "weak"}])"))}},
     "worlds/1.json",
     "$.rooms[0].chests[0].position: expected a point over a floor of this room, got an array of 3 values"},
    {"ExchangerForNothing",
     {{"worlds/1.json",
       World(Room(R"(, "exchangers": [{"position": [1, 0, 1], "sourceLootType": "Coin_1", "souceValuel": 0,
                     "resultLootType": "Coin_1", "resultValuel": 1}])"))}},
     "worlds/1.json",
     "$.rooms[0].exchangers[0].souceValuel: expected an integer from 1 to 2147483647, got 0"},
    {"LineExchangerWithoutSteps",
     {{"worlds/1.json", World(Room(R"(, "lineExchangers": [{"start": [1, 0, 1], "steps": [],
                     "gain": {"lootType": "Coin_1", "amount": 1}}])"))}},
     "worlds/1.json",
     "$.rooms[0].lineExchangers[0].steps: expected at least one step, got an empty array"},
    {"QuestNamingNoQuest",
     {{"worlds/1.json",
       R"({"worldName": "Yard", "quests": [{"key": "a", "reqQuests": ["b"]}], "rooms": )" + Room("") + "}"}},
     "worlds/1.json",
     "$.quests[0].reqQuests[0]: expected the key of a quest of this world ($.quests), got \"b\""},
    {"QuestRequiringItself",
     {{"worlds/1.json",
       R"({"worldName": "Yard", "quests": [{"key": "a", "reqQuests": ["a"]}], "rooms": )" + Room("") + "}"}},
     "worlds/1.json",
     "$.quests[0].reqQuests[0]: expected another quest than the quest itself, got \"a\""},
    {"TwoQuestsWithOneKey",
     {{"worlds/1.json",
       R"({"worldName": "Yard", "quests": [{"key": "a"}, {"key": "a"}], "rooms": )" + Room("") + "}"}},
     "worlds/1.json",
     "$.quests[1].key: expected a key no other quest has, got \"a\""},
    {"RoomCompletingNoQuest",
     {{"worlds/1.json", World(Room(R"(, "completesQuest": "a")"))}},
     "worlds/1.json",
     "$.rooms[0].completesQuest: expected the key of a quest of this world ($.quests), got \"a\""},
    {"QuestKeyOfAnotherWorld",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "2"])")},
      {"worlds/1.json", R"({"worldName": "Yard", "quests": [{"key": "a"}], "rooms": )" + Room("") + "}"},
      {"worlds/2.json", R"({"worldName": "Docks", "quests": [{"key": "a"}], "rooms": )" + Room("") + "}"}},
     "worlds/2.json",
     "$.quests[0].key: expected a key no quest of another world has, got \"a\" (also a quest of "},
    {"LaterQuestKeyOfAnotherWorld",
     {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "2"])")},
      {"worlds/1.json", R"({"worldName": "Yard", "quests": [{"key": "a"}], "rooms": )" + Room("") + "}"},
      {"worlds/2.json",
       R"({"worldName": "Docks", "quests": [{"key": "b"}, {"key": "a"}], "rooms": )" + Room("") + "}"}},
     "worlds/2.json",
     "$.quests[1].key: expected a key no quest of another world has, got \"a\" (also a quest of "},
    {"UnknownWeaponKind",
     {{"game.json", GameWithWeapons("[" + WeaponLevel() + "]", "Pistol")}},
     "game.json",
     "$.weapons[0].weaponType: expected a WeaponType name (Gun, MicroSMG, ARiffle, Shotgun), got \"Pistol\""},
    {"UnknownBulletKind",
     {{"game.json", GameWithWeapons("[" + WeaponLevel(R"(, "bulletType": "Laser_1")") + "]")}},
     "game.json",
     "$.weapons[0].weaponLevelDatas[0].bulletType: expected a BulletType name (Gun_Bullet_1, "},
    {"LevelFiringABulletKindNotInTheTable",
     {{"game.json", GameWithWeapons("[" + WeaponLevel(R"(, "bulletType": "ARifle_Bullet_1")") + "]")}},
     "game.json",
     "$.weapons[0].weaponLevelDatas[0].bulletType: expected a BulletType listed in the bullets table"},
    {"LevelWithoutBullets",
     {{"game.json", GameWithWeapons("[" + WeaponLevel(R"(, "shotsCount": 0)") + "]")}},
     "game.json",
     "$.weapons[0].weaponLevelDatas[0].shotsCount: expected an integer from 1 to 100, got 0"},
    {"NegativeShotInterval",
     {{"game.json", GameWithWeapons("[" + WeaponLevel(R"(, "shootDelay": -0.2)") + "]")}},
     "game.json",
     "$.weapons[0].weaponLevelDatas[0].shootDelay: expected a number from 0.01 to 60, got -0.2"},
    {"WeaponKindWithoutLevels",
     {{"game.json", GameWithWeapons("[]")}},
     "game.json",
     "$.weapons[0].weaponLevelDatas: expected at least one level, got an empty array"},
    {"WeaponKindsOutOfOrder",
     {{"game.json", GameWithWeapons("[" + WeaponLevel() + "]", "MicroSMG")}},
     "game.json",
     "$.weapons[0].weaponType: expected the kind Gun (one entry per WeaponType, in the order Gun, "
     "MicroSMG, "},
    {"GunNotOwnedByDefault",
     {{"game.json", GameWithWeapons("[" + WeaponLevel() + "]", "Gun", 0)}},
     "game.json",
     "$.weapons[0].weaponLevel: expected a level from 1 to 1 (Gun is selected when nothing is saved), got 0"},
    {"DefaultLevelPastTheLast",
     {{"game.json", GameWithWeapons("[" + WeaponLevel() + "]", "Gun", 2)}},
     "game.json",
     "$.weapons[0].weaponLevel: expected a level from 1 to 1 (Gun is selected when nothing is saved), got 2"},
    {"BulletKindListedTwice",
     {{"game.json",
       GameWithWeapons("[" + WeaponLevel() + "]", "Gun", 1, "[" + kBullet + ", " + kBullet + "]")}},
     "game.json",
     "$.bullets[1].bulletType: expected a BulletType not listed earlier in the bullets table"},
    {"UnknownShotSound",
     {{"game.json",
       GameWithWeapons("[" + WeaponLevel() + "]", "Gun", 1,
                       R"([{"bulletType": "Gun_Bullet_1", "speed": 20, "lifeTime": 1, "radius": 0.1,
                                         "colour": [1, 1, 0], "size": [0.1, 0.1, 0.3], "impactColour": [1, 0.5, 0],
                                         "shootSound": "bang"}])")}},
     "game.json",
     "$.bullets[0].shootSound: expected a sound clip name"},
    {"UpgradeKindTwice",
     {{"game.json", GameWithShops(R"("upgrades": [)" + Upgrade("Gun", "a", "[1]") + ", " +
                                  Upgrade("Gun", "b", "[1]") + "]")}},
     "game.json",
     "$.upgrades[1].weaponType: expected a WeaponType not listed earlier in the upgrades"},
    {"UpgradeKeyTwice",
     {{"game.json", GameWithShops(R"("upgrades": [)" + Upgrade("Gun", "a", "[1]") + ", " +
                                  Upgrade("Shotgun", "a", "[1]") + "]")}},
     "game.json",
     "$.upgrades[1].key: expected a key no other upgrade saves under"},
    {"UpgradePricedPastTheLastLevel",
     {{"game.json", GameWithShops(R"("upgrades": [)" + Upgrade("Gun", "a", "[1, 2]") + "]")}},
     "game.json",
     "$.upgrades[0].prices: expected at most 1 prices (the levels of Gun)"},
    {"UpgradeWithoutPrices",
     {{"game.json", GameWithShops(R"("upgrades": [)" + Upgrade("Gun", "a", "[]") + "]")}},
     "game.json",
     "$.upgrades[0].prices: expected at least one price"},
    {"UpgradeNegativePrice",
     {{"game.json", GameWithShops(R"("upgrades": [)" + Upgrade("Gun", "a", "[-5]") + "]")}},
     "game.json",
     "$.upgrades[0].prices[0]: expected an integer from 0 to 2147483647, got -5"},
    {"HatOfUnknownStyle",
     {{"game.json",
       GameWithShops(R"("hats": [{"style": "fez", "colour": [1, 0, 0], "plusHPValue": 5, "price": 10}])")}},
     "game.json",
     "$.hats[0].style: expected a hat style (cap, topHat, crown, partyHat, beanie, horns), got \"fez\""},
    {"WeaponShopOffTheFloors",
     {{"worlds/1.json", WorldWithShops(R"("weaponShop": [40, 0, 40])")}},
     "worlds/1.json",
     "$.weaponShop: expected a point over a floor of the world"},
    {"LimitOfAKindTwice",
     {{"worlds/1.json", WorldWithShops(R"("upgradeLimits": [{"weaponType": "Gun", "maxLvl": 2},
                                                            {"weaponType": "Gun", "maxLvl": 3}])")}},
     "worlds/1.json",
     "$.upgradeLimits[1].weaponType: expected a WeaponType not limited earlier in this world"},
    {"NegativeLimit",
     {{"worlds/1.json", WorldWithShops(R"("upgradeLimits": [{"weaponType": "Gun", "maxLvl": -1}])")}},
     "worlds/1.json",
     "$.upgradeLimits[0].maxLvl: expected an integer from 0 to 2147483647, got -1"},
};

// The name of a row becomes part of the test's name, so names have to be unique and consist of
// letters and digits, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Cases, ContentRejects, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// The world needs a mistake of its own here, or nothing would show that it was read after
// game.json failed.
TEST(ContentLoader, MissingGameFileIsReportedAndTheWorldsAreStillChecked) {
    TempDir dir;
    const ContentLoadResult result =
        LoadFolder(dir, {{"worlds/1.json", World(R"([{"floors": 3}])")}}, {"game.json"});
    // Comparing the whole list also shows what is not said: without a game.json there is no world
    // list, and yet worlds/1.json is not reported as unlisted.
    EXPECT_EQ(
        result.errors,
        (std::vector<std::string>{
            (dir.path() / "game.json").string() + ": $: expected a readable JSON file, got no such file",
            (dir.path() / "worlds/1.json").string() + ": $.rooms[0].floors: expected an array, got 3"}));
}

TEST(ContentLoader, ReportsEveryProblemOfEveryFileAtOnce) {
    TempDir dir;
    // Three mistakes in game.json: Saw_1 is a real loot type but not in the catalogue, which holds
    // the coin alone, 1 is not a bool, and "extra" is no key of "loot". The first two sit in the
    // same row, so checking has to go on after the first of them.
    const std::string game = Game(Table(Row(", \"saveDroped\": 1", "Saw_1")) + ", \"extra\": {}");
    const std::string world =
        World(R"([{"walls": [{"position": [0, 0, "x"], "size": [0, 1, 1]}], "shops": []}])");
    const ContentLoadResult result = LoadFolder(dir, {{"game.json", game}, {"worlds/1.json", world}});
    const std::string gameFile = (dir.path() / "game.json").string() + ": ";
    const std::string worldFile = (dir.path() / "worlds/1.json").string() + ": ";
    // The order counts as well, since vectors are compared element by element: game.json comes
    // before the world, and an unknown key comes after the problems found inside the known members
    // of its object. The "x" at index 2 and the 0 at index 0 are reported for their own elements,
    // not for the array as a whole. The world has no floor either, but playability is left aside
    // once a file has other problems.
    EXPECT_EQ(
        result.errors,
        (std::vector<std::string>{
            gameFile + "$.loot.dropTables.weak[0].lootType: expected a loot kind listed in the catalogue of "
                       "game.json ($.loot.catalogue), got \"Saw_1\"",
            gameFile + "$.loot.dropTables.weak[0].saveDroped: expected true or false, got 1",
            gameFile + "$.loot.extra: expected a known key (bagKey, catalogue, dropLootSettings, dropTables, "
                       "lootDropController, generalLootDropController), got \"extra\"",
            worldFile +
                "$.rooms[0].walls[0].position[2]: expected a number from -3.40282e+38 to 3.40282e+38, "
                "got \"x\"",
            worldFile + "$.rooms[0].walls[0].size[0]: expected a number from 0.01 to 3.40282e+38, got 0",
            worldFile + "$.rooms[0].shops: expected a known key (floors, walls, lootSpawners, floorColour, "
                        "isOpenOnStart, isSafeRoom, dropAreas, fences, props, doors, turrets, camera, "
                        "enemieRoomSpawner, boosRoomSpawner, chests, exchangers, lineExchangers, "
                        "completesQuest), got \"shops\"",
        }));
}

// The worlds are read side by side, yet their problems come in list order, each world's with the checks
// across worlds in their place, and a world's playability only when it has no other problem.
TEST(ContentLoader, ProblemsOfSeveralWorldsComeInListOrder) {
    TempDir dir;
    // Valid in form but not playable: room 2 is closed at the start and has no drop area that
    // could open it. Worlds 2 and 3 share this text to show when that is reported.
    const std::string closedRoom = R"([{"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}]},
        {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}], "isOpenOnStart": false}])";
    // The list has a name with a space as its second entry, and worlds/4.json is in the folder
    // without being listed. World gives worlds 2 and 3 the same default name, "Yard", which is a
    // problem found only by comparing worlds.
    const ContentLoadResult result =
        LoadFolder(dir, {{"game.json", Game("", "[" + kCoin + "]", R"(["1", "bad name", "2", "3"])")},
                         {"worlds/1.json", World(R"([{"floors": 3}])", "First")},
                         {"worlds/2.json", World(closedRoom)},
                         {"worlds/3.json", World(closedRoom)},
                         {"worlds/4.json", World(Room(""), "Fourth")}});
    const auto file = [&](const std::string& name) { return (dir.path() / name).string() + ": "; };
    // The bad list entry belongs to game.json, yet its message stands second, at its place in the
    // list between worlds 1 and 2. World 2 has no other problem, so its closed room is reported.
    // World 3 has the same closed room, but its repeated name comes first and suppresses that
    // message; the later of the two worlds is the one blamed for the name. The unlisted file has
    // no place in the list and so comes last.
    EXPECT_EQ(
        result.errors,
        (std::vector<std::string>{
            file("worlds/1.json") + "$.rooms[0].floors: expected an array, got 3",
            file("game.json") +
                "$.worlds[1]: expected a world file name of letters, digits, '-' and '_', got \"bad name\"",
            file("worlds/2.json") +
                "$.rooms[1]: expected a room open from the start or with a drop area that opens it, got a "
                "closed room without drop areas, which never opens",
            file("worlds/3.json") +
                "$.worldName: expected a worldName no other world has, got \"Yard\" (also "
                "the worldName of " +
                (dir.path() / "worlds/2.json").string() + ")",
            file("worlds/4.json") +
                "$: expected a world listed in game.json $.worlds, got a world file that is not listed",
        }))
        << Joined(result.errors);
}

TEST(ContentLoader, ValidFolderGivesItsRecords) {
    TempDir dir;
    const ContentLoadResult result = LoadFolder(dir, {});
    // Stops the test if loading failed, since the next line dereferences the content; the messages
    // are printed as the reason.
    ASSERT_TRUE(result.content) << Joined(result.errors);
    const ContentPackage& content = *result.content;
    ASSERT_EQ(content.game.loot.catalogue.size(), 1u);
    const LootKindContent& coin = content.game.loot.catalogue[0];
    EXPECT_EQ(coin.lootType, LootData::LootType::Coin_1);
    EXPECT_EQ(coin.look.shape, ShapeKind::Cylinder);
    EXPECT_EQ(coin.look.scale, glm::vec3(0.4f, 0.1f, 0.4f));
    EXPECT_EQ(coin.lootSettings.collectMinRadius, 2.0f);
    // Not given in kCoin, whose lootSettings sets collectMinRadius alone, so this is the default
    // and shows that a partial settings object is accepted.
    EXPECT_FALSE(coin.lootSettings.isQuestLoot);
    const DropLootData& row = content.game.loot.dropTables.at("weak").at(0);
    EXPECT_EQ(row.dropChance, 50.0f);
    EXPECT_EQ(row.amountRange.maxVal, 3);
    // Row leaves saveDroped out, and an absent flag reads as false.
    EXPECT_FALSE(row.saveDroped);
    EXPECT_EQ(content.game.loot.dropLootSettings.dropTimeRange.minVal, 0.5f);
    ASSERT_EQ(content.worlds.size(), 1u);
    EXPECT_EQ(content.worlds[0].worldName, "Yard");
    const LootSpawnerContent& spawner = content.worlds[0].rooms.at(0).lootSpawners.at(0);
    EXPECT_EQ(spawner.position, glm::vec3(1, 0, 2));
    // The spawner in kValid gives a type and a position and nothing more. Its amount defaults to
    // 1, randomY to true, and its own loot settings stay unset, which the record keeps apart from
    // settings that are present with default values.
    EXPECT_EQ(spawner.amount, 1);
    EXPECT_TRUE(spawner.randomY);
    EXPECT_FALSE(spawner.lootSettings);
}

TEST(ContentLoader, FurnitureDoorsFramingsAndRespawnPointsAreReadWithTheirDefaults) {
    TempDir dir;
    // Some entries give the bare minimum and others set more, so one load shows both the defaults
    // and the values that override them. The moving box is marked as not solid, as "move" is
    // refused on a solid prop, and the saved spawner gives no amount, as 1 is the one amount
    // allowed for it.
    const std::string world =
        World(Room(R"(, "props": [{"shape": "cylinder", "position": [1, 0.5, 1], "size": [1, 1, 1]},
                                 {"shape": "box", "position": [2, 0.1, 2], "size": [2, 0.2, 1], "rotationY": 45,
                                  "colour": [0.5, 0.5, 0.5], "solid": false,
                                  "behaviours": [{"kind": "bob", "amplitude": [0, 0.2, 0]},
                                                 {"kind": "move", "offset": [2, 0, 0], "delay": 0.5}]}],
                      "doors": [{"position": [-1, 0, 5]}],
                      "camera": {"distance": 20},
                      "lootSpawners": [{"lootType": "Coin_1", "position": [1, 0, 2], "saved": true}])"))
            .insert(1, R"("respawnPoints": [{"position": [0, 0.25, 0], "reqRoom": 1}], )");
    const ContentLoadResult result = LoadFolder(dir, {{"worlds/1.json", world}});
    ASSERT_TRUE(result.content) << Joined(result.errors);
    const WorldContent& read = result.content->worlds.at(0);
    const RoomContent& room = read.rooms.at(0);
    ASSERT_EQ(room.props.size(), 2u);
    EXPECT_EQ(room.props[0].shape, ShapeKind::Cylinder);
    EXPECT_TRUE(room.props[0].solid);
    EXPECT_EQ(room.props[0].rotationY, 0.0f);
    // No colour given is kept as an empty value rather than replaced by some default colour, so
    // later code can tell the two cases apart.
    EXPECT_FALSE(room.props[0].colour);
    EXPECT_FALSE(room.props[1].solid);
    EXPECT_EQ(room.props[1].rotationY, 45.0f);
    EXPECT_EQ(room.props[1].colour, glm::vec3(0.5f));
    ASSERT_EQ(room.props[1].behaviours.size(), 2u);
    EXPECT_EQ(room.props[1].behaviours[0].kind, PropBehaviourContent::Kind::Bob);
    // The JSON key depends on the kind, "amplitude" for bob and "offset" for move, but the bob's
    // value ends up in the general field `vector`. Code that reads it has to look at the kind
    // first.
    EXPECT_EQ(room.props[1].behaviours[0].vector, glm::vec3(0, 0.2f, 0));
    // Compared with a default-constructed record instead of a number, so changing the default in
    // one place does not break this test.
    EXPECT_EQ(room.props[1].behaviours[0].speed, PropBehaviourContent{}.speed);
    EXPECT_EQ(room.props[1].behaviours[1].kind, PropBehaviourContent::Kind::Move);
    EXPECT_EQ(room.props[1].behaviours[1].time, 1.0f);
    EXPECT_EQ(room.props[1].behaviours[1].delay, 0.5f);
    ASSERT_EQ(room.doors.size(), 1u);
    const DoorContent defaultDoor;
    EXPECT_EQ(room.doors[0].position, glm::vec3(-1, 0, 5));
    EXPECT_EQ(room.doors[0].size, defaultDoor.size);
    EXPECT_EQ(room.doors[0].openRotAngles, glm::vec3(0, 90, 0));
    EXPECT_EQ(room.camera.distance, 20.0f);
    // The room's camera object gives a distance only. The angle is filled in from the player's
    // standard framing, so a room can override one value and keep the rest.
    EXPECT_EQ(room.camera.angle, PlayerBuilder::Framing().angle);
    EXPECT_TRUE(room.lootSpawners.at(0).saved);
    ASSERT_EQ(read.respawnPoints.size(), 1u);
    EXPECT_EQ(read.respawnPoints[0].reqRoom, 1);
}

TEST(ContentLoader, RoomsKeepTheirFloorColourAndTheStartDefaultsToTheFirstRoomsMiddle) {
    TempDir dir;
    // The first floor spans x from -2 to 2 with its top at y = -0.25 + 0.25 = 0, the second x from
    // 2 to 6 with its top at 0.25 + 0.25 = 0.5. Room 2 has no floors at all, which is accepted.
    const std::string rooms = R"([{"floors": [{"position": [0, -0.25, 0], "size": [4, 0.5, 4]},
                                              {"position": [4, 0.25, 0], "size": [4, 0.5, 4]}]},
                                  {"floorColour": [0.2, 0.4, 0.6], "isOpenOnStart": true}])";
    const ContentLoadResult result = LoadFolder(dir, {{"worlds/1.json", World(rooms)}});
    ASSERT_TRUE(result.content) << Joined(result.errors);
    const WorldContent& world = result.content->worlds.at(0);
    EXPECT_FALSE(world.rooms[0].floorColour);
    EXPECT_EQ(world.rooms[1].floorColour, glm::vec3(0.2f, 0.4f, 0.6f));
    // Together the floors reach from x = -2 to x = 6, so the middle is at 2, and z from -2 to 2
    // gives 0. The height is that of the higher top, 0.5, not an average of the two. The colour
    // and floors of room 2 play no part in it.
    EXPECT_EQ(world.playerStart, glm::vec3(2.0f, 0.5f, 0.0f)) << "the middle of both floors, on the top";
}

TEST(ContentLoader, GivenPlayerStartOnAnyRoomsFloorIsKept) {
    TempDir dir;
    // The floor of room 2 spans z from 6 to 10 and x from -2 to 2, so (1, 0.5, 9) lies over it.
    // The point is half a unit above the top at y = 0 and is kept there, not lowered onto the
    // floor. The gap between the two floors does not matter to this check.
    const std::string rooms = R"([{"floors": [{"position": [0, -0.25, 0], "size": [4, 0.5, 4]}]},
                                  {"floors": [{"position": [0, -0.25, 8], "size": [4, 0.5, 4]}], "isOpenOnStart": true}])";
    const ContentLoadResult result =
        LoadFolder(dir, {{"worlds/1.json", World(rooms).insert(1, R"("playerStart": [1, 0.5, 9], )")}});
    ASSERT_TRUE(result.content) << Joined(result.errors);
    EXPECT_EQ(result.content->worlds.at(0).playerStart, glm::vec3(1.0f, 0.5f, 9.0f));
}

TEST(ContentLoader, WorldsComeInTheOrderOfTheList) {
    TempDir dir;
    const ContentLoadResult result =
        LoadFolder(dir, {{"game.json", Game("", "[" + kCoin + "]", R"(["b", "1", "a"])")},
                         {"worlds/a.json", World("[]", "Alpha")},
                         {"worlds/b.json", World("[]", "Beta")}});
    ASSERT_TRUE(result.content) << Joined(result.errors);
    std::vector<std::string> names;
    for (const WorldContent& world : result.content->worlds)
        names.push_back(world.worldName);
    EXPECT_EQ(names, (std::vector<std::string>{"Beta", "Yard", "Alpha"}));
}

TEST(ContentLoader, EmbeddedDefaultContentLoadsCleanly) {
    const ContentLoadResult result = ContentLoader::Load(ContentSource::Embedded());
    // The embedded files go through the same checks as a folder, so a mistake in the shipped
    // content shows up here with its message.
    ASSERT_TRUE(result.content) << Joined(result.errors);
    const ContentPackage& content = *result.content;
    // Every loot kind has a look and an icon, listed in value order.
    ASSERT_EQ(content.game.loot.catalogue.size(), static_cast<size_t>(LootData::kLootTypeCount));
    // The position in the catalogue has to equal the numeric value of the type. As the sizes were
    // found equal above, this also rules out gaps and repeated kinds.
    for (int32_t value = 0; value < LootData::kLootTypeCount; ++value)
        EXPECT_EQ(content.game.loot.catalogue[static_cast<size_t>(value)].lootType,
                  static_cast<LootData::LootType>(value));
    EXPECT_FALSE(content.game.loot.bagKey.empty());
    EXPECT_FALSE(content.worlds.empty());
    for (const WorldContent& world : content.worlds)
        EXPECT_FALSE(world.rooms.empty()) << world.worldName;
    // Compares addresses, not contents: two calls have to give the same package.
    EXPECT_EQ(ContentLoader::Embedded().get(), ContentLoader::Embedded().get()) << "loaded once";
}

// What each kind adds up to: laid by the spawners of a world or made by its exchangers and line
// exchangers (as often as their limits allow; without one, as often as wanted), or asked for by the
// costliest opener of each of its rooms (only one opener of a room is ever paid).
std::map<LootData::LootType, int64_t> Supply(const WorldContent& world) {
    // Stands for "no limit" with a number far above what a room would ask for, so that the sums
    // can be compared like any others.
    constexpr int64_t kAsOftenAsWanted = 1'000'000;
    std::map<LootData::LootType, int64_t> supply;
    for (const RoomContent& room : world.rooms) {
        for (const LootSpawnerContent& spawner : room.lootSpawners)
            supply[spawner.lootType] += spawner.amount;
        // Adds what the exchanger gives over its whole use: 5 per exchange with a limit of 3
        // counts as 15. What the exchanges cost in other loot is not taken off, so the supply is
        // an upper bound and a test passing on it does not prove that a world can be finished.
        for (const ExchangerContent& exchanger : room.exchangers)
            supply[exchanger.resultLootType] +=
                exchanger.resultValuel * exchanger.limitAmount.value_or(kAsOftenAsWanted);
        for (const LineExchangerContent& line : room.lineExchangers)
            supply[line.gain.lootType] += line.gain.amount * line.limitAmount.value_or(kAsOftenAsWanted);
    }
    return supply;
}

// Within a room the highest amount of a kind over its drop areas counts, and the rooms are then
// added up. Two areas asking for 3 and 5 coins make 5, not 8. The maximum is taken kind by kind,
// so if one area asks for 5 coins and the other for 4 bricks, the room counts with both; the
// result can exceed what a single opener costs, but not fall below it.
std::map<LootData::LootType, int64_t> Demand(const WorldContent& world) {
    std::map<LootData::LootType, int64_t> demand;
    for (const RoomContent& room : world.rooms) {
        std::map<LootData::LootType, int64_t> costliest;
        for (const DropAreaContent& area : room.dropAreas) {
            // operator[] starts a new kind at 0, so its first requirement becomes the maximum. The
            // type is spelt out for std::max because both arguments have to be of one type.
            for (const LootRequirementContent& requirement : area.requirements)
                costliest[requirement.lootType] =
                    std::max<int64_t>(costliest[requirement.lootType], requirement.amount);
        }
        for (const auto& [kind, amount] : costliest)
            demand[kind] += amount;
    }
    return demand;
}

// A steady gun, a fast small gun, a rifle and a shotgun's cone, each firing a bullet kind of the table.
TEST(ContentLoader, EmbeddedWeaponsAreFourKindsOfAtLeastThreeLevels) {
    // The reference holds no share in the package, so it relies on the loader keeping the embedded
    // content for as long as the test runs.
    const ContentPackage& content = *ContentLoader::Embedded();
    const CombatContent& combat = content.game.combat;
    ASSERT_EQ(combat.weapons.size(), 4u);
    for (const WeaponKindContent& kind : combat.weapons)
        EXPECT_GE(kind.weaponLevelDatas.size(), 3u) << WeaponData::WeaponTypeName(kind.weaponType);
    // Uses the numeric value of the type as an index, which holds because the loader insists on
    // one entry per type in that order. Changing the order of the types or of the table would make
    // this pick another weapon.
    const auto first = [&](WeaponType type) {
        return combat.weapons[static_cast<size_t>(type)].weaponLevelDatas[0];
    };
    // A shorter delay means faster fire, and a smaller largest angle in the next check means a
    // tighter spread. The figures themselves are left free, so the weapons can be tuned as long as
    // their relation stays.
    EXPECT_LT(first(WeaponType::MicroSMG).shootDelay, first(WeaponType::Gun).shootDelay);
    EXPECT_LT(first(WeaponType::ARiffle).angleRange.maxVal, first(WeaponType::MicroSMG).angleRange.maxVal);
    // A cone needs more than one bullet per shot, and a smallest angle above 0 keeps them from all
    // flying straight ahead.
    EXPECT_GT(first(WeaponType::Shotgun).shotsCount, 1);
    EXPECT_GT(first(WeaponType::Shotgun).angleRange.minVal, 0.0f);
    EXPECT_EQ(combat.weapons[0].weaponLevel, 1) << "Gun is owned from the start";
}

TEST(ContentLoader, EachEmbeddedWorldLaysAtLeastWhatItsRoomsAskFor) {
    for (const WorldContent& world : ContentLoader::Embedded()->worlds) {
        const auto supply = Supply(world);
        // Iterates over what is asked for, not over what is laid, so loot that no room wants is
        // ignored and a world without requirements passes. A kind that is asked for but not laid
        // at all has no entry in the supply and counts as 0, which fails the comparison.
        for (const auto& [kind, amount] : Demand(world)) {
            const auto laid = supply.find(kind);
            EXPECT_GE(laid == supply.end() ? 0 : laid->second, amount)
                << world.worldName << ": " << LootData::LootTypeName(kind);
        }
        // Both are optional for the loader, as the valid folder above has neither, but the
        // embedded worlds have to provide them.
        EXPECT_TRUE(world.finish) << world.worldName;
        EXPECT_FALSE(world.respawnPoints.empty()) << world.worldName;
    }
}

TEST(ContentLoader, EmbeddedMessagesNameTheContentFolder) {
    // Embedded files have no path on disk, so their messages use this prefix where a folder's
    // messages show the real directory.
    EXPECT_EQ(ContentSource::Embedded().DisplayName("worlds/1.json"), "content/worlds/1.json");
}

TEST(ContentProgram, BrokenFolderExitsWithTwoAndPrintsEveryMessage) {
    TempDir dir;
    // Two separate mistakes, so that a program which stops after the first message is caught.
    const std::string game = Game(Table(Row("", "Saw_1")) + ", \"colr\": 1");
    // Loads the same folder in this process first: the messages it returns serve as the expected
    // output of the program, so their wording is not repeated here. The size check keeps the loop
    // at the end from passing on an empty list.
    const ContentLoadResult result = LoadFolder(dir, {{"game.json", game}});
    ASSERT_EQ(result.errors.size(), 2u) << Joined(result.errors);

    // One frame without a window, and a store in memory, so that a program which wrongly accepted
    // the folder would still end soon and leave no save file behind.
    ProgramResult run =
        RunProgram({"--headless", "--frames", "1", "--save", ":memory:", "--content", dir.path().string()});
    EXPECT_EQ(run.exitStatus, 2);
    // The newline is part of the search, so a message has to end its line and may not be cut short
    // or run into other text.
    for (const std::string& error : result.errors)
        EXPECT_NE(run.err.find(error + "\n"), std::string::npos) << run.err;
}

TEST(ContentProgram, ValidFolderPlays) {
    TempDir dir;
    const ContentLoadResult result = LoadFolder(dir, {});
    ASSERT_TRUE(result.content) << Joined(result.errors);
    // The folder still exists at this point, because `dir` lives until the end of the test. Exit
    // status 0 after two frames shows that the content can be built into a scene and run, not just
    // read.
    ProgramResult run =
        RunProgram({"--headless", "--frames", "2", "--save", ":memory:", "--content", dir.path().string()});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
}

TEST(ContentProgram, MissingFolderExitsWithTwo) {
    TempDir dir;
    // A path inside the temporary directory that was not created, which makes sure that it does
    // not exist on the machine running the test.
    const std::string missing = (dir.path() / "nowhere").string();
    ProgramResult run =
        RunProgram({"--headless", "--frames", "1", "--save", ":memory:", "--content", missing});
    EXPECT_EQ(run.exitStatus, 2);
    // A missing folder is reported in the same words as a missing game.json, at the path where
    // that file would have been.
    EXPECT_NE(run.err.find(missing + "/game.json: $: expected a readable JSON file, got no such file"),
              std::string::npos)
        << run.err;
}

}  // namespace
