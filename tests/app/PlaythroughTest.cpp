#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

bool HasKeyStartingWith(const Store& store, const std::string& prefix) {
    const auto found = store.lower_bound(prefix);
    return found != store.end() && found->first.starts_with(prefix);
}

const WorldContent& World(size_t index) {
    return ContentLoader::Embedded()->worlds.at(index);
}

std::string RoomOpenKey(const WorldContent& world, size_t roomNumber) {
    return world.worldName + "_Room_" + std::to_string(roomNumber) + "_isOpen";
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

    Play(save, 60);
    store = Dump(save);
    EXPECT_EQ(store["worldNum"], "2") << "the second run goes on in the second world";
    EXPECT_TRUE(store.contains(second.worldName + "_PlayerPos"));
}

void Set(const std::string& save, const std::string& key, const std::string& type, const std::string& value) {
    ProgramResult set = RunProgram({"store", "set", key, type, value, "--save", save});
    ASSERT_EQ(set.exitStatus, 0) << set.err;
}

TEST_F(Playthrough, FinishingTheLastWorldStartsTheFirstAgainWithNothingOfTheOldRun) {
    const auto& worlds = ContentLoader::Embedded()->worlds;
    const WorldContent& first = worlds.front();
    const WorldContent& last = worlds.back();
    // A save in the last world with every room open; a made-up key stands for the old run's progress.
    Set(save, "Ver_1.0.0", "int", "1");
    Set(save, "worldNum", "int", std::to_string(worlds.size()));
    for (size_t room = 2; room <= last.rooms.size(); ++room)
        Set(save, RoomOpenKey(last, room), "int", "1");
    const std::string oldProgress = RoomOpenKey(first, first.rooms.size() + 1);
    Set(save, oldProgress, "int", "1");

    Play(save, 240);
    const Store store = Dump(save);
    EXPECT_EQ(store.at("Ver_1.0.0"), "1");
    EXPECT_EQ(store.at("worldNum"), "1");
    EXPECT_FALSE(HasKeyStartingWith(store, last.worldName + "_")) << "the last world's saves were wiped";
    EXPECT_FALSE(store.contains(oldProgress));

    std::ifstream analytics(folder.File("analytics.jsonl"));
    std::stringstream events;
    events << analytics.rdbuf();
    const std::string finished =
        R"("event":"game_finished","level_name":")" + std::to_string(worlds.size()) + '"';
    EXPECT_NE(events.str().find(finished), std::string::npos) << events.str();
}

}  // namespace
