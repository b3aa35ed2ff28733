/*
 * Checks how the level controller picks the world to play from the saved number, removes the
 * others, reports to analytics and moves on when a world is finished. Start-up reads the store, so
 * tests write their keys before the scene is built; BuildLevel then runs one frame, in which the
 * choice is made and the Start methods run. Probes placed in and around the worlds record what
 * other components see at that moment. The last group of tests takes a single World without store
 * or level controller and checks its help-arrow switches.
 */
#include "core/LevelController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/World.h"
#include "core/WorldGlobalSettings.h"
#include "core/WorldsController.h"
#include "platform/application/Log.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "player/HelpArrows.h"
#include "player/NavigationController.h"
#include "scene/LevelSceneBuilder.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

using Reports = std::vector<Analytics::Report>;

// A start has no outcome yet, so both optional fields stay empty. Reports are compared whole, and
// a zero or false in their place would not match.
Analytics::Report Started(const std::string& level) {
    return {Analytics::kGameStarted, level, std::nullopt, std::nullopt};
}

// A finished world is reported as a success, with 0 in the last field.
Analytics::Report Finished(const std::string& level) {
    return {Analytics::kGameFinished, level, true, 0};
}

// Notes, in its Start, the name of the current world as the worlds controller gives it then, and
// writes "<parent>:<seen>" into a journal that outlives it.
class CurrentWorldProbe : public Component {
  public:
    CurrentWorldProbe(std::vector<std::string>& journal, int order) : journal_(journal), order_(order) {}
    // Lets a test place this probe's Start before or after those of other components.
    int ExecutionOrder() const override { return order_; }
    void Start() override {
        const WorldsController* worlds = WorldsController::instance;
        seen = worlds && worlds->currentWorld ? worlds->currentWorld->worldName : "<none>";
        const GameObject* parent = gameObject->parent();
        journal_.push_back((parent ? parent->name : "<root>") + ":" + seen);
    }
    std::string seen = "<not started>";

  private:
    std::vector<std::string>& journal_;
    int order_;
};

// A game scene cut down to the level part: the game controller, three worlds ("World1".."World3",
// each with its navigation surface, only the first shown, as the world builder leaves them) and the
// level controllers, against a real store file.
class LevelControllerTest : public SceneFixture {
  protected:
    static constexpr int kWorldCount = 3;

    void SetUp() override {
        SceneFixture::SetUp();
        // The version key goes in before any scene exists. A GameController that finds a store
        // without it wipes the store, and the saved world number of the test with it.
        PreferenceStore::Open(save());
        PreferenceStore::SetInt("Ver_1.0.0", 1);
        // Reports pile up in static storage, so those of an earlier test would spoil the exact
        // lists compared here.
        Analytics::Reset();
        Analytics::SetOutputPath("");
    }
    void TearDown() override {
        // The scene is torn down while the store is still open, so components that use the store
        // as they go can still do so.
        SceneFixture::TearDown();
        PreferenceStore::Close();
        Analytics::Reset();
        Log::enabled = true;
    }

    std::string save() const { return dir.File("save.db"); }

    void BuildLevel() {
        Build([this](Scene& s) {
            s.CreateObject("GameController")->AddComponent<GameController>();
            GameObject* worlds = s.CreateObject("WorldsController");
            for (int number = 1; number <= kWorldCount; ++number) {
                GameObject* world = s.CreateObject("World" + std::to_string(number), worlds);
                world->AddComponent<NavigationController>()->navMeshSurface =
                    world->AddComponent<NavMeshSurface>();
                // Only the first world is shown unless the test asks for all, so a save that names
                // another world needs the level controller to show it.
                world->SetActive(number == 1 || allWorldsShown);
                // One probe in each world, at order 0. Its journal entry tells both which world it
                // sat in and which world was current.
                s.CreateObject("Probe", world)->AddComponent<CurrentWorldProbe>(starts, 0);
            }
            // Runs after the loop because it works on the object the worlds were hung under.
            LevelSceneBuilder::AttachWorlds(*worlds);
            LevelSceneBuilder::AddLevelControllers(s, *s.CreateObject("Player"));
        });
        // The Start methods run in this frame, so the choice of world is made by the time
        // BuildLevel returns.
        RunFrames(1);
    }

    // Names of the worlds still under the worlds controller, in child order; destroyed ones have
    // left the list.
    std::vector<std::string> RemainingWorlds() const {
        std::vector<std::string> names;
        for (const auto& child : WorldsController::instance->gameObject->children())
            names.push_back(child->name);
        return names;
    }

