#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// One way a saved value gets damaged, written in the key's own type where it has one.
struct Damage {
    const char* name;
    void (*onInt)(const std::string& key);
    void (*onString)(const std::string& key);
};

const std::string kTenKilobytes(10 * 1024, '9');

const Damage kDamages[] = {
    {"Text", [](const std::string& key) { PreferenceStore::SetString(key, "abc"); },
     [](const std::string& key) { PreferenceStore::SetString(key, "abc"); }},
    {"Empty", [](const std::string& key) { PreferenceStore::SetString(key, ""); },
     [](const std::string& key) { PreferenceStore::SetString(key, ""); }},
    {"Huge",
     [](const std::string& key) { PreferenceStore::SetInt(key, std::numeric_limits<int32_t>::max()); },
     [](const std::string& key) { PreferenceStore::SetString(key, "99999999999999999999999999 1e39 1e39"); }},
    {"Negative",
     [](const std::string& key) { PreferenceStore::SetInt(key, std::numeric_limits<int32_t>::min()); },
     [](const std::string& key) { PreferenceStore::SetString(key, "-5 -1 -1"); }},
    // A NaN is stored as no value, which the store cannot read back.
    {"NaN", [](const std::string& key) { PreferenceStore::SetFloat(key, std::nanf("")); },
     [](const std::string& key) { PreferenceStore::SetString(key, "nan nan nan"); }},
    {"TenKilobytes", [](const std::string& key) { PreferenceStore::SetString(key, kTenKilobytes); },
     [](const std::string& key) { PreferenceStore::SetString(key, kTenKilobytes); }},
};

// Every key a game in progress saves: a save played by the bot for a while, with the keys it had no
// occasion to write yet added by hand.
class DamagedSavedValues : public ::testing::TestWithParam<Damage> {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempDir>();
        ProgramResult run = RunProgram({"--headless", "--autoplay", "--seconds", "200", "--save", Seed()});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        PreferenceStore::Open(Seed());
        PreferenceStore::SetInt("worldNum", 1);
        PreferenceStore::SetInt("Yard_Room_6_dropArea_0_currAmount_Coin_1", 10);
        entries_ = PreferenceStore::Entries();
        PreferenceStore::Close();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::string Seed() { return folder_->File("seed.db"); }

    static inline std::unique_ptr<TempDir> folder_;
    static inline std::vector<StoreEntry> entries_;
};

TEST_P(DamagedSavedValues, TheGamePlaysOnAndKeepsEveryOtherKey) {
    ASSERT_GE(entries_.size(), 15u) << "the seed save holds a game in progress";
    for (const StoreEntry& damaged : entries_) {
        SCOPED_TRACE(damaged.key);
        TempDir dir;
        const std::string save = dir.File("save.db");
        fs::copy_file(Seed(), save);
        PreferenceStore::Open(save);
        (damaged.type == "string" ? GetParam().onString : GetParam().onInt)(damaged.key);
        PreferenceStore::Close();

        // Five seconds: the world loads and reads its keys within the first, and the saves made as it
        // plays (the position, the time, the chests' timer) come round every one or two seconds.
        ProgramResult run = RunProgram({"--headless", "--seconds", "5", "--save", save});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        PreferenceStore::Open(save);
        for (const StoreEntry& other : entries_) {
            if (other.key != damaged.key)
                EXPECT_TRUE(PreferenceStore::HasKey(other.key)) << other.key << " went";
        }
        PreferenceStore::Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSavedValues, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
