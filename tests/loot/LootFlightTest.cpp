/*
 * Follows single loot objects through their kinds of flight: scattering onto the ground, flying
 * into a drop area, being collected by the player, the staged flight of quest loot and a curve
 * supplied by the caller. Each test spawns or lays an object, starts one flight and steps frames
 * at 60 a second, watching position, pick-up state and callbacks. Flights that report through
 * Recorder leave their kind and amount in the shared arrivals list. Most paths end in the pool, so
 * several tests also check that a reused object carries nothing over.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "components/Rotator.h"
#include "loot/LootSceneFixture.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"

namespace {

class LootFlightTest : public LootSceneFixture {
  protected:
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot([this](Scene& s) { target = &s.CreateObject("target")->transform; });
    }

    // A loot object dropped from the origin to `landing` in `seconds`.
    Loot* Dropped(glm::vec3 landing, float seconds) {
        Loot* loot = drops->SpawnLoot(LootType::Coin_1);
        // Both halves of the time pair are equal, which pins the flight to the given duration.
        loot->DropFromPosition({0.0f, 1.0f, 0.0f}, landing, {seconds, seconds}, nullptr);
        return loot;
    }

    // Appends each call, so a callback that fires twice shows up as a second entry. The callback
    // holds the fixture's pointer and must not outlive it.
    Loot::OnFinishCollect Recorder() {
        return [this](LootType kind, int32_t amount) { arrivals.push_back({kind, amount}); };
    }

    struct Arrival {
        LootType kind;
        int32_t amount;
    };
    std::vector<Arrival> arrivals;
    Transform* target = nullptr;
};

TEST_F(LootFlightTest, ScatteredLootCanBePickedUpOnlyInTheStepAfterItsFlightTime) {
    const glm::vec3 landing(2.0f, 0.3f, 1.0f);
    Loot* loot = Dropped(landing, 0.5f);
    EXPECT_TRUE(loot->gameObject->activeSelf());
    EXPECT_FALSE(CanBePickedUp(*loot));
    // Compares for exact equality: the flight has to finish on the landing point itself, not
    // merely near it. Half a second is about 30 frames, so the lower bound of 25 catches a flight
    // that is cut short.
    const int landed = FramesUntil([&] { return loot->transform().position() == landing; });
    ASSERT_GT(landed, 25);
    EXPECT_FALSE(CanBePickedUp(*loot)) << "the landing step itself still flies";
    RunFrames(1);
    EXPECT_TRUE(CanBePickedUp(*loot));
    EXPECT_TRUE(loot->rotatorEnemyDrop->enabled());
    EXPECT_FALSE(loot->rotatorDropArea->enabled());
}

TEST_F(LootFlightTest, ScatterFlightFollowsTheSharedArcBetweenItsEnds) {
    // The shared curve is a unit arc along z that each flight stretches between its own ends. With
    // heights 0, 4, 4, 0 its middle is 3/8 * 4 + 3/8 * 4 = 3. Both ends of this drop lie at height
    // 1, so the middle of the flight is at 4.
    general->dropBazierCurve.SetAnchors(
        {{{0, 0, 0}, {0, 0, 0}, {0, 4, 0}}, {{0, 0, 1}, {0, 4, 1}, {0, 0, 1}}});
    Loot* loot = Dropped({4.0f, 1.0f, 0.0f}, 1.0f);
    RunFrames(29);
    const glm::vec3 middle = loot->transform().position();
    EXPECT_NEAR(middle.x, 2.0f, 0.2f);
    EXPECT_NEAR(middle.y, 4.0f, 0.1f) << "the handles 4 above both ends lift the middle by 3";
}

TEST_F(LootFlightTest, LootFlyingIntoADropAreaReportsAtLandingThenShrinksForThreeQuartersOfASecond) {
    drops->dropToAreaPlusHeight = 2.0f;
    const glm::vec3 from(0.0f, 1.0f, 0.0f);
    const glm::vec3 to(3.0f, 0.0f, 0.0f);
    Loot* loot = drops->SpawnLoot(LootType::Coin_1);
    loot->SetAmount(4);
    int reported = 0;
    glm::vec3 reportedAt{0.0f};
    glm::vec3 scaleAtReport{0.0f};
    // Position and scale are copied inside the callback because the object goes on to shrink
    // afterwards.
    loot->SetDropToDropAreaData(0.5f, from, to, [&](int32_t amount) {
        reported = amount;
        reportedAt = loot->transform().position();
        scaleAtReport = loot->transform().localScale();
    });
    loot->StartDropToDropArea();
    EXPECT_FALSE(CanBePickedUp(*loot));
    EXPECT_TRUE(loot->rotatorDropArea->enabled());
    EXPECT_FALSE(loot->rotatorEnemyDrop->enabled());
    RunFrames(15);
    // The straight line from height 1 to height 0 passes 0.5 half-way, and the extra height of 2
    // is added on top. Fifteen frames are half of the 0.5 s flight.
    EXPECT_NEAR(loot->transform().position().y, 0.5f + 2.0f, 0.1f) << "half-way: the hump's top";

    const int landing = FramesUntil([&] { return reported != 0; });
    EXPECT_EQ(reported, 4);
    EXPECT_EQ(reportedAt, to);
    EXPECT_EQ(scaleAtReport, glm::vec3(1.0f)) << "the amount is reported before the shrink";
    EXPECT_NEAR(landing + 15, 31, 1);
    const int pooled = FramesUntil([&] { return IsPooled(*loot); });
    EXPECT_NEAR(pooled, 45, 1) << "0.75 s of shrinking at 60 frames a second";
    // Getting the same object from the next spawn shows that it really went back to the pool.
    EXPECT_EQ(drops->SpawnLoot(LootType::Coin_1), loot);
}

TEST_F(LootFlightTest, PickUpArrivesAfterTheFlightTimeWithTheKindAndAmountAndOnePulse) {
    target->SetPosition({4.0f, 1.0f, 0.0f});
    Loot* loot = Lay(LootType::Coin_1, {0.0f, 0.3f, 0.0f}, 6);
    EventList<> collected;
    int collectedCalls = 0;
    collected.AddListener([&] { ++collectedCalls; });
    // The loot keeps a pointer to this local list, so the list has to live until the flight has
    // ended.
    loot->onCollected = &collected;
    loot->PlayerCollect(target, Recorder());
    EXPECT_FALSE(CanBePickedUp(*loot));
    RunFrames(20);
    // Moves the target after 20 of about 30 frames, so an arc aimed at the place where the target
    // stood at pick-up would miss it.
    target->SetPosition({6.0f, 1.0f, 2.0f});
    // 20 + 9 = 29 frames is just short of the 0.5 s flight, so nothing may have arrived yet.
    RunFrames(9);
    EXPECT_TRUE(arrivals.empty());
    const int arrived = FramesUntil([&] { return !arrivals.empty(); });
    EXPECT_LE(arrived, 2) << "0.5 s after the pick-up";
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].kind, LootType::Coin_1);
    EXPECT_EQ(arrivals[0].amount, 6);
    EXPECT_EQ(collectedCalls, 1);
    EXPECT_TRUE(IsPooled(*loot));
    EXPECT_LT(glm::distance(loot->transform().position(), target->position()), 1e-3f)
        << "the arc ends on the target where it has moved to";
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact), 1);
}

TEST_F(LootFlightTest, QuestLootTakesThreePhasesOfThreeQuartersOfASecondAtAnyDistance) {
    // The quest flight passes through a point fixed on the screen, so it needs a camera in the
    // scene.
    scene->CreateObject("camera")->AddComponent<Camera>();
    std::vector<int> flightFrames;
    // The two distances differ more than tenfold. Equal frame counts show that the phases are
    // timed and do not run at a fixed speed.
    for (const float distance : {3.0f, 40.0f}) {
        arrivals.clear();
        target->SetPosition({distance, 0.0f, 0.0f});
        Loot* key = Lay(LootType::Key_1, {0.0f, 0.3f, 0.0f});
        key->PlayerCollect(target, Recorder());
        EXPECT_TRUE(key->rotatorDropArea->enabled());
        flightFrames.push_back(FramesUntil([&] { return !arrivals.empty(); }));
        EXPECT_NEAR(flightFrames.back(), 135, 3) << "2.25 s at 60 frames a second, distance " << distance;
        EXPECT_TRUE(IsPooled(*key));
    }
    EXPECT_EQ(flightFrames[0], flightFrames[1]);
}

TEST_F(LootFlightTest, QuestLootHoldsAtTheTopMiddleOfTheScreen) {
    auto* camera = scene->CreateObject("camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0.0f, 10.0f, -10.0f});
    target->SetPosition({3.0f, 0.0f, 0.0f});
    Loot* key = Lay(LootType::Key_1, {0.0f, 0.3f, 0.0f});
    key->PlayerCollect(target, Recorder());
    // One second lies between the end of the first phase at 0.75 s and the end of the second at
    // 1.5 s, so the key is caught while it holds its place in front of the camera.
    RunFrames(60);
    const glm::vec3 onScreen = camera->WorldToViewportPoint(key->transform().position());
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 0.25f, 1e-3f);
    EXPECT_NEAR(onScreen.z, 15.0f, 1e-3f);
}

TEST_F(LootFlightTest, LyingDropVanishesAfterFortyFiveSecondsUnlessPickedUpFirst) {
    Loot* left = Dropped({1.0f, 0.3f, 0.0f}, 0.5f);
    left->EnableDeactivateTimer();
    Loot* taken = Dropped({-1.0f, 0.3f, 0.0f}, 0.5f);
    taken->EnableDeactivateTimer();
    // Runs to 44 s, one second before the timers are due. The 62 frames further down carry the
    // test just past 45 s, while the pick-up flight needs only half a second of them.
    RunFrames(44 * 60);
    EXPECT_FALSE(IsPooled(*left));
    taken->PlayerCollect(target, Recorder());
    RunFrames(62);
    EXPECT_TRUE(IsPooled(*left)) << "45 s after its drop";
    EXPECT_TRUE(IsPooled(*taken)) << "arrived at the target";
    EXPECT_EQ(arrivals.size(), 1u) << "the timer did not take the collected one back first";
    Loot* reused = drops->SpawnLoot(LootType::Coin_1);
    reused->SingleSpawn({5.0f, 0.3f, 0.0f}, nullptr, false);
    RunFrames(46 * 60);
    EXPECT_FALSE(IsPooled(*reused)) << "a timer of its former life does not follow a reused object";
}

TEST_F(LootFlightTest, HidingLootEndsItsFlightAndAReusedObjectStartsClean) {
    Loot* loot = Dropped({5.0f, 0.3f, 0.0f}, 2.0f);
    loot->EnableDeactivateTimer();
    RunFrames(10);
    // The two routines are the flight and the deactivate timer. Hiding the object has to end both,
    // or they would go on acting on its next use.
    EXPECT_EQ(loot->runningRoutineCount(), 2);
    loot->DisableAndEnqueueToPool();
    EXPECT_EQ(loot->runningRoutineCount(), 0);
    Loot* reused = drops->SpawnLoot(LootType::Coin_1);
    ASSERT_EQ(reused, loot);
    reused->SingleSpawn({-2.0f, 0.3f, 0.0f}, nullptr, false);
    // Runs past both the 2 s flight and the 45 s timer of the former use, either of which would
    // move or hide the object if it were still alive.
    RunFrames(46 * 60);
    EXPECT_EQ(reused->transform().position(), glm::vec3(-2.0f, 0.3f, 0.0f));
    EXPECT_TRUE(CanBePickedUp(*reused));
    EXPECT_EQ(reused->runningRoutineCount(), 0);
}

TEST_F(LootFlightTest, CustomCurveFlightEndsWhereTheCurveEnds) {
    BezierPath curve({{{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {{6, 0, 0}, {6, 2, 0}, {6, 0, 0}}});
    // The arrival is reported in both rounds. The flag decides whether the object then returns to
    // the pool or stays lying at the curve's end.
    for (const bool disableOnComplete : {false, true}) {
        arrivals.clear();
        Loot* loot = drops->SpawnLoot(LootType::Brick_1);
        loot->SetAmount(2);
        loot->DropWithCustomCurve(&curve, 0.5f, false, false, disableOnComplete, false, Recorder());
        EXPECT_FALSE(CanBePickedUp(*loot));
        EXPECT_FALSE(loot->rotatorEnemyDrop->enabled());
        EXPECT_FALSE(loot->rotatorDropArea->enabled());
        FramesUntil([&] { return !arrivals.empty(); }, 60);
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].amount, 2);
        EXPECT_EQ(IsPooled(*loot), disableOnComplete);
        EXPECT_LT(glm::distance(loot->transform().position(), glm::vec3(6.0f, 0.0f, 0.0f)), 1e-4f);
    }
    EXPECT_EQ(Haptics::RequestCount(Haptics::HapticTypes::LightImpact), 1) << "only the flight that hid";
}

TEST_F(LootFlightTest, CustomCurveCanStartAtThePlayersCollectPoint) {
    GameObject* character = scene->CreateObject("character");
    character->transform.SetPosition({-3.0f, 0.0f, 2.0f});
    LootSceneBuilder::AddPlayerLootCollector(*character);
    RunFrames(1);
    // The handles coincide with their anchors, so the path has no bulge. Its first anchor is a
    // placeholder that the start at the collect point replaces.
    BezierPath curve({{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{6, 0, 0}, {6, 0, 0}, {6, 0, 0}}});
    Loot* loot = drops->SpawnLoot(LootType::Brick_1);
    loot->DropWithCustomCurve(&curve, 1.0f, true, false, true, false, Recorder());
    EXPECT_LT(glm::distance(loot->transform().position(), glm::vec3(-3.0f, 1.0f, 2.0f)), 0.3f)
        << "one step away from the collect point";
    // The new start is written into the caller's curve, so a curve used for several drops keeps
    // the start of the last such flight. The collect point is 1 above the character's position.
    EXPECT_EQ(curve.GetAnchorPoint(0), glm::vec3(-3.0f, 1.0f, 2.0f));
}

TEST_F(LootFlightTest, RandomRotationsTurnOnlyAboutUpOrNotAtAll) {
    Loot* brick = drops->SpawnLoot(LootType::Brick_1);
    Loot* coin = drops->SpawnLoot(LootType::Coin_1);
    // Repeated because each rotation is random and a single draw could pass by chance.
    for (int i = 0; i < 20; ++i) {
        brick->SetRandomRotationY();
        // An up vector that still points straight up means that the turn was about the vertical
        // axis alone.
        const glm::vec3 up = brick->transform().up();
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
        const float yaw = MathUtil::EulerAngles(brick->transform().rotation()).y;
        EXPECT_LE(yaw, 180.0f + 1e-3f);
        coin->SetRandomRotation();
        EXPECT_EQ(coin->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            << "coins fly into drop areas unrotated";
    }
    brick->SetRandomRotation();
    EXPECT_GT(MathUtil::Angle(brick->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f);
}

}  // namespace
