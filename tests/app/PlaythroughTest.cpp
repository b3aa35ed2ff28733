#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "platform/time/RoundTripDate.h"
#include "scene/ChestSceneBuilder.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// The saved keys of a store, as `store dump` lists them: key -> value.
using Store = std::map<std::string, std::string>;

Store Dump(const std::string& save) {
    ProgramResult dump = RunProgram({"store", "dump", "--save", save});
    EXPECT_EQ(dump.exitStatus, 0) << dump.err;
    Store keys;
    std::istringstream lines(dump.out);
    for (std::string line; std::getline(lines, line);) {
        const size_t keyEnd = line.find('\t');
        const size_t typeEnd = line.find('\t', keyEnd + 1);
        if (keyEnd != std::string::npos && typeEnd != std::string::npos)
            keys[line.substr(0, keyEnd)] = line.substr(typeEnd + 1);
    }
    return keys;
}

void Play(const std::string& save, int seconds) {
    ProgramResult run =
        RunProgram({"--headless", "--autoplay", "--seconds", std::to_string(seconds), "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
}

const WorldContent& World(size_t index) {
    return ContentLoader::Embedded()->worlds.at(index);
}

std::string RoomOpenKey(const WorldContent& world, size_t roomNumber) {
    return world.worldName + "_Room_" + std::to_string(roomNumber) + "_isOpen";
}

// A saved count, 0 when the key is missing.
int SavedCount(Store& store, const std::string& key) {
    return store.contains(key) ? std::stoi(store[key]) : 0;
}

// What the first world's economy leaves saved: its chests' clock, list and timer, the counts of its
// exchangers and line exchangers, and its quests, every one of them complete.
void ExpectEconomySaved(Store& store, const WorldContent& world) {
    EXPECT_TRUE(RoundTripDate::Parse(store[ChestSceneBuilder::ClockKey(world.worldName)]));
    EXPECT_TRUE(store.contains("SavedChests " + world.worldName));
    EXPECT_TRUE(store.contains("ChestsTimer " + world.worldName));
    for (size_t room = 1; room <= world.rooms.size(); ++room) {
        const std::string roomName = world.worldName + "_Room_" + std::to_string(room);
        if (!world.rooms[room - 1].exchangers.empty() && world.rooms[room - 1].exchangers.front().limitAmount)
            EXPECT_GE(SavedCount(store, roomName + "_exchanger_0_limit"), 1) << roomName;
        if (!world.rooms[room - 1].lineExchangers.empty())
            EXPECT_TRUE(store.contains(roomName + "_lineExchanger_0_step")) << roomName;
    }
    ASSERT_FALSE(world.quests.empty());
    for (const QuestContent& quest : world.quests)
        EXPECT_EQ(store[quest.key], "1") << quest.key;
}

// What the shops leave saved: a weapon above its starting level bought with coins (the coins stay in
// the bag only as long as nothing is bought, so a bought level is the proof), and a hat bought and worn.
void ExpectPurchasesSaved(Store& store) {
    const auto& upgrades = ContentLoader::Embedded()->game.upgrades;
    const bool weaponBought =
        std::any_of(upgrades.begin(), upgrades.end(),
                    [&](const UpgradeContent& upgrade) { return SavedCount(store, upgrade.key) >= 2; });
    EXPECT_TRUE(weaponBought) << "a weapon above level 1";
    const std::string worn = store["skinID"];
    ASSERT_FALSE(worn.empty());
    EXPECT_GE(std::stoi(worn), 0) << "a hat is worn";
    EXPECT_EQ(store[worn + "skinOpen"], "1") << "and it was bought";
}

// The bot plays the default game from a fresh save, the way a player would: through the joystick only.
class Playthrough : public testing::Test {
  protected:
    TempDir folder;
    const std::string save = folder.File("s.db");
};

TEST_F(Playthrough, TheFirstWorldIsOpenedAndFinishedAndTheSecondContinuesAfterARestart) {
    ASSERT_GE(ContentLoader::Embedded()->worlds.size(), 2u);
    const WorldContent& first = World(0);
    const WorldContent& second = World(1);

    Play(save, 900);
    Store store = Dump(save);
    EXPECT_EQ(store["worldNum"], "2");
    for (size_t room = 2; room <= first.rooms.size(); ++room)
        EXPECT_EQ(store[RoomOpenKey(first, room)], "1") << RoomOpenKey(first, room);
    EXPECT_FALSE(store.contains(first.worldName + "_PlayerPos")) << "the finish forgets the world's position";
    ExpectEconomySaved(store, first);
    ExpectPurchasesSaved(store);
    ASSERT_TRUE(first.rooms.back().boosRoomSpawner);
    EXPECT_EQ(store[first.rooms.back().boosRoomSpawner->key], "1") << "the bot fought the world's boss";

    Play(save, 60);
    store = Dump(save);
    EXPECT_EQ(store["worldNum"], "2") << "the second run goes on in the second world";
    EXPECT_TRUE(store.contains(second.worldName + "_PlayerPos"));
}

// A player who quits every two and a half minutes and comes back still finishes the first world in the
// same 900 seconds of play: each start lays the rooms' loot again, and the bot must not spend its runs
// sweeping it up while the world waits on one key, an exchange or a line's gain.
TEST_F(Playthrough, APlayerWhoQuitsEveryTwoAndAHalfMinutesStillFinishesTheFirstWorld) {
    for (int run = 0; run < 6; ++run)
        Play(save, 150);
    EXPECT_EQ(Dump(save)["worldNum"], "2");
}

// The whole default game, played from a fresh save in runs of five minutes that each resume it, as a
// player who quits and comes back would: within twenty runs the last world is finished and the game is
// back at the first, with what was bought and nothing of any world's progress but the new start's.
TEST_F(Playthrough, ResumedEveryFiveMinutesTheWholeGameComesBackToTheFirstWorldKeepingThePurchases) {
#ifndef NDEBUG
    GTEST_SKIP() << "the whole game takes over a minute in a debug build; scripts/wrap-check plays it";
#endif
    const auto& worlds = ContentLoader::Embedded()->worlds;
    int furthest = 1;
    bool wrapped = false;
    for (int run = 0; run < 20 && !wrapped; ++run) {
        Play(save, 300);
        const std::string saved = Dump(save)["worldNum"];
        const int world = saved.empty() ? 1 : std::stoi(saved);
        furthest = std::max(furthest, world);
        wrapped = furthest > 1 && world == 1;
    }
    ASSERT_TRUE(wrapped) << "furthest world " << furthest << " of " << worlds.size();
    EXPECT_EQ(furthest, static_cast<int>(worlds.size()));
    Store store = Dump(save);
    ExpectPurchasesSaved(store);
    for (size_t world = 1; world < worlds.size(); ++world) {
        for (const auto& [key, value] : store)
            EXPECT_EQ(key.find(worlds[world].worldName), std::string::npos) << key;
    }
}

}  // namespace