    TempDir dir;
    // Read while the scene is built, so it has to be set before BuildLevel.
    bool allWorldsShown = false;
    std::vector<std::string> starts;  // what the probes inside the worlds saw
};

// What "worldNum" holds before start-up, and the world that is played then.
struct StartCase {
    const char* name;
    // At most one of the two saved values is set in a case, as both write the same key. With
    // neither, the key is missing.
    std::optional<int32_t> savedNumber;
    std::optional<std::string> savedText;
    int32_t playedWorld;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const StartCase& startCase, std::ostream* os) {
    *os << startCase.name;
}

class LevelControllerStart : public LevelControllerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelControllerStart, KeepsTheSavedWorldDestroysTheOthersAndReportsTheStart) {
    if (GetParam().savedNumber)
        PreferenceStore::SetInt("worldNum", *GetParam().savedNumber);
    if (GetParam().savedText)
        PreferenceStore::SetString("worldNum", *GetParam().savedText);
    BuildLevel();

    const std::string played = "World" + std::to_string(GetParam().playedWorld);
    const LevelController& level = *LevelController::instance;
    EXPECT_EQ(level.worldsCount, kWorldCount);
    EXPECT_EQ(level.worldNum, GetParam().playedWorld);
    ASSERT_TRUE(level.currentWorld);
    EXPECT_EQ(level.currentWorld->worldName, played);
    // Two controllers hold a reference to the current world, and both must point to the same
    // object.
    EXPECT_EQ(level.currentWorld.get(), WorldsController::instance->currentWorld.get());
    EXPECT_TRUE(level.currentWorld->gameObject->activeInHierarchy());
    EXPECT_EQ(RemainingWorlds(), std::vector<std::string>{played});
    // Exactly one report, with the number after clamping: a saved 7 is reported as "3".
    EXPECT_EQ(Analytics::reports(), Reports{Started(std::to_string(GetParam().playedWorld))});
}

