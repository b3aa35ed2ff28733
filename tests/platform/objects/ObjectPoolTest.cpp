/*
 * Checks how an ObjectPool hands out, takes back and counts objects kept in one queue per kind.
 * Take uses the oldest idle object of the kind and calls the fixture's Make when there is none,
 * while Return hides the object, moves it under the given home and queues it. The fixture logs the
 * kinds it makes in `made`, so a test can tell a reused object from a new one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/ObjectPool.h"
#include "support/SceneFixture.h"

namespace {

enum class Kind { Small, Large, Unmakeable };

class Piece : public Component {};

class ObjectPoolTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) { home = &s.CreateObject("pool")->transform; });
    }

    // A hidden new object under the home, as a prefab copy waits to be started.
    Piece* Make(Kind kind) {
        // Refuses before logging or creating, so a failed Take leaves neither a `made` entry nor a
        // stray object in the scene.
        if (kind == Kind::Unmakeable)
            return nullptr;
        made.push_back(kind);
        GameObject* object = scene->CreateObject("piece", home->gameObject);
        object->SetActive(false);
        return object->AddComponent<Piece>();
    }

    // Takes an object and shows it somewhere else, as a game would use it.
    Piece* TakeInUse(Kind kind) {
        Piece* piece = pool.Take(kind);
        piece->transform().SetParent(&elsewhere());
        piece->gameObject->SetActive(true);
        return piece;
    }

    // Created on first use, so tests that never ask for it get no extra root in their scene.
    Transform& elsewhere() {
        if (!elsewhere_)
            elsewhere_ = &scene->CreateObject("elsewhere")->transform;
        return *elsewhere_;
    }

    Transform* home = nullptr;
    std::vector<Kind> made;
    // The lambda captures `this` and reads `home` only when called, so the pool can be constructed
    // before SetUp has filled `home` in.
    ObjectPool<Kind, Piece> pool{[this](const Kind& kind) { return Make(kind); }};

  private:
    Transform* elsewhere_ = nullptr;
};

TEST_F(ObjectPoolTest, ReturnedObjectsOfAKindAreHandedOutOldestFirstBeforeAnyNewOne) {
    Piece* a = TakeInUse(Kind::Small);
    Piece* b = TakeInUse(Kind::Small);
    Piece* large = TakeInUse(Kind::Large);
    EXPECT_NE(a, b);
    // `b` goes back before `a`, so the order of return differs from the order of creation and
    // shows which one Take follows.
    pool.Return(Kind::Small, *b, *home);
    pool.Return(Kind::Large, *large, *home);
    pool.Return(Kind::Small, *a, *home);
    EXPECT_EQ(pool.idleCount(Kind::Small), 2u);

    EXPECT_EQ(pool.Take(Kind::Small), b);
    EXPECT_EQ(pool.Take(Kind::Small), a);
    EXPECT_EQ(pool.Take(Kind::Large), large);
    EXPECT_EQ(made.size(), 3u) << "no new object while a queue held one";
    Piece* fresh = pool.Take(Kind::Small);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(made, (std::vector<Kind>{Kind::Small, Kind::Small, Kind::Large, Kind::Small}));
}

TEST_F(ObjectPoolTest, ReturningHidesTheObjectAndMovesItHome) {
    Piece* piece = TakeInUse(Kind::Small);
    ASSERT_TRUE(piece->gameObject->activeInHierarchy());
    pool.Return(Kind::Small, *piece, *home);
    EXPECT_FALSE(piece->gameObject->activeSelf());
    EXPECT_EQ(piece->transform().parent(), home);
    elsewhere().gameObject->SetActive(false);
    EXPECT_EQ(pool.Take(Kind::Small), piece) << "hiding its last parent did not reach it";
}

TEST_F(ObjectPoolTest, AnObjectMadeElsewhereIsAdoptedByItsKindsQueue) {
    Piece* foreign = scene->CreateObject("foreign")->AddComponent<Piece>();
    pool.Return(Kind::Large, *foreign, *home);
    EXPECT_EQ(pool.kinds(), std::vector<Kind>{Kind::Large});
    // A Return without an earlier Take must not lower the count below zero.
    EXPECT_EQ(pool.inUseCount(), 0u);
    EXPECT_EQ(pool.Take(Kind::Large), foreign);
    EXPECT_TRUE(made.empty());
}

TEST_F(ObjectPoolTest, AKindThatCannotBeMadeGivesNothingAndCountsNothing) {
    EXPECT_EQ(pool.Take(Kind::Unmakeable), nullptr);
    EXPECT_EQ(pool.inUseCount(), 0u);
    EXPECT_EQ(pool.peakInUse(), 0u);
}

TEST_F(ObjectPoolTest, ThePeakCountsTheMostObjectsOutAtOnce) {
    Piece* a = TakeInUse(Kind::Small);
    Piece* b = TakeInUse(Kind::Large);
    TakeInUse(Kind::Small);
    pool.Return(Kind::Small, *a, *home);
    pool.Return(Kind::Large, *b, *home);
    pool.Return(Kind::Large, *b, *home);  // a second return of the same object is not a second object
    EXPECT_EQ(pool.inUseCount(), 1u);
    // One object is still out; this takes `a` back from its queue, giving 2 out, while the peak
    // stays at the earlier 3.
    TakeInUse(Kind::Small);
    EXPECT_EQ(pool.inUseCount(), 2u);
    EXPECT_EQ(pool.peakInUse(), 3u);
}

TEST_F(ObjectPoolTest, QueuesAreMadeOnFirstUseAndTheLastUsedKindIsKnown) {
    EXPECT_EQ(pool.lastUsedKind(), std::nullopt);
    TakeInUse(Kind::Large);
    TakeInUse(Kind::Small);
    EXPECT_EQ(pool.kinds(), (std::vector<Kind>{Kind::Large, Kind::Small}));
    EXPECT_EQ(pool.lastUsedKind(), Kind::Small);
    pool.Take(Kind::Large);
    EXPECT_EQ(pool.lastUsedKind(), Kind::Large);
    EXPECT_EQ(pool.idleCount(Kind::Unmakeable), 0u);
}

}  // namespace
