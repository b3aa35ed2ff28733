#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTestScene.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<Enter|Stay|Exit>:<other collider's tag>" for every trigger event it hears.
class TriggerRecorder : public Component {
  public:
    explicit TriggerRecorder(Journal& journal) : journal_(journal) {}

    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Note("Enter", other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

  private:
    void Note(const char* phase, const Collider& other) {
        journal_.push_back(gameObject->name + "." + phase + ":" + other.gameObject->tag);
    }

    Journal& journal_;
};

class PhysicsTrigger : public PhysicsTestScene {
  protected:
    // Steps once and returns what was heard in that step.
    Journal StepAndTake() {
        journal.clear();
        Step();
        return journal;
    }

    TriggerRecorder* Listen(GameObject* object) { return object->AddComponent<TriggerRecorder>(journal); }

    // A static trigger zone around the origin and a kinematic player ball far from it.
    void ZoneAndPlayer() {
        zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
        zone->gameObject->tag = "LootDropArea";
        Listen(zone->gameObject);
        player = BallBody("Player", {10, 0, 0}, 0.5f, true);
        Listen(player->gameObject);
    }

    void MovePlayer(const glm::vec3& position) { player->transform().SetPosition(position); }

    Journal journal;
    BoxCollider* zone = nullptr;
    Rigidbody* player = nullptr;
};

TEST_F(PhysicsTrigger, EnterStayAndExitArriveInOrderOnBothSidesWithTheOtherTag) {
    ZoneAndPlayer();
    EXPECT_TRUE(StepAndTake().empty());
    MovePlayer({0.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Player.Enter:LootDropArea"}));
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Stay:Player", "Player.Stay:LootDropArea"}));
    MovePlayer({-0.5f, 0.2f, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Stay:Player", "Player.Stay:LootDropArea"}));
    MovePlayer({10, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea"}));
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(PhysicsTrigger, AColliderCountsAsPartOfTheBodyItHangsUnderOnlyWhileItDoes) {
    ZoneAndPlayer();
    GameObject* loose = Box("Loose", {0, 0, 0}, {0.5f, 0.5f, 0.5f})->gameObject;
    EXPECT_TRUE(StepAndTake().empty()) << "static colliders do not report each other";
    loose->transform.SetParent(&player->transform());
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Loose", "Player.Enter:LootDropArea"}));
    loose->transform.SetParent(nullptr);
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Loose", "Player.Exit:LootDropArea"}));
    EXPECT_TRUE(StepAndTake().empty());
    loose->transform.SetParent(&player->transform());
    player->SetEnabled(false);
    EXPECT_TRUE(StepAndTake().empty()) << "a disabled body takes no colliders";
}

TEST_F(PhysicsTrigger, AStaticTriggerMovedByCodeFindsAStillBody) {
    ZoneAndPlayer();
    Step();
    zone->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Player.Enter:LootDropArea"}));
}

TEST_F(PhysicsTrigger, TouchingTheEdgeIsInsideAndAGapIsOutside) {
    ZoneAndPlayer();
    MovePlayer({1.49f, 0, 0});
    EXPECT_EQ(StepAndTake().size(), 2u);
    MovePlayer({1.6f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea"}));
}

TEST_F(PhysicsTrigger, AStaticTriggerNeverReportsStaticColliders) {
    Listen(TriggerBox("Zone", {0, 0, 0}, {2, 2, 2})->gameObject);
    Listen(Box("Crate", {0, 0, 0}, {1, 1, 1})->gameObject);
    Listen(TriggerBox("Other", {0.5f, 0, 0}, {2, 2, 2})->gameObject);
    Step(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTrigger, EventsReachTheBodyObjectOfAChildColliderToo) {
    Listen(TriggerBox("Zone", {0, 0, 0}, {2, 2, 2})->gameObject);
    GameObject* enemy = Object("Enemy", {10, 0, 0});
    auto* body = enemy->AddComponent<Rigidbody>();
    body->isKinematic = true;
    Listen(enemy);
    GameObject* hitbox = Object("Hitbox", {10, 0, 0}, 0, enemy);
    hitbox->AddComponent<SphereCollider>();
    Listen(hitbox);
    enemy->transform.SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Hitbox", "Hitbox.Enter:Zone", "Enemy.Enter:Zone"}));
}

TEST_F(PhysicsTrigger, ATriggerOnABodyReportsStaticCollidersButNotItsOwnBody) {
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    GameObject* player = Object("Player", {0, 0, 0});
    auto* body = player->AddComponent<Rigidbody>();
    body->isKinematic = true;
    player->AddComponent<SphereCollider>();
    Listen(player);
    GameObject* sensor = Object("Sensor", {0, 0, 0}, 0, player);
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    EXPECT_EQ(StepAndTake(), (Journal{"Player.Enter:Wall"}));
}

TEST_F(PhysicsTrigger, IgnoredLayersReportNothing) {
    ZoneAndPlayer();
    const int32_t playerLayer = LayerMask::NameToLayer("Player");
    const int32_t triggerLayer = LayerMask::NameToLayer("Trigger");
    player->gameObject->SetLayer(playerLayer);
    zone->gameObject->SetLayer(triggerLayer);
    Physics::IgnoreLayerCollision(playerLayer, triggerLayer);
    MovePlayer({0, 0, 0});
    const Journal ignored = StepAndTake();
    Physics::IgnoreLayerCollision(playerLayer, triggerLayer, false);
    EXPECT_TRUE(ignored.empty());
    EXPECT_EQ(StepAndTake().size(), 2u) << "restoring the layers filters the pair again";
}

TEST_F(PhysicsTrigger, HidingAColliderInsideGivesOneExitToTheOtherSideAndNoStaleStay) {
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    Step(2);
    player->gameObject->SetActive(false);
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player"})) << "the hidden player hears nothing";
    EXPECT_TRUE(StepAndTake().empty());
    player->gameObject->SetActive(true);
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Player.Enter:LootDropArea"}));
}

TEST_F(PhysicsTrigger, HidingAndShowingWithinOneFrameGivesExitThenEnter) {
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    Step();
    zone->gameObject->SetActive(false);
    zone->gameObject->SetActive(true);
    // The shown zone is a new registration, later than the player's: the player's side comes first.
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea",
                                      "Player.Enter:LootDropArea", "Zone.Enter:Player"}));
}

class PhysicsTriggerDestroy : public PhysicsTrigger, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerDestroy, DestroyingEitherObjectMidContactIsSafeAndDropsTheExit) {
    const bool destroyZone = GetParam();
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    Step(2);
    scene->Destroy(destroyZone ? zone->gameObject : player->gameObject);
    RunFrames(1);
    EXPECT_TRUE(StepAndTake().empty()) << "an exit whose other collider is gone is dropped";
    EXPECT_TRUE(StepAndTake().empty());
}

INSTANTIATE_TEST_SUITE_P(EitherSide, PhysicsTriggerDestroy, ::testing::Bool());

TEST_F(PhysicsTrigger, DestroyingOnlyTheColliderTellsItsObjectItLeft) {
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    Step(2);
    scene->Destroy(player->GetComponent<Collider>());
    RunFrames(1);
    EXPECT_EQ(StepAndTake(), (Journal{"Player.Exit:LootDropArea"}))
        << "the zone cannot be shown a freed collider";
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(PhysicsTrigger, AHandlerMaySwitchTheOtherColliderOff) {
    ZoneAndPlayer();
    TriggerRecorder* zoneRecorder = zone->gameObject->GetComponent<TriggerRecorder>();
    zoneRecorder->onEnter = [](Collider& other) { other.SetEnabled(false); };
    MovePlayer({0, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Player.Enter:LootDropArea"}))
        << "the step's events still go out";
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea"}));
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(PhysicsTrigger, ADynamicBodyRestingInsideKeepsReportingStay) {
    Floor();
    Listen(TriggerBox("Pad", {0, 0.5f, 0}, {2, 1, 2})->gameObject);
    Rigidbody* crate = BallBody("Crate", {0, 0.5f, 0}, 0.5f, false);
    Step(600);  // ten seconds: long enough for Bullet to put the body to sleep
    EXPECT_EQ(StepAndTake(), (Journal{"Pad.Stay:Crate"}));
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// Trigger shapes against a body shape, placed at a distance along x from the trigger's centre.
enum class ZoneShape { Box, TurnedBox, Ball, Capsule };

struct OverlapCase {
    const char* name;
    ZoneShape zone;
    bool capsuleBody;  // else a ball of radius 0.5
    float x;
    bool inside;
};

class PhysicsTriggerOverlap : public PhysicsTrigger, public ::testing::WithParamInterface<OverlapCase> {
  protected:
    Collider* MakeZone(ZoneShape shape) {
        GameObject* object = Object("Zone", {0, 0, 0});
        Collider* collider = nullptr;
        if (shape == ZoneShape::Box || shape == ZoneShape::TurnedBox) {
            collider = object->AddComponent<BoxCollider>();
            static_cast<BoxCollider*>(collider)->SetSize({2, 2, 2});
            if (shape == ZoneShape::TurnedBox)  // a corner now points along x, at sqrt(2)
                object->transform.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
        } else if (shape == ZoneShape::Ball) {
            collider = object->AddComponent<SphereCollider>();
            static_cast<SphereCollider*>(collider)->SetRadius(1.0f);
        } else {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(1.0f);
            capsule->SetHeight(4.0f);
            collider = capsule;
        }
        collider->SetIsTrigger(true);
        Listen(object);
        return collider;
    }

    void MakeBody(bool capsule, float x) {
        GameObject* object = Object("Player", {x, 0, 0});
        if (capsule) {
            auto* shape = object->AddComponent<CapsuleCollider>();
            shape->SetRadius(0.5f);
            shape->SetHeight(2.0f);
        } else {
            object->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        object->AddComponent<Rigidbody>()->isKinematic = true;
    }
};

TEST_P(PhysicsTriggerOverlap, ABodyIsInsideExactlyWhileItsShapeOverlapsTheTriggers) {
    const OverlapCase& overlap = GetParam();
    MakeZone(overlap.zone);
    MakeBody(overlap.capsuleBody, overlap.x);
    const Journal heard = StepAndTake();
    if (overlap.inside)
        EXPECT_EQ(heard, (Journal{"Zone.Enter:Player"}));
    else
        EXPECT_TRUE(heard.empty());
    EXPECT_EQ(StepAndTake(), overlap.inside ? Journal{"Zone.Stay:Player"} : Journal{}) << "and stays so";
}

// Reaches: box 1 + 0.5, turned box sqrt(2) + 0.5 (about 1.91), ball and capsule 1 + 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsTriggerOverlap,
    ::testing::Values(OverlapCase{"BallAtBoxCentre", ZoneShape::Box, false, 0.0f, true},
                      OverlapCase{"BallInBoxFace", ZoneShape::Box, false, 1.45f, true},
                      OverlapCase{"BallPastBoxFace", ZoneShape::Box, false, 1.56f, false},
                      OverlapCase{"CapsuleDeepInBox", ZoneShape::Box, true, 0.3f, true},
                      OverlapCase{"CapsulePastBoxFace", ZoneShape::Box, true, 1.56f, false},
                      OverlapCase{"BallAtTurnedBoxCorner", ZoneShape::TurnedBox, false, 1.85f, true},
                      OverlapCase{"BallPastTurnedBoxCorner", ZoneShape::TurnedBox, false, 1.97f, false},
                      OverlapCase{"BallInBall", ZoneShape::Ball, false, 1.45f, true},
                      OverlapCase{"BallPastBall", ZoneShape::Ball, false, 1.56f, false},
                      OverlapCase{"CapsuleAlongCapsule", ZoneShape::Capsule, true, 0.0f, true},
                      OverlapCase{"CapsuleBesideCapsule", ZoneShape::Capsule, true, 1.45f, true},
                      OverlapCase{"CapsulePastCapsule", ZoneShape::Capsule, true, 1.56f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
