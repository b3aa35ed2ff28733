#include <gtest/gtest.h>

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

}  // namespace
