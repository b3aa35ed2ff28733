/*
 * Plays the weapon shop through the real window path: a save is seeded with the store command,
 * scripted drags stand in for the finger, and the save is dumped afterwards to see what was
 * bought. Both tests make the same walk and differ only in the tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Dump(const std::string& save) {
    return RunProgram({"store", "dump", "--save", save}).out;
}

// In the window, a finger walks the character from the start onto the weapon shop's spot (left of and
// below it on screen), lifts, and taps the pistol's buy button in the panel that opened.
TEST(ShopWindow, ADraggedWalkOpensTheWeaponsPanelAndATapBuysALevel) {
    TempDir folder;
    const std::string save = folder.File("shop.db");
    ASSERT_EQ(RunProgram({"store", "set", "Ver_1.0.0", "int", "1", "--save", save}).exitStatus, 0);
    ASSERT_EQ(RunProgram({"store", "set", "bag_Coin_1_LA", "string", "500", "--save", save}).exitStatus, 0);
    // The walk lasts from 0.5 to 3.5. The second drag starts and ends on one point, which makes it
    // a tap, and comes half a second after the lift; the run goes on to 4.6, past the tap's end at
    // 4.1.
    const ProgramResult run =
        RunProgram({"--screenshot", folder.File("shop.png"), "--at", "4.6", "--drag",
                    "270,600:170,680@0.5-3.5", "--drag", "418,209:418,209@4.0-4.1", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string saved = Dump(save);
    EXPECT_NE(saved.find("UpgradeLevel Gun\tint\t2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("WeaponID_level Gun\tint\t2"), std::string::npos) << saved;
    // 500 coins less 60 leaves 440.
    EXPECT_NE(saved.find("bag_Coin_1_LA\tstring\t440"), std::string::npos) << "the price, 60, was paid";
}

TEST(ShopWindow, WithoutTheTapNothingIsBought) {
    TempDir folder;
    const std::string save = folder.File("shop.db");
    ASSERT_EQ(RunProgram({"store", "set", "Ver_1.0.0", "int", "1", "--save", save}).exitStatus, 0);
    ASSERT_EQ(RunProgram({"store", "set", "bag_Coin_1_LA", "string", "500", "--save", save}).exitStatus, 0);
    const ProgramResult run = RunProgram({"--screenshot", folder.File("shop.png"), "--at", "4.6", "--drag",
                                          "270,600:170,680@0.5-3.5", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string saved = Dump(save);
    EXPECT_EQ(saved.find("UpgradeLevel Gun"), std::string::npos) << saved;
    EXPECT_NE(saved.find("bag_Coin_1_LA\tstring\t500"), std::string::npos) << saved;
}

}  // namespace