// With three worlds the number is held within 1 to 3, so 0 and -4 become 1 and 7 becomes 3. A
// missing value or text that is no number counts as 1.
INSTANTIATE_TEST_SUITE_P(Saves, LevelControllerStart,
                         ::testing::Values(StartCase{"FreshStore", std::nullopt, std::nullopt, 1},
                                           StartCase{"SecondWorld", 2, std::nullopt, 2},
                                           StartCase{"LastWorld", 3, std::nullopt, 3},
                                           StartCase{"ZeroClampedUp", 0, std::nullopt, 1},
                                           StartCase{"NegativeClampedUp", -4, std::nullopt, 1},
                                           StartCase{"TooHighClampedDown", 7, std::nullopt, 3},
                                           StartCase{"DamagedText", std::nullopt, "two", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, TheWorldIsSetUpBeforeEveryOtherStartThatReadsIt) {
    PreferenceStore::SetInt("worldNum", 2);
    std::vector<CurrentWorldProbe*> probes;
    // Built by hand, not through BuildLevel, because the probes must be created before the worlds
    // and the level controllers.
    Build([&](Scene& s) {
        // Made first, so that only the start-up order can put the level controller's Start ahead.
        for (int order : {-999, -1, 0, 10})
            probes.push_back(s.CreateObject("Probe")->AddComponent<CurrentWorldProbe>(starts, order));
        GameObject* worlds = s.CreateObject("WorldsController");
        // Both worlds start hidden, so neither is current merely because it was built shown.
        for (const char* name : {"World1", "World2"})
            s.CreateObject(name, worlds)->SetActive(false);
        LevelSceneBuilder::AttachWorlds(*worlds);
        LevelSceneBuilder::AddLevelControllers(s, *s.CreateObject("Player"));
    });
    RunFrames(1);
    // Even the probe at -999 has to see World2, so the level controller's Start comes before that
    // order.
    for (const CurrentWorldProbe* probe : probes)
        EXPECT_EQ(probe->seen, "World2") << "order " << probe->ExecutionOrder();
}

TEST_F(LevelControllerTest, TheKeptWorldIsInitialisedAndItsSurfaceRebuilt) {
    PreferenceStore::SetInt("worldNum", 2);
    BuildLevel();
    World& world = *WorldsController::instance->currentWorld;
    EXPECT_EQ(world.worldName, "World2");
    EXPECT_EQ(world.worldGlobalSettings.get(), world.GetComponent<WorldGlobalSettings>());
    auto* navigation = world.GetComponent<NavigationController>();
    EXPECT_EQ(world.navigationController.get(), navigation);
    EXPECT_EQ(WorldsController::instance->navigationController.get(), navigation);
    // One entry only: the kept world's probe ran its Start and already saw its own world as
    // current. World1 was built shown, yet its probe wrote nothing.
    EXPECT_EQ(starts, std::vector<std::string>{"World2:World2"});
    // The rebuild of the surface is looked for one frame after start-up, as an operation held by
    // the navigation controller.
    RunFrames(1);
    EXPECT_NE(navigation->asyncOperation, nullptr);
}

TEST_F(LevelControllerTest, WorldsLeftBehindRunNoStartEvenWhenBuiltShown) {
    allWorldsShown = true;
    PreferenceStore::SetInt("worldNum", 2);
    BuildLevel();
    EXPECT_EQ(RemainingWorlds(), std::vector<std::string>{"World2"});
    EXPECT_EQ(starts, std::vector<std::string>{"World2:World2"});
    // The list keeps its three places after the others are destroyed; their references turn empty,
    // so indexes still match world numbers less one.
    ASSERT_EQ(WorldsController::instance->worlds.size(), 3u);
    EXPECT_FALSE(WorldsController::instance->worlds[0]);
    EXPECT_FALSE(WorldsController::instance->worlds[2]);
}

// The world finished and the number saved afterwards.
struct FinishCase {
    const char* name;
    // The number saved before start-up, and so the world that is played and then finished.
    int32_t finishedWorld;
    int32_t nextWorld;
};

void PrintTo(const FinishCase& finishCase, std::ostream* os) {
    *os << finishCase.name;
}

class LevelControllerAddLvl : public LevelControllerTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LevelControllerAddLvl, ReportsTheFinishedWorldAndSavesTheNextNumber) {
    PreferenceStore::SetInt("worldNum", GetParam().finishedWorld);
    BuildLevel();
    LevelController::instance->AddLvl();
    // The last report, as the start came first. It must name the world just finished, although
    // worldNum has moved on by now: finishing 2 reports "2" and saves 3.
    EXPECT_EQ(Analytics::reports().back(), Finished(std::to_string(GetParam().finishedWorld)));
    EXPECT_EQ(LevelController::instance->worldNum, GetParam().nextWorld);
    EXPECT_EQ(PreferenceStore::GetInt("worldNum"), GetParam().nextWorld);
}

// The third world is the last of three, so the number goes back to 1 instead of 4.
INSTANTIATE_TEST_SUITE_P(Worlds, LevelControllerAddLvl,
                         ::testing::Values(FinishCase{"First", 1, 2}, FinishCase{"SecondOfThree", 2, 3},
                                           FinishCase{"LastLoopsBack", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, FinishingAWorldBeforeTheLastKeepsTheProgress) {
    PreferenceStore::SetInt("worldNum", 2);
    // Stands for progress in general; only finishing the last world may clear it.
    PreferenceStore::SetString("bag_Coin_1_LA", "250");
    BuildLevel();
    LevelController::instance->AddLvl();
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "250");
    EXPECT_EQ(PreferenceStore::GetInt("Ver_1.0.0"), 1);
}

TEST_F(LevelControllerTest, FinishingTheLastWorldLeavesOnlyTheVersionAndTheFirstWorldInTheFile) {
    PreferenceStore::SetInt("worldNum", 3);
    PreferenceStore::SetString("bag_Coin_1_LA", "250");
    PreferenceStore::SetInt("World3_Room_2_isOpen", 1);
    PreferenceStore::SetInt("isSoundEnabled", 0);
    BuildLevel();
    LevelController::instance->AddLvl();
    // Closed and opened again so that the entries are read from the file, not from values still
    // held in memory.
    PreferenceStore::Close();
    PreferenceStore::Open(save());
    // Coins, the opened room and even the sound setting are gone. The version key has to remain,
    // or the next start would take the store for one without a version.
    EXPECT_EQ(PreferenceStore::Entries(),
              (std::vector<StoreEntry>{{"Ver_1.0.0", "int", "1"}, {"worldNum", "int", "1"}}));
}

TEST_F(LevelControllerTest, AfterTheLastWorldTheReloadedGameStartsAtTheFirstWorld) {
    PreferenceStore::SetInt("worldNum", 3);
    BuildLevel();
    LevelController::instance->AddLvl();
    GameController::instance->Restart();
    // Restart only asks for the reload; these frames carry it out and run the new scene's
    // start-up.
    RunFrames(2);
    EXPECT_EQ(scene->loadCount(), 2);
    EXPECT_EQ(LevelController::instance->currentWorld->worldName, "World1");
    // The reports list lives outside the scene and survives the reload, so it shows the whole
    // sequence: start and finish of 3, then the start of 1.
    EXPECT_EQ(Analytics::reports(), (Reports{Started("3"), Finished("3"), Started("1")}));
}

TEST_F(LevelControllerTest, WithoutWorldsThereIsNoCurrentWorldAndTheStartIsStillReported) {
    Build([](Scene& s) {
        LevelSceneBuilder::AttachWorlds(*s.CreateObject("WorldsController"));
        LevelSceneBuilder::AddLevelControllers(s, *s.CreateObject("Player"));
    });
    RunFrames(1);
    EXPECT_EQ(LevelController::instance->worldsCount, 0);
    EXPECT_FALSE(LevelController::instance->currentWorld);
    // The number falls to 1 with an empty list too, so the report has the same form as for a real
    // first world.
    EXPECT_EQ(Analytics::reports(), Reports{Started("1")});
}

// World: its help-arrow switches and its room-open news.
class WorldTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            world = s.CreateObject("World1")->AddComponent<World>();
            for (const char* name : {"WeaponsArrows", "HatsArrows"}) {
                GameObject* group = s.CreateObject(name, world->gameObject);
                // Each group gets one arrow below it, pushed in step with the group, so one index
                // picks a group and its own arrow from the two lists.
                arrows.push_back(s.CreateObject("Arrow", group)->AddComponent<HelpArrow>());
                groups.push_back(group->AddComponent<HelpArrows>());
            }
        });
        RunFrames(1);
    }

    World* world = nullptr;
    std::vector<HelpArrows*> groups;
    std::vector<HelpArrow*> arrows;
};

