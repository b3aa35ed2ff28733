/*
 * Checks which virtual camera the brain shows and how its view travels from one to another. The
 * fixture builds the brain and the cameras A and B; a test changes priorities, enabled states or
 * targets, and the change shows in the frames run afterwards, when the brain moves its own
 * transform, which CameraPosition() reads. A default blend takes 60 frames, so frame counts stand
 * for fractions of a blend.
 */
#include "platform/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "support/SceneFixture.h"

namespace {

// A main camera with a brain (1 s default blend) and two fixed virtual cameras, A at x = 0 (priority 10)
// and B at x = 10 (priority 5), both looking along +z.
class CameraBrainTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& scene) {
            brain = scene.CreateObject("Main Camera")->AddComponent<CameraBrain>();
            brain->defaultBlendTime = 1.0f;
            a = AddCamera(scene, "A", {0, 0, 0}, 10);
            b = AddCamera(scene, "B", {10, 0, 0}, 5);
        });
    }

    static VirtualCamera* AddCamera(Scene& scene, const char* name, glm::vec3 position, int priority) {
        GameObject* object = scene.CreateObject(name);
        object->transform.SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        return camera;
    }

    glm::vec3 CameraPosition() const { return brain->transform().position(); }

    CameraBrain* brain = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, CutsToTheHighestPriorityCameraAtStart) {
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), a);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, DisabledCamerasAreSkippedAndEqualPrioritiesGoToTheLatestLive) {
    a->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), b);
    // Both now have priority 10. A goes live after B, so the tie goes to A.
    b->priority = 10;
    a->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), a);
}

TEST_F(CameraBrainTest, BlendEasesInAndOutOverTheDefaultBlendTime) {
    RunFrames(1);
    b->priority = 20;
    // 15 of 60 frames give t = 0.25, eased to 3t^2 - 2t^3 = 0.15625; over the 10 units to B that
    // is x = 1.5625.
    RunFrames(15);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_NEAR(brain->blendWeight(), 0.15625f, 1e-4f);  // eased at a quarter of the way
    EXPECT_NEAR(CameraPosition().x, 1.5625f, 1e-3f);
    RunFrames(15);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    // 61 frames in all, one past the blend's end, so the position must be B's exactly.
    RunFrames(31);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(10, 0, 0));
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromThePoseReachedSoFar) {
    RunFrames(1);
    b->priority = 20;
    RunFrames(30);
    const glm::vec3 reached = CameraPosition();
    b->priority = 5;
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), a);
    // One frame into the new blend the eased weight is about 0.0008, which moves the view only
    // 0.004 units of the 5 back to A. A blend started from B's own pose would jump to nearly x =
    // 10.
    EXPECT_NEAR(glm::distance(CameraPosition(), reached), 0.0f, 0.01f) << "no jump on the interruption";
    RunFrames(60);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, BlendFromAMovingCameraFollowsItWhileItStaysLive) {
    RunFrames(1);
    b->priority = 20;
    // A is outranked but still enabled. The pose it had on the last frame, at z = 0, would give 0
    // at the halfway point and not 2.
    a->transform().SetPosition({0, 0, 4});
    RunFrames(30);
    EXPECT_NEAR(CameraPosition().z, 2.0f, 1e-3f) << "halfway between A's live z = 4 and B's z = 0";
}

TEST_F(CameraBrainTest, ViewStaysWhereItIsWithNoLiveCameraAndBlendsBackWhenOneReturns) {
    RunFrames(1);
    b->priority = 20;
    RunFrames(30);
    const glm::vec3 held = CameraPosition();
    a->SetEnabled(false);
    b->SetEnabled(false);
    RunFrames(10);
    EXPECT_EQ(brain->activeCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), held);
    // The blend to B starts from the held view at x = 5, so its first frame moves it by only about
    // 0.004.
    b->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(glm::distance(CameraPosition(), held), 0.0f, 0.01f);
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
    brain->defaultBlendTime = 0.0f;
    RunFrames(1);
    b->priority = 20;
    RunFrames(1);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(10, 0, 0));
}

TEST_F(CameraBrainTest, FollowAndLookAtPlaceAndAimTheView) {
    GameObject* player = scene->CreateObject("Player");
    player->transform.SetPosition({3, 0, 3});
    a->follow = player;
    a->followOffset = {0, 10, -10};
    a->lookAt = player;
    a->aimOffset = {0, 1, 0};
    a->fieldOfView = 40.0f;
    RunFrames(1);
    // The player at (3, 0, 3) plus the offset (0, 10, -10). The aim point is (3, 1, 3), which seen
    // from there lies in direction (0, -9, 10).
    EXPECT_EQ(CameraPosition(), glm::vec3(3, 10, -7));
    const glm::vec3 view = brain->transform().forward();
    const glm::vec3 expected = glm::normalize(glm::vec3(0, -9, 10));
    EXPECT_NEAR(glm::distance(view, expected), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(brain->pose().fieldOfView, 40.0f);
}

TEST_F(CameraBrainTest, DestroyedFollowTargetLeavesTheCameraAtItsOwnPlace) {
    GameObject* player = scene->CreateObject("Player");
    player->transform.SetPosition({3, 0, 3});
    a->follow = player;
    RunFrames(1);
    scene->Destroy(player);
    RunFrames(2);
    // Following must have left A's own transform at the origin for the view to return there.
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0));
}

}  // namespace
