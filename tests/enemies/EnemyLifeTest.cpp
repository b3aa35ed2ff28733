/*
 * Follows an enemy through its life: flight in, wandering, rage, attack, hit reaction, death and
 * reuse from the pool. Each test builds the game, moves the character to provoke a change, then
 * steps the simulation by frames or seconds and reads the state fields. Helpers that wait return
 * null or false on a timeout, so the tests assert them before going on. Blows are collected in a
 * list, which lets timing be measured from one entry to the next.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/Health.h"
#include "enemies/EnemieAnims.h"
#include "enemies/EnemieWalking.h"
#include "enemies/EnemiesPool.h"
#include "enemies/EnemySceneFixture.h"
#include "loot/Loot.h"
#include "platform/animation/Animator.h"
#include "platform/objects/LayerMask.h"
#include "player/PlayerHealth.h"

namespace {

using Spawn = Enemie::EnemySpawnState;
using Rage = Enemie::EnemieRageState;
using CanAttack = Enemie::EnemieCanAttackState;
using Attack = Enemie::EnemieAttackState;
using Hit = Enemie::EnemieGetHitState;

class EnemyLife : public EnemySceneFixture {
  protected:
    // The enemy, spawned, with the character put `distance` in front of it, raged and in reach.
    Enemie* EnemyInReach() {
        Enemie* enemie = SpawnedEnemy();
        // A missing enemy and one that does not get ready to attack both come back as null, so a
        // caller must assert the result before using it.
        if (!enemie)
            return nullptr;
        PutPlayerBy(*enemie, 1.0f);
        const bool canAttack =
            RunUntil([enemie] { return enemie->enemieCanAttackState == CanAttack::Active; }, 2.0);
        return canAttack ? enemie : nullptr;
    }

    int LyingCoins() const {
        int lying = 0;
        // Searches from all roots, so the count does not depend on which object the loot hangs
        // under.
        for (const auto& root : scene->roots())
            lying += static_cast<int>(root->GetComponentsInChildren<Loot>().size());
        return lying;
    }
};

TEST_F(EnemyLife, AFilledRoomFliesItsEnemyInMaskedAndItWandersOnceLanded) {
    BuildGame();
    // Waits for the frame on which the enemy first appears. A fixed, longer wait could land after
    // the flight and miss the masked layer.
    ASSERT_TRUE(RunUntil([this] { return FirstEnemy() != nullptr; }, 2.0));
    Enemie& enemie = *FirstEnemy();
    EXPECT_EQ(enemie.enemySpawnState, Spawn::Spawning);
    EXPECT_EQ(enemie.gameObject->layer(), LayerMask::NameToLayer("EnemySpawn"))
        << "nothing shoots it in flight";
    EXPECT_GT(enemie.transform().position().y, 0.5f) << "it comes in from above the wall";

    ASSERT_TRUE(RunUntil([&] { return enemie.isSpawned(); }, 2.0));
    EXPECT_EQ(enemie.gameObject->layer(), LayerMask::NameToLayer("Enemy"));
    EXPECT_NEAR(enemie.transform().position().y, 0.0f, 0.1f);
    EXPECT_EQ(RoomSpawner().currEnemiesCount, 1);

    const glm::vec3 landed = enemie.transform().position();
    auto* walking = enemie.GetComponent<EnemieWalking>();
    EXPECT_TRUE(RunUntil([&] { return walking->isWalking; }, 4.0));
    const Animator& anims = *enemie.GetComponent<EnemieAnims>()->anims;
    // The animator may follow the walking flag some frames later, so it gets a wait of its own.
    EXPECT_TRUE(RunUntil([&] { return anims.GetBool("Walking"); }, 1.0));
    EXPECT_FALSE(anims.GetBool("Idle"));
    RunSeconds(2.0);
    EXPECT_GT(glm::distance(enemie.transform().position(), landed), 1.0f) << "it wanders off";
    EXPECT_EQ(enemie.enemieRageState, Rage::Normal) << "the character is far away in room 1";
}

TEST_F(EnemyLife, ACharacterNearAndInSightEnragesItAndOneBeyondTheRelaxRadiusCalmsIt) {
    BuildGame();
    Enemie* enemie = SpawnedEnemy();
    ASSERT_TRUE(enemie);
    // Near enough to enrage it but not yet in reach, so it has to close the distance.
    PutPlayerBy(*enemie, 4.0f);
    ASSERT_TRUE(RunUntil([enemie] { return enemie->isRaged(); }, 0.5)) << "within one rage check";
    const float before = glm::distance(enemie->transform().position(), PlayerPosition());
    RunSeconds(1.0);
    EXPECT_LT(glm::distance(enemie->transform().position(), PlayerPosition()), before - 1.0f) << "it chases";

    PutPlayer({0.0f, 0.0f, 6.0f});
    // Guards the premise: were this spot within the relax radius, the wait below would say nothing
    // about calming down.
    ASSERT_GT(glm::distance(enemie->transform().position(), PlayerPosition()),
              enemie->enemieData.relaxRadius);
    EXPECT_TRUE(RunUntil([enemie] { return !enemie->isRaged(); }, 0.5));
}

// The enemy stands just inside room 2 by the gap, the character just inside the safe room 1, in sight.
TEST_F(EnemyLife, FromTheSafeRoomTheCharacterIsNeverNoticedAndAShotEnemyCalmsDownAgain) {
    BuildGame();
    Enemie* enemie = SpawnedEnemy();
    ASSERT_TRUE(enemie);
    // Stops the wandering before the warp, so the enemy does not walk away from the gap during the
    // two seconds of waiting.
    enemie->GetComponent<EnemieWalking>()->StopWalk();
    enemie->navMeshAgent->Warp({0.0f, 0.0f, 7.5f});
    // The two stand 7.5 - 3.5 = 4 units apart, the distance that enraged the enemy in the previous
    // test, so what differs here is the safe room and not the range.
    PutPlayer({0.0f, 0.0f, 3.5f});
    RunSeconds(2.0);
    EXPECT_EQ(enemie->enemieRageState, Rage::Normal);

    enemie->GetComponent<EnemyHitable>()->GetHit(1);
    // Read without running a frame: the hit enrages the enemy within the call itself, not at the
    // next rage check.
    EXPECT_EQ(enemie->enemieRageState, Rage::Raged) << "a shot still enrages it";
    EXPECT_TRUE(RunUntil([enemie] { return !enemie->isRaged(); }, 1.0)) << "after its hit reaction";
}

TEST_F(EnemyLife, InReachItWindsUpStrikesAtTheBlowsMomentAndStrikesAgainAfterThePause) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    EXPECT_TRUE(enemie->navMeshAgent->isStopped);
    const EnemieData& data = enemie->enemieData;

    int frames = 0;
    // Frames are counted by hand so that the delay can be compared in steps of kStep; the cap ends
    // the loop if the attack does not start.
    while (enemie->enemieAttackState != Attack::Active && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, data.attackStartDelay, 2 * kStep) << "the wind-up";
    // Gives the animator one frame to enter the attack state. The count below therefore starts a
    // frame late, which its tolerance of two frames absorbs.
    RunFrames(1);
    EXPECT_EQ(enemie->GetComponent<EnemieAnims>()->anims->GetCurrentStateInfo(EnemieAnims::kAttackLayer).name,
              EnemieAnims::kAttackState);
    EXPECT_TRUE(blows.empty());
    frames = 0;
    while (blows.empty() && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, data.doDamageTime, 2 * kStep) << "the blow lands at its moment";
    EXPECT_EQ(blows, std::vector<int32_t>{data.damageValue});
    frames = 0;
    while (blows.size() < 2 && frames < 300) {
        RunFrames(1);
        ++frames;
    }
    // From blow to blow the strike moment cancels out: (attackTime - doDamageTime) remains of the
    // first attack, then attackDelay passes, then doDamageTime of the next, which adds up to
    // attackTime + attackDelay.
    EXPECT_NEAR(frames * kStep, data.attackTime + data.attackDelay, 3 * kStep) << "the next attack's blow";
}

TEST_F(EnemyLife, ACharacterThatStepsOutOfTheHitRadiusBeforeTheBlowTakesNone) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    ASSERT_TRUE(RunUntil([enemie] { return enemie->enemieAttackState == Attack::Active; }, 1.0));
    // The character leaves after the attack has begun, so the reach must be tested again at the
    // moment of the blow and not just at the start.
    PutPlayerBy(*enemie, enemie->enemieData.hitRadius + 1.5f);
    RunSeconds(enemie->enemieData.doDamageTime);
    EXPECT_TRUE(blows.empty());
}

TEST_F(EnemyLife, AHitCutsTheAttackAndHaltsItUntilTheReactionEnds) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    ASSERT_TRUE(RunUntil([enemie] { return enemie->enemieAttackState == Attack::Active; }, 1.0));

    enemie->GetComponent<EnemyHitable>()->GetHit(1);
    EXPECT_EQ(enemie->enemieGetHitState, Hit::Active);
    // Also read before any frame runs: the hit cuts the attack at once. If the cut waited for a
    // later update, a blow due in between could still land.
    EXPECT_EQ(enemie->enemieAttackState, Attack::Deactive);
    EXPECT_EQ(enemie->enemieCanAttackState, CanAttack::Active) << "the hit leaves the can-attack state alone";
    EXPECT_TRUE(enemie->navMeshAgent->isStopped);
    // The attack was already active when it was cut, so this long a wait takes in the moment its
    // blow was due.
    RunSeconds(enemie->enemieData.doDamageTime);
    EXPECT_TRUE(blows.empty()) << "the pending blow was cut";
    EXPECT_TRUE(RunUntil([enemie] { return enemie->enemieGetHitState == Hit::Deactive; }, 0.5));
    EXPECT_EQ(enemie->enemieRageState, Rage::Raged);

    RunSeconds(1.5);
    EXPECT_EQ(enemie->enemieAttackState, Attack::Deactive)
        << "no new attack until the character has left its reach and come back";
    EXPECT_TRUE(blows.empty());
    // The can-attack state stayed active through the hit, so standing still gives no new entry
    // into reach. Stepping out past the start radius and back makes one, and with it a new attack.
    PutPlayerBy(*enemie, enemie->enemieData.hitStartRadius + 2.0f);
    PutPlayerBy(*enemie, 1.0f);
    EXPECT_TRUE(RunUntil([this] { return !blows.empty(); }, 2.0));
}

TEST_F(EnemyLife, ADeadCharacterCalmsItsAttackerAndTakesNoMoreBlows) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    ASSERT_TRUE(RunUntil([this] { return !blows.empty(); }, 2.0));
    // Sets the flag directly and leaves the hit points alone, so a further blow would still show
    // up as a loss.
    PlayerHealth::instance->isDead = true;
    // The next test allows a second blow the same 3 s, so this is long enough for one to show if
    // the attack went on.
    RunSeconds(3.0);
    EXPECT_EQ(blows.size(), 1u);
    EXPECT_EQ(enemie->enemieRageState, Rage::Normal);
}

TEST_F(EnemyLife, BlowsTakeTheCharactersHitPointsAndTheLastOneKillsIt) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    PlayerHealth& health = *PlayerHealth::instance;
    const float twoBlows = 2.0f * static_cast<float>(enemie->enemieData.damageValue);
    // Leaves exactly two blows' worth: the first must take half, and the second must bring it to
    // zero and kill.
    health.currHealth = twoBlows;
    ASSERT_TRUE(RunUntil([&] { return health.currHealth < twoBlows; }, 2.0));
    EXPECT_FLOAT_EQ(health.currHealth, twoBlows / 2.0f);
    EXPECT_FALSE(health.isDead);
    ASSERT_TRUE(RunUntil([&health] { return health.isDead; }, 3.0)) << "the second blow kills";
    RunSeconds(1.0);
    EXPECT_EQ(enemie->enemieRageState, Rage::Normal) << "a dead character is left alone";
}

TEST_F(EnemyLife, DeathHidesItScattersItsLootAndQueuesItForTheRefillWhichReusesItClean) {
    BuildGame();
    Enemie* enemie = EnemyInReach();
    ASSERT_TRUE(enemie);
    bool died = false;
    // Subscribed before the kill, because the result is read straight after it with no frame in
    // between.
    enemie->onDie.Subscribe([&died] { died = true; });
    Kill(*enemie);
    EXPECT_TRUE(died);
    EXPECT_TRUE(enemie->isDead);
    EXPECT_FALSE(enemie->gameObject->activeSelf());
    EXPECT_EQ(RoomSpawner().currEnemiesCount, 0);
    // The dead enemy is already idle in the pool under its own type, which is where the refill
    // finds it.
    EXPECT_EQ(EnemiesPool::instance->enemiePoolDatas.idleCount(enemie->enemieData.enemieType), 1u);
    RunSeconds(0.6);
    EXPECT_EQ(LyingCoins(), 2) << "its kind's drop table";

    // Together with the 0.6 s above, this stops 0.2 s short of the respawn delay. The wait of 0.5
    // s that follows then reaches 0.3 s past it.
    RunSeconds(kRespawnDelay - 0.8);
    EXPECT_TRUE(LiveEnemies().empty()) << "the replacement waits for the respawn delay";
    ASSERT_TRUE(RunUntil([this] { return FirstEnemy() != nullptr; }, 0.5));
    EXPECT_EQ(FirstEnemy(), enemie) << "the pool hands the dead one out again";
    EXPECT_FALSE(enemie->isDead);
    EXPECT_EQ(enemie->enemySpawnState, Spawn::Spawning);
    // It died enraged with the character in reach, so the rage and can-attack states had both left
    // Normal and must have been reset. A reused enemy that kept them could attack while still
    // flying in.
    EXPECT_EQ(enemie->enemieRageState, Rage::Normal);
    EXPECT_EQ(enemie->enemieCanAttackState, CanAttack::Normal);
    EXPECT_EQ(enemie->enemieAttackState, Attack::Deactive);
    EXPECT_EQ(enemie->enemieGetHitState, Hit::Deactive);
    EXPECT_EQ(enemie->GetComponent<Health>()->currHealth,
              static_cast<float>(enemie->enemieData.healthAmount));
    EXPECT_EQ(RoomSpawner().currEnemiesCount, 1);
}

TEST_F(EnemyLife, TheFillSendsOneEnemyPerFreeSpawnPointAndTheNextOnceAFlightHasEnded) {
    // Five enemies over two spawn points come as 2, 2 and 1: a point is taken until its enemy has
    // landed.
    BuildGame({.smallCount = 5});
    ASSERT_TRUE(RunUntil([this] { return !LiveEnemies().empty(); }, 2.0));
    EXPECT_EQ(LiveEnemies().size(), 2u) << "both spawn points at once";
    RunSeconds(0.3);
    EXPECT_EQ(LiveEnemies().size(), 2u) << "both still in flight";
    EXPECT_TRUE(RunUntil([this] { return LiveEnemies().size() == 4; }, 0.6));
    EXPECT_TRUE(RunUntil([this] { return LiveEnemies().size() == 5; }, 1.5));
    EXPECT_EQ(RoomSpawner().currEnemiesCount, 5);
}

TEST_F(EnemyLife, TwoDeathsAreReplacedInParallelEachAfterItsOwnDelay) {
    BuildGame({.smallCount = 2});
    // The size is tested first, so the second entry is not read while there is one enemy or none.
    ASSERT_TRUE(RunUntil([this] { return LiveEnemies().size() == 2 && LiveEnemies()[1]->isSpawned(); }, 4.0));
    Kill(*LiveEnemies()[0]);
    RunSeconds(1.0);
    // The dead enemy has dropped out of the live list, so index 0 now means the other one.
    Kill(*LiveEnemies()[0]);
    // Counted from the first death, this reaches kRespawnDelay - 0.1 s, when nobody is due.
    // Another 0.2 s passes the first replacement's time by 0.1 s, with the second still 0.9 s
    // away. One more second passes that one as well. Delays run one after the other would bring
    // the second far later.
    RunSeconds(kRespawnDelay - 1.1);
    EXPECT_TRUE(LiveEnemies().empty());
    RunSeconds(0.2);
    EXPECT_EQ(LiveEnemies().size(), 1u) << "the first death's replacement, 3 s after it";
    RunSeconds(1.0);
    EXPECT_EQ(LiveEnemies().size(), 2u);
    EXPECT_EQ(RoomSpawner().enemiesToRespawnCount, 2) << "each replacement counts as under way for 3 s";
}

}  // namespace
