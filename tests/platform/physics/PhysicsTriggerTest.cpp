/*
 * Checks which trigger events the physics world sends, to whom and in what order. A test builds a
 * scene, hangs listener components on some of its objects, moves or alters things, steps the world
 * and compares the whole journal of that step with an expected list. All listeners of a test
 * append to one shared vector, so a comparison also fixes the order in which the two sides of a
 * contact are told. Events come out of a step, so a change made by code shows up in the journal at
 * the next step. The last part runs one test body over a table of shape pairs placed just inside
 * and just outside touching distance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/render/Mesh.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<Enter|Stay|Exit>:<other collider's tag>" for every trigger event it hears.
class TriggerRecorder : public Component {
  public:
    explicit TriggerRecorder(Journal& journal) : journal_(journal) {}

    // Optional extra action for an enter event, set by tests that change the scene or step it
    // again from within a handler.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        // The event is noted before the handler runs, so whatever the handler triggers lands after
        // it in the journal. The nested step test depends on this order.
        Note("Enter", other);
        // Calling an empty std::function throws, and most recorders have no handler set.
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

  private:
    void Note(const char* phase, const Collider& other) {
        journal_.push_back(gameObject->name + "." + phase + ":" + other.gameObject->tag);
    }

    // A reference to the fixture's vector, so that entries from different objects interleave in
    // the order they were delivered.
    Journal& journal_;
};

// Shared setup for the trigger tests. The order of setup calls matters: sides are told in the
// order their colliders were registered, so creating the zone before the player puts the zone's
// line first.
class PhysicsTrigger : public PhysicsTestScene {
  protected:
    // Steps once and returns what was heard in that step.
    Journal StepAndTake() {
        // Drops what earlier plain Step calls recorded, so a test can run through an enter with
        // Step and then judge a later step alone.
        journal.clear();
        Step();
        return journal;
    }

    TriggerRecorder* Listen(GameObject* object) { return object->AddComponent<TriggerRecorder>(journal); }

    // A static trigger zone around the origin and a kinematic player ball far from it.
    void ZoneAndPlayer() {
        // The zone spans -1 to 1 on each axis. The ball at x = 10 with radius 0.5 begins at 9.5,
        // well clear of it.
        zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
        // The tag is made to differ from the name, so a journal line shows that the listener is
        // written by name and the other collider by tag: "Player.Enter:LootDropArea".
        zone->gameObject->tag = "LootDropArea";
        Listen(zone->gameObject);
        player = BallBody("Player", {10, 0, 0}, 0.5f, true);
        Listen(player->gameObject);
    }

    // Sets the transform only; the new contact state is found by the next step. It needs `player`
    // to be set, by ZoneAndPlayer or by the test itself.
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
    // Another spot inside the zone: moving without leaving must give a Stay, not an Exit and a new
    // Enter.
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
    // The box must keep its world position when it is hung under a player standing at x = 10, or
    // it would not be in the zone. It has no recorder of its own; the event reaches the player
    // because the player's body now owns the collider.
    loose->transform.SetParent(&player->transform());
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Loose", "Player.Enter:LootDropArea"}));
    loose->transform.SetParent(nullptr);
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Loose", "Player.Exit:LootDropArea"}));
    EXPECT_TRUE(StepAndTake().empty());
    loose->transform.SetParent(&player->transform());
    // Parenting and disabling both happen before the step, so the box still counts as static when
    // contacts are looked for, and a static trigger does not report it.
    player->SetEnabled(false);
    EXPECT_TRUE(StepAndTake().empty()) << "a disabled body takes no colliders";
}

// The reverse of the usual case: the body has not moved since the previous step, so the contact
// must be found from the trigger's movement.
TEST_F(PhysicsTrigger, AStaticTriggerMovedByCodeFindsAStillBody) {
    ZoneAndPlayer();
    Step();
    zone->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Player.Enter:LootDropArea"}));
}

TEST_F(PhysicsTrigger, TouchingTheEdgeIsInsideAndAGapIsOutside) {
    ZoneAndPlayer();
    // At 1.49 the ball's near side is at 0.99, just within the zone's face at 1. At 1.6 it is at
    // 1.1, which leaves a gap of 0.1.
    MovePlayer({1.49f, 0, 0});
    EXPECT_EQ(StepAndTake().size(), 2u);
    MovePlayer({1.6f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea"}));
}

TEST_F(PhysicsTrigger, AStaticTriggerNeverReportsStaticColliders) {
    Listen(TriggerBox("Zone", {0, 0, 0}, {2, 2, 2})->gameObject);
    Listen(Box("Crate", {0, 0, 0}, {1, 1, 1})->gameObject);
    Listen(TriggerBox("Other", {0.5f, 0, 0}, {2, 2, 2})->gameObject);
    // Three steps give a wrongly accepted pair the chance to show up as Stay as well as Enter.
    Step(3);
    EXPECT_TRUE(journal.empty());
}

// The body and the collider sit on different objects here. The zone is told of the collider that
// entered, so it names Hitbox, while the other side is told twice: first the collider's object,
// then the object with the body.
TEST_F(PhysicsTrigger, EventsReachTheBodyObjectOfAChildColliderToo) {
    Listen(TriggerBox("Zone", {0, 0, 0}, {2, 2, 2})->gameObject);
    GameObject* enemy = Object("Enemy", {10, 0, 0});
    auto* body = enemy->AddComponent<Rigidbody>();
    body->isKinematic = true;
    Listen(enemy);
    GameObject* hitbox = Object("Hitbox", {10, 0, 0}, 0, enemy);
    hitbox->AddComponent<SphereCollider>();
    Listen(hitbox);
    // Only the parent is moved; the hitbox is carried into the zone with it.
    enemy->transform.SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Hitbox", "Hitbox.Enter:Zone", "Enemy.Enter:Zone"}));
}

// Three colliders share one spot. The sensor and the wall make the single expected line, heard by
// the player because its body owns the sensor. The player's solid sphere against the wall involves
// no trigger, and the sensor against that sphere is a pair within one body.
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
    // The result is kept and checked after the restore, because the ignore setting is made through
    // a static call and not on this test's scene.
    const Journal ignored = StepAndTake();
    Physics::IgnoreLayerCollision(playerLayer, triggerLayer, false);
    EXPECT_TRUE(ignored.empty());
    // The player has not moved since the pair was ignored, so the two enters come from the changed
    // filter alone.
    EXPECT_EQ(StepAndTake().size(), 2u) << "restoring the layers filters the pair again";
}

TEST_F(PhysicsTrigger, HidingAColliderInsideGivesOneExitToTheOtherSideAndNoStaleStay) {
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    // The first step gives the enter and the second a stay, so the contact is well established
    // when the player is hidden.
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
    // No step runs between the two calls, yet the contact must not pass as unbroken. The exits
    // still follow the old registration order, zone first; only the enters follow the new one.
    zone->gameObject->SetActive(true);
    // The shown zone is a new registration, later than the player's: the player's side comes first.
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Exit:Player", "Player.Exit:LootDropArea",
                                      "Player.Enter:LootDropArea", "Zone.Enter:Player"}));
}

// The parameter picks the object to destroy: true for the zone, false for the player.
class PhysicsTriggerDestroy : public PhysicsTrigger, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerDestroy, DestroyingEitherObjectMidContactIsSafeAndDropsTheExit) {
    const bool destroyZone = GetParam();
    ZoneAndPlayer();
    MovePlayer({0, 0, 0});
    Step(2);
    scene->Destroy(destroyZone ? zone->gameObject : player->gameObject);
    RunFrames(1);
    // StepAndTake clears the journal first, so this judges what the step after that frame
    // delivers.
    EXPECT_TRUE(StepAndTake().empty()) << "an exit whose other collider is gone is dropped";
    EXPECT_TRUE(StepAndTake().empty());
}

INSTANTIATE_TEST_SUITE_P(EitherSide, PhysicsTriggerDestroy, ::testing::Bool());

// Unlike destroying the whole object, this leaves the player's recorder and body alive. The player
// can still be told about the zone, which exists, while the zone's exit would need a reference to
// the collider that is gone.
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
    // The zone is told first, so the player's collider is already off when the player's own enter
    // is due. That enter must still arrive, and the exits follow in the next step. The player's
    // object stays active, so it hears its exit, unlike a hidden one.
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
    // The ball's centre is at y = 0.5 with radius 0.5, so it starts resting on the floor's top at
    // y = 0, inside a pad that spans y = 0 to 1.
    Rigidbody* crate = BallBody("Crate", {0, 0.5f, 0}, 0.5f, false);
    Step(600);  // ten seconds: long enough for Bullet to put the body to sleep
    EXPECT_EQ(StepAndTake(), (Journal{"Pad.Stay:Crate"}));
    // The trigger must not push the ball, nor may it sink: a Stay alone would not show either.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// Hears only the one event its class handles; components that handle none are never called.
class StayListener : public Component {
  public:
    explicit StayListener(Journal& journal) : journal_(journal) {}
    void OnTriggerStay(Collider& other) override { journal_.push_back("Stay:" + other.gameObject->tag); }

  private:
    Journal& journal_;
};

class ExitListener : public Component {
  public:
    explicit ExitListener(Journal& journal) : journal_(journal) {}
    void OnTriggerExit(Collider& other) override { journal_.push_back("Exit:" + other.gameObject->tag); }

  private:
    Journal& journal_;
};

TEST_F(PhysicsTrigger, AComponentHandlingOneEventOnlyHearsThatEvent) {
    GameObject* zoneObject = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2})->gameObject;
    zoneObject->AddComponent<StayListener>(journal);
    zoneObject->AddComponent<ExitListener>(journal);
    // The player starts inside, so the first step is the enter, which neither listener handles.
    player = BallBody("Player", {0, 0, 0}, 0.5f, true);
    EXPECT_TRUE(StepAndTake().empty()) << "nobody handles the enter";
    EXPECT_EQ(StepAndTake(), (Journal{"Stay:Player"}));
    MovePlayer({10, 0, 0});
    EXPECT_EQ(StepAndTake(), (Journal{"Exit:Player"}));
}

TEST_F(PhysicsTrigger, AHandlerSteppingPhysicsAgainLetsTheOuterStepFinishItsEvents) {
    ZoneAndPlayer();
    TriggerRecorder* zoneRecorder = zone->gameObject->GetComponent<TriggerRecorder>();
    // The handler calls Step and not StepAndTake, which would clear the journal while the outer
    // step is still filling it. The inner step does not recurse, as it finds the contact already
    // known and sends stays.
    zoneRecorder->onEnter = [this](Collider&) { Step(); };
    MovePlayer({0, 0, 0});
    // Zone.Enter is noted, then its handler runs the inner step, which sends both stays; only then
    // does the outer step go on to Player.Enter. So the player hears a stay before its enter.
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Player", "Zone.Stay:Player", "Player.Stay:LootDropArea",
                                      "Player.Enter:LootDropArea"}));
    zoneRecorder->onEnter = nullptr;
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Stay:Player", "Player.Stay:LootDropArea"}));
}

TEST_F(PhysicsTrigger, EveryPartOfABodyInsideATriggerIsReportedAndOnlyThose) {
    Listen(TriggerBox("Zone", {0, 0, 0}, {6, 2, 2})->gameObject);
    GameObject* chain = Object("Chain", {0, 0, 0});
    chain->AddComponent<Rigidbody>()->isKinematic = true;
    for (int link = 0; link < 8; ++link) {
        // Links at x = -3.5 ... 3.5 with a radius of 0.2: the zone reaches x = 3, so the two end links
        // stay outside.
        GameObject* part = Object("Link" + std::to_string(link), {link - 3.5f, 0, 0}, 0, chain);
        part->AddComponent<SphereCollider>()->SetRadius(0.2f);
    }
    // Contacts are reported per collider, not per body: one body gives six enters, in the order
    // the links were made. Link1 at x = -2.5 lies inside, while Link0 at -3.5 ends at -3.3, short
    // of the zone's edge at -3.
    EXPECT_EQ(StepAndTake(), (Journal{"Zone.Enter:Link1", "Zone.Enter:Link2", "Zone.Enter:Link3",
                                      "Zone.Enter:Link4", "Zone.Enter:Link5", "Zone.Enter:Link6"}));
}

TEST_F(PhysicsTrigger, AMeshTriggerReportsABodyWhileItTouchesTheMesh) {
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    // Two triangles that share the diagonal from (-2, -2) to (2, 2) in x and z.
    quad->indices = {0, 2, 1, 0, 3, 2};
    auto* sheet = Object("Sheet", {0, 0, 0})->AddComponent<MeshCollider>();
    sheet->SetSharedMesh(quad);
    sheet->SetIsTrigger(true);
    Listen(sheet->gameObject);
    player = BallBody("Player", {0, 2, 0}, 0.5f, true);
    EXPECT_TRUE(StepAndTake().empty());
    // The ball now spans y = -0.2 to 0.8 and cuts the sheet at y = 0. Its centre is over the
    // shared diagonal, so it touches both triangles, yet one enter is expected.
    MovePlayer({1, 0.3f, 1});
    EXPECT_EQ(StepAndTake(), (Journal{"Sheet.Enter:Player"}));
    MovePlayer({1, 2, 1});
    EXPECT_EQ(StepAndTake(), (Journal{"Sheet.Exit:Player"}));
}

// Trigger shapes against a body shape, placed at a distance along x from the trigger's centre.
enum class ZoneShape { Box, TurnedBox, ShiftedBox, Ball, Capsule };
enum class BodyShape { Ball, Capsule, LyingCapsule, Box };

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// characters GoogleTest accepts there.
struct OverlapCase {
    const char* name;
    ZoneShape zone;
    BodyShape body;  // radius 0.5; capsules 2 long, the box 1 wide
    // Measured from the zone object's origin, which for the shifted box is not the centre of the
    // box.
    float x;
    bool inside;
};

class PhysicsTriggerOverlap : public PhysicsTrigger, public ::testing::WithParamInterface<OverlapCase> {
  protected:
    Collider* MakeZone(ZoneShape shape) {
        GameObject* object = Object("Zone", {0, 0, 0});
        Collider* collider = nullptr;
        if (shape == ZoneShape::Box || shape == ZoneShape::TurnedBox || shape == ZoneShape::ShiftedBox) {
            auto* box = object->AddComponent<BoxCollider>();
            box->SetSize({2, 2, 2});
            if (shape == ZoneShape::TurnedBox)  // a corner now points along x, at sqrt(2)
                object->transform.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
            // Its back face is then at x = 0: a ball at -0.45 reaches 0.05 into it, and one at
            // -0.56 ends 0.06 short.
            if (shape == ZoneShape::ShiftedBox)  // off its object's origin: it reaches x = 2
                box->SetCenter({1, 0, 0});
            collider = box;
        } else if (shape == ZoneShape::Ball) {
            collider = object->AddComponent<SphereCollider>();
            static_cast<SphereCollider*>(collider)->SetRadius(1.0f);
        } else {
            // Stands upright, so along x its radius of 1 counts and not its length.
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(1.0f);
            capsule->SetHeight(4.0f);
            collider = capsule;
        }
        collider->SetIsTrigger(true);
        // Only the zone gets a recorder, so a contact gives one line per step.
        Listen(object);
        return collider;
    }

    void MakeBody(BodyShape shape, float x) {
        GameObject* object = Object("Player", {x, 0, 0});
        if (shape == BodyShape::Capsule || shape == BodyShape::LyingCapsule) {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.0f);
            if (shape == BodyShape::LyingCapsule)  // along x: its ends reach 1 from its centre
                capsule->SetDirection(0);
        } else if (shape == BodyShape::Box) {
            object->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        } else {
            object->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        // Without a body the collider would be static, and the static trigger would not report it.
        object->AddComponent<Rigidbody>()->isKinematic = true;
    }
};

// The rows near an edge lie about 0.05 on either side of the touching distance. For
// LyingCapsuleEndInBox, x = 1.95 less a reach of 1 puts the end at 0.95, inside the face at 1, so
// the steps give an enter and then a stay; at 2.06 the end is at 1.06 and both journals are empty.
TEST_P(PhysicsTriggerOverlap, ABodyIsInsideExactlyWhileItsShapeOverlapsTheTriggers) {
    const OverlapCase& overlap = GetParam();
    MakeZone(overlap.zone);
    MakeBody(overlap.body, overlap.x);
    const Journal heard = StepAndTake();
    if (overlap.inside)
        EXPECT_EQ(heard, (Journal{"Zone.Enter:Player"}));
    else
        EXPECT_TRUE(heard.empty());
    EXPECT_EQ(StepAndTake(), overlap.inside ? Journal{"Zone.Stay:Player"} : Journal{}) << "and stays so";
}

// Reaches: box 1 + 0.5, turned box sqrt(2) + 0.5 (about 1.91), shifted box 2 + 0.5, ball and capsule
// 1 + 0.5; a lying capsule reaches 1 + 1 along x.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsTriggerOverlap,
    ::testing::Values(
        OverlapCase{"BallAtBoxCentre", ZoneShape::Box, BodyShape::Ball, 0.0f, true},
        OverlapCase{"BallInBoxFace", ZoneShape::Box, BodyShape::Ball, 1.45f, true},
        OverlapCase{"BallPastBoxFace", ZoneShape::Box, BodyShape::Ball, 1.56f, false},
        OverlapCase{"CapsuleDeepInBox", ZoneShape::Box, BodyShape::Capsule, 0.3f, true},
        OverlapCase{"CapsulePastBoxFace", ZoneShape::Box, BodyShape::Capsule, 1.56f, false},
        OverlapCase{"LyingCapsuleEndInBox", ZoneShape::Box, BodyShape::LyingCapsule, 1.95f, true},
        OverlapCase{"LyingCapsulePastBox", ZoneShape::Box, BodyShape::LyingCapsule, 2.06f, false},
        OverlapCase{"BoxInBoxFace", ZoneShape::Box, BodyShape::Box, 1.45f, true},
        OverlapCase{"BoxPastBoxFace", ZoneShape::Box, BodyShape::Box, 1.56f, false},
        OverlapCase{"BallAtTurnedBoxCorner", ZoneShape::TurnedBox, BodyShape::Ball, 1.85f, true},
        OverlapCase{"BallPastTurnedBoxCorner", ZoneShape::TurnedBox, BodyShape::Ball, 1.97f, false},
        OverlapCase{"BallInShiftedBoxFace", ZoneShape::ShiftedBox, BodyShape::Ball, 2.45f, true},
        OverlapCase{"BallPastShiftedBoxFace", ZoneShape::ShiftedBox, BodyShape::Ball, 2.56f, false},
        OverlapCase{"BallBesideShiftedBox", ZoneShape::ShiftedBox, BodyShape::Ball, -0.45f, true},
        OverlapCase{"BallPastShiftedBoxBack", ZoneShape::ShiftedBox, BodyShape::Ball, -0.56f, false},
        OverlapCase{"BallInBall", ZoneShape::Ball, BodyShape::Ball, 1.45f, true},
        OverlapCase{"BallPastBall", ZoneShape::Ball, BodyShape::Ball, 1.56f, false},
        OverlapCase{"LyingCapsuleEndInBall", ZoneShape::Ball, BodyShape::LyingCapsule, 1.95f, true},
        OverlapCase{"LyingCapsulePastBall", ZoneShape::Ball, BodyShape::LyingCapsule, 2.06f, false},
        OverlapCase{"BoxInBall", ZoneShape::Ball, BodyShape::Box, 1.45f, true},
        OverlapCase{"BoxPastBall", ZoneShape::Ball, BodyShape::Box, 1.56f, false},
        OverlapCase{"CapsuleAlongCapsule", ZoneShape::Capsule, BodyShape::Capsule, 0.0f, true},
        OverlapCase{"CapsuleBesideCapsule", ZoneShape::Capsule, BodyShape::Capsule, 1.45f, true},
        OverlapCase{"CapsulePastCapsule", ZoneShape::Capsule, BodyShape::Capsule, 1.56f, false},
        OverlapCase{"LyingCapsuleEndInCapsule", ZoneShape::Capsule, BodyShape::LyingCapsule, 1.95f, true},
        OverlapCase{"LyingCapsulePastCapsule", ZoneShape::Capsule, BodyShape::LyingCapsule, 2.06f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
