/*
 * Checks that a physics step picks up whatever was changed on a collider since the step before:
 * size, centre, layer, trigger flag, parent, transform or presence. A typical test steps once so
 * that the world has read the starting state, makes its change, steps again and measures. Static
 * colliders are measured by casting a ray at them, colliders that belong to a body by the height
 * at which the body comes to rest. Later tests mix several changes within one step, where
 * forgetting one collider or keeping a stale one would show up as a wrong distance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestScene.h"

namespace {

constexpr float kTolerance = 1e-3f;
// Differs from the layer 0 used for plain objects here, so a ray limited to it stops seeing the
// wall once the wall changes layer.
constexpr int32_t kWallLayer = 3;

// The world reads a collider only when it hears of a change: these cases change one thing between two
// steps and check that the next step took it.
class PhysicsChange : public PhysicsTestScene {
  protected:
    // Where a ray from the origin along +z meets the first solid collider on `layers`, if anywhere.
    static std::optional<float> WallDistance(LayerMask layers = LayerMask::Everything) {
        RaycastHit hit;
        // Triggers are ignored explicitly, so the result does not depend on the global trigger
        // setting; a wall turned into a trigger counts as no wall.
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50.0f, layers, QueryTriggerInteraction::Ignore))
            return std::nullopt;
        return hit.distance;
    }

    // A ball body resting on the floor; its centre height tells what its shape is made of.
    Rigidbody* RestingBall() {
        Floor();
        Rigidbody* ball = BallBody("Ball", {0, 0.5f, 0}, 0.5f, false);
        // Without rotation the ball cannot roll, and a leg attached later stays straight below it.
        ball->constraints = Rigidbody::Constraints::FreezeRotation;
        Step(30);
        return ball;
    }

    // A box that, once part of a body, holds the body 2 units higher than its own sphere would.
    GameObject* Leg(const glm::vec3& position) {
        GameObject* leg = Object("Leg", position);
        // Hung with its centre 1 below the ball's, the box reaches 1 + 0.5 = 1.5 down, against 0.5
        // for the sphere. The ball then rests at 1.5, one unit higher.
        leg->AddComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
        return leg;
    }

    // Puts the leg under the ball, the ball lifted so that the leg just clears the floor.
    static void Attach(GameObject& leg, Rigidbody& ball) {
        // False keeps the local values instead of the world pose; the next line then sets the
        // local position anyway.
        leg.transform.SetParent(&ball.transform(), false);
        leg.transform.SetLocalPosition({0, -1.0f, 0});
        // The leg's foot ends up at 1.6 - 1.5 = 0.1, so it drops onto the floor rather than
        // starting inside it.
        ball.transform().SetPosition({0, 1.6f, 0});
    }

    static float Height(const Rigidbody& body) { return body.transform().position().y; }
};

struct WallChangeCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Gets both objects, because some cases alter the wall itself and others only its parent.
    std::function<void(GameObject& parent, BoxCollider& wall)> change;
    std::optional<float> distance;  // where the ray meets the wall after the change
    // GoogleTest finds this friend through the argument's type and prints the name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const WallChangeCase& change, std::ostream* out) { *out << change.name; }
};

class PhysicsWallChange : public PhysicsChange, public ::testing::WithParamInterface<WallChangeCase> {};

// A wall 1 unit thick whose near face is at z = 9.5, below a parent at the origin.
TEST_P(PhysicsWallChange, TheNextStepSeesIt) {
    GameObject* parent = Object("Parent", {0, 0, 0});
    GameObject* object = Object("Wall", {0, 0, 10}, kWallLayer, parent);
    auto* wall = object->AddComponent<BoxCollider>();
    wall->SetSize({4, 4, 1});
    Step();
    // Proves that the world has already read the wall in its first state, so a different answer
    // later can only come from the change.
    ASSERT_NEAR(*WallDistance(), 9.5f, kTolerance);

    GetParam().change(*parent, *wall);
    Step();
    // Only the wall's new layer-filtered presence matters here: a wall moved to another layer
    // counts as a miss.
    const std::optional<float> distance = WallDistance(LayerMask(1 << kWallLayer));
    ASSERT_EQ(distance.has_value(), GetParam().distance.has_value());
    // The assertion above made both optionals agree, so the expected distance has a value whenever
    // this one has.
    if (distance)
        EXPECT_NEAR(*distance, *GetParam().distance, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsWallChange,
    ::testing::Values(
        WallChangeCase{"Resized",
                       [](GameObject&, BoxCollider& wall) {
                           // The near face moves to 10 - 2.5 = 7.5.
                           wall.SetSize({4, 4, 5});
                       },
                       7.5f},
        WallChangeCase{"CentreMoved",
                       [](GameObject&, BoxCollider& wall) {
                           // The centre shifts to z = 7, the near face to 6.5.
                           wall.SetCenter({0, 0, -3});
                       },
                       6.5f},
        WallChangeCase{"MadeATrigger", [](GameObject&, BoxCollider& wall) { wall.SetIsTrigger(true); },
                       std::nullopt},
        WallChangeCase{"Relayered",
                       [](GameObject&, BoxCollider& wall) { wall.gameObject->SetLayer(kWallLayer + 1); },
                       std::nullopt},
        WallChangeCase{"MovedByItsParent",
                       [](GameObject& parent, BoxCollider&) {
                           // The wall itself is not touched; its world centre becomes 10 - 4 = 6
                           // and its face 5.5.
                           parent.transform.SetPosition({0, 0, -4});
                       },
                       5.5f},
        WallChangeCase{"TurnedByItsParent",
                       [](GameObject& parent, BoxCollider&) {
                           // Half a turn about y swings the wall to z = -10, behind the ray's
                           // origin.
                           parent.transform.SetEulerAngles({0, 180, 0});
                       },
                       std::nullopt},
        WallChangeCase{"ScaledByItsParent",
                       [](GameObject& parent, BoxCollider&) {
                           // Scaling acts on both offset and thickness: centre 5, half thickness
                           // 0.25, so the face is at 4.75.
                           parent.transform.SetLocalScale({1, 1, 0.5f});
                       },
                       4.75f},
        WallChangeCase{"Reparented",
                       [](GameObject&, BoxCollider& wall) {
                           GameObject* holder = wall.gameObject->scene().CreateObject("Holder");
                           holder->transform.SetPosition({0, 0, 2});
                           holder->transform.position();
                           // The wall keeps its local z of 10 under the holder at 2, giving a
                           // centre of 12 and a face at 11.5.
                           wall.transform().SetParent(&holder->transform, false);
                       },
                       11.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsChange, AColliderMovedAtEveryStepIsSeenAtEveryStep) {
    GameObject* parent = Object("Parent", {0, 0, 0});
    Object("Wall", {0, 0, 10}, 0, parent)->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    // Repeated because a change notice that worked once but was not armed again would pass a
    // single move and fail at step 2.
    for (int step = 1; step <= 5; ++step) {
        parent->transform.SetPosition({0, 0, static_cast<float>(step)});
        Step();
        ASSERT_NEAR(*WallDistance(), 9.5f + static_cast<float>(step), kTolerance) << "step " << step;
    }
}

TEST_F(PhysicsChange, ShapesOfEveryKindTakeTheirNewSize) {
    auto* ball = Object("Ball", {0, 0, 10})->AddComponent<SphereCollider>();
    Step();
    ball->SetRadius(2.0f);
    Step();
    EXPECT_NEAR(*WallDistance(), 8.0f, kTolerance);

    // Shrunk to get out of the way: the ball's near side is now at 9.9, behind the capsule at 6.
    ball->SetRadius(0.1f);
    auto* capsule = Object("Capsule", {0, 0, 6})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    Step();
    EXPECT_NEAR(*WallDistance(), 5.5f, kTolerance) << "a capsule upright meets the ray with its side";
    capsule->SetDirection(2);
    // The height includes the caps, so lying along z the capsule reaches 2 to each side of 6 and
    // its tip is at 4.
    capsule->SetHeight(4.0f);
    Step();
    EXPECT_NEAR(*WallDistance(), 4.0f, kTolerance) << "laid along z, it meets the ray with its end cap";

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 2, 0}};
    // The same triangle in both windings, so it can be hit from either side.
    mesh->indices = {0, 1, 2, 0, 2, 1};
    auto* pane = Object("Pane", {0, 0, 3})->AddComponent<MeshCollider>();
    Step();
    // The pane stands at z = 3, in front of the capsule, yet the ray still reaches the capsule's
    // tip at 4.
    EXPECT_NEAR(*WallDistance(), 4.0f, kTolerance) << "a mesh collider without a mesh blocks nothing";
    pane->SetSharedMesh(mesh);
    Step();
    EXPECT_NEAR(*WallDistance(), 3.0f, kTolerance);
}

TEST_F(PhysicsChange, AColliderReparentedUnderABodyBecomesPartOfItAndLeavesItAgain) {
    Rigidbody* ball = RestingBall();
    GameObject* leg = Leg({5, 0.5f, 0});
    Step(30);
    ASSERT_NEAR(Height(*ball), 0.5f, 0.05f);

    Attach(*leg, *ball);
    Step(60);
    EXPECT_NEAR(Height(*ball), 1.5f, 0.05f) << "the leg now holds the ball up";

    leg->transform.SetParent(nullptr);
    // Set aside again; left where it was, the detached leg would stand as a static box under the
    // ball.
    leg->transform.SetPosition({5, 0.5f, 0});
    Step(60);
    EXPECT_NEAR(Height(*ball), 0.5f, 0.05f) << "without the leg the ball rests on its sphere again";
}

TEST_F(PhysicsChange, AStaticColliderUnderABodyJoinsItWhenItStopsBeingATrigger) {
    Rigidbody* ball = RestingBall();
    GameObject* leg = Leg({0, 0, 0});
    leg->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Attach(*leg, *ball);
    Step(60);
    ASSERT_NEAR(Height(*ball), 0.5f, 0.05f) << "a trigger never holds a body up";

    leg->GetComponent<BoxCollider>()->SetIsTrigger(false);
    // While the leg was a trigger the ball sank to 0.5 and took the leg's foot to -1, below the
    // floor. Lifting it again lets the now solid leg start clear of the floor.
    ball->transform().SetPosition({0, 1.6f, 0});
    Step(60);
    EXPECT_NEAR(Height(*ball), 1.5f, 0.05f);
}

TEST_F(PhysicsChange, AnObjectKeepsTellingOfItsOtherColliderWhenOneLeaves) {
    GameObject* parent = Object("Parent", {0, 0, 0});
    GameObject* wall = Object("Wall", {0, 0, 10}, 0, parent);
    auto* first = wall->AddComponent<BoxCollider>();
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    Step();
    // Both colliders sit on one object. Dropping the first must not stop the object's later moves
    // from reaching the second, whose face goes to 12 - 0.5 = 11.5.
    first->SetEnabled(false);
    parent->transform.SetPosition({0, 0, 2});
    Step();
    EXPECT_NEAR(*WallDistance(), 11.5f, kTolerance);
}

TEST_F(PhysicsChange, AColliderThatLeavesAfterAChangeIsForgotten) {
    BoxCollider* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    BoxCollider* far = Box("Far", {0, 0, 20}, {4, 4, 1});
    Step();
    wall->SetSize({4, 4, 3});
    wall->transform().SetPosition({0, 0, 12});
    // Hidden with two changes still waiting to be read. The next step must drop them without
    // losing the far wall's own change, which puts its face at 20 - 1.5 = 18.5.
    wall->gameObject->SetActive(false);
    far->SetSize({4, 4, 3});
    Step();
    EXPECT_NEAR(*WallDistance(), 18.5f, kTolerance) << "the hidden wall is gone, the far one changed";

    wall->gameObject->SetActive(true);
    Step();
    // Both the size and the position set before hiding now count: 12 - 1.5 = 10.5.
    EXPECT_NEAR(*WallDistance(), 10.5f, kTolerance) << "shown again, it is read afresh";
}

}  // namespace

namespace {

// Where a ray along -z at `x`, from z = 10, meets a solid collider, if anywhere.
std::optional<float> PostDistance(float x) {
    // Cast from the side opposite to WallDistance and at half the posts' height, so that each x
    // picks out one post.
    RaycastHit hit;
    if (!Physics::Raycast({x, 0.5f, 10}, {0, 0, -1}, hit, 50.0f, LayerMask::Everything,
                          QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return hit.distance;
}

}  // namespace

TEST_F(PhysicsChange, StaticCollidersKeepWorkingWhileOthersLeaveJoinAndMove) {
    Rigidbody* ball = RestingBall();
    std::vector<GameObject*> posts;
    for (int i = 0; i < 8; ++i)
        posts.push_back(Box("Post", {2.0f + static_cast<float>(i), 0.5f, 0}, {0.5f, 1, 0.5f})->gameObject);
    Step();
    // Two removals, a move and an addition all fall within the same batch of steps, so a mix-up
    // between neighbouring colliders would show at the wrong x.
    posts[2]->SetActive(false);
    posts[5]->SetActive(false);
    posts[6]->transform.SetPosition({8, 0.5f, 5});
    GameObject* added = Box("Added", {10, 0.5f, 0}, {0.5f, 1, 0.5f})->gameObject;
    Step(30);
    for (int i = 0; i < 8; ++i) {
        const float x = 2.0f + static_cast<float>(i);
        if (i == 2 || i == 5) {
            EXPECT_FALSE(PostDistance(x)) << "hidden post " << i;
        } else {
            // An unmoved post has its face at z = 0.25, giving 10 - 0.25 = 9.75; post 6, now at z
            // = 5, gives 4.75.
            EXPECT_NEAR(*PostDistance(x), i == 6 ? 4.75f : 9.75f, kTolerance) << "post " << i;
        }
    }
    EXPECT_NEAR(*PostDistance(10), 9.75f, kTolerance) << "the post added last";
    EXPECT_NEAR(Height(*ball), 0.5f, 0.05f) << "the body still rests on the floor";
    posts[5]->SetActive(true);
    added->SetActive(false);
    ball->transform().SetPosition({7, 0.5f, -2});
    // Aimed at post 5, which stands at x = 7 and has just been shown again. Its face at z = -0.25
    // stops a ball of radius 0.5 near z = -0.75; a post that did not return would let it fly
    // through.
    ball->SetVelocity({0, 0, 5});
    Step(60);
    EXPECT_LT(ball->transform().position().z, -0.7f) << "the shown post stops the body";
    EXPECT_NEAR(*PostDistance(7), 9.75f, kTolerance);
    EXPECT_FALSE(PostDistance(10));
}