using ArrowSetter = void (World::*)(bool);

// Pairs a setter with the field it reads, as pointers to members, so the same three tests cover
// both kinds of arrow. A setter wired to the other field would switch the wrong group.
struct ArrowCase {
    const char* name;
    ArrowSetter setter;
    WeakRef<HelpArrows> World::*field;
    size_t group;
};

void PrintTo(const ArrowCase& arrowCase, std::ostream* os) {
    *os << arrowCase.name;
}

class WorldArrows : public WorldTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(WorldArrows, AnAssignedGroupIsSwitchedAndNoOther) {
    // The fixture leaves the fields of World empty, so only the one under test has a group.
    world->*GetParam().field = groups[GetParam().group];
    (world->*GetParam().setter)(false);
    EXPECT_FALSE(arrows[GetParam().group]->gameObject->activeSelf());
    // With two groups, 1 - group is the index of the other: 0 gives 1 and 1 gives 0.
    EXPECT_TRUE(arrows[1 - GetParam().group]->gameObject->activeSelf());
    (world->*GetParam().setter)(true);
    EXPECT_TRUE(arrows[GetParam().group]->gameObject->activeSelf());
}

TEST_P(WorldArrows, AnEmptyFieldSwitchesNothing) {
    (world->*GetParam().setter)(false);
    // Both groups are in the scene below the world, yet neither may change: a setter acts on its
    // field and does not search the children.
    EXPECT_TRUE(arrows[0]->gameObject->activeSelf());
    EXPECT_TRUE(arrows[1]->gameObject->activeSelf());
}

TEST_P(WorldArrows, AGroupDestroyedSinceItWasAssignedIsSkipped) {
    world->*GetParam().field = groups[GetParam().group];
    scene->Destroy(groups[GetParam().group]->gameObject);
    // Lets the destruction take effect, so that the setter meets a reference that was once filled
    // and is now empty.
    RunFrames(1);
    (world->*GetParam().setter)(false);
    // Only the other arrow is checked; the group's own arrow was its child and went with it.
    EXPECT_TRUE(arrows[1 - GetParam().group]->gameObject->activeSelf());
}

// The last number is the index in the order WorldTest builds the groups: weapons first, hats
// second.
INSTANTIATE_TEST_SUITE_P(Setters, WorldArrows,
                         ::testing::Values(ArrowCase{"Weapons", &World::SetActiveWeaponsUpgradeHelpArrows,
                                                     &World::weaponsUpgradeArrows, 0},
                                           ArrowCase{"Hats", &World::SetActiveHatsUpgradeHelpArrows,
                                                     &World::hatsUpgradeArrows, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
