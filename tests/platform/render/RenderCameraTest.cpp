/*
 * Checks the camera's conversions between world, screen and viewport points, its rays, and the
 * choice of the main camera. Most tests build one camera with a known pose and a 90-degree view,
 * then compare projected points with pixels worked out by hand. Screen points run from the
 * top-left corner with y down and carry the depth in z, which is what lets a projection be undone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/application/Screen.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "support/SceneFixture.h"

namespace {

class RenderCamera : public SceneFixture {
  protected:
    // At 540 x 960 the middle is (270, 480), and with a 90-degree view one unit at depth d spans
    // 480 / d pixels on both axes. The expected pixels below rest on these numbers.
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::width = 540;
        Screen::height = 960;
    }
    // Screen is static and outlives the test, and one test sets it to 1920 x 1080 and then to
    // zero, so the usual size is put back for whatever runs next.
    void TearDown() override {
        SceneFixture::TearDown();
        Screen::width = 540;
        Screen::height = 960;
    }

    // A camera at `position` turned by `degrees`, with a 90-degree vertical field of view.
    Camera* MakeCamera(glm::vec3 position, glm::vec3 degrees = glm::vec3(0.0f),
                       const char* tag = "MainCamera") {
        Camera* made = nullptr;
        Build([&](Scene& built) {
            GameObject* object = built.CreateObject("Camera");
            object->tag = tag;
            object->transform.SetLocalPosition(position);
            object->transform.SetLocalEulerAngles(degrees);
            made = object->AddComponent<Camera>();
            made->fieldOfView = 90.0f;
        });
        return made;
    }
};

struct Projection {
    const char* name;
    glm::vec3 world;
    glm::vec3 screen;  // pixels from the top-left, y down; z the depth
};

class RenderCameraProjects : public RenderCamera, public ::testing::WithParamInterface<Projection> {};

// The camera sits at the origin looking along +z; with a 90-degree field of view the frustum's top edge
// at depth d is at height d, and its side edge at d times the aspect (540 / 960).
TEST_P(RenderCameraProjects, KnownPoints) {
    Camera* camera = MakeCamera(glm::vec3(0.0f));
    const glm::vec3 screen = camera->WorldToScreenPoint(GetParam().world);
    EXPECT_NEAR(screen.x, GetParam().screen.x, 1e-2f);
    EXPECT_NEAR(screen.y, GetParam().screen.y, 1e-2f);
    EXPECT_NEAR(screen.z, GetParam().screen.z, 1e-4f);
}

// At depth 10 a unit is 48 pixels, so HalfwayLeftAndUp gives x = 270 - 2.8125 * 48 = 135 and y =
// 480 - 5 * 48 = 240. In BehindMirrors the negative depth flips the sign: y = 480 + 480 = 960.
INSTANTIATE_TEST_SUITE_P(Cases, RenderCameraProjects,
                         ::testing::Values(Projection{"Ahead", {0, 0, 10}, {270, 480, 10}},
                                           Projection{"TopEdge", {0, 5, 5}, {270, 0, 5}},
                                           Projection{"BottomEdge", {0, -5, 5}, {270, 960, 5}},
                                           Projection{"RightEdge", {5.625f, 0, 10}, {540, 480, 10}},
                                           Projection{"HalfwayLeftAndUp", {-2.8125f, 5, 10}, {135, 240, 10}},
                                           Projection{"BehindMirrors", {0, 5, -5}, {270, 960, -5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderCamera, TurnedCameraSeesItsForward) {
    Camera* camera = MakeCamera({0.0f, 10.0f, -10.0f}, {45.0f, 0.0f, 0.0f});
    const glm::vec3 target(0.0f, 0.0f, 0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    EXPECT_NEAR(screen.x, 270.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 480.0f, 1e-2f);
    EXPECT_NEAR(screen.z, std::sqrt(200.0f), 1e-3f);
}

TEST_F(RenderCamera, ProjectionFollowsEveryMoveOfTheCameraAndItsParent) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f});
    GameObject* rig = scene->CreateObject("Rig");
    camera->transform().SetParent(&rig->transform, false);
    const glm::vec3 target(0.0f, 0.0f, 10.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint(target).x, 270.0f, 1e-2f);
    // With 48 pixels per unit, the camera at x = 5 sees the target 240 pixels left of the middle,
    // at 30. The rig at -10 then puts the camera at -5 and the target at 510. A view matrix kept
    // from before any of these moves would fail here.
    camera->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    EXPECT_NEAR(camera->WorldToScreenPoint(target).x, 30.0f, 1e-2f) << "the camera moved right";
    rig->transform.SetLocalPosition({-10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(camera->WorldToScreenPoint(target).x, 510.0f, 1e-2f) << "its parent moved it left";
    rig->transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_LT(camera->WorldToScreenPoint(target).z, 0.0f) << "turned away, the target is behind";
}

TEST_F(RenderCamera, ScreenToWorldUndoesWorldToScreen) {
    Camera* camera = MakeCamera({1.0f, 12.0f, -8.0f}, {55.0f, 20.0f, 0.0f});
    for (glm::vec3 world : {glm::vec3(0.0f), glm::vec3(3.0f, 1.0f, 4.0f), glm::vec3(-2.0f, 0.5f, 7.0f)}) {
        const glm::vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
}

TEST_F(RenderCamera, ViewportPointsAreFractionsOfTheScreen) {
    Camera* camera = MakeCamera(glm::vec3(0.0f));
    // A quarter of the 960-pixel height is 240 from the top, so viewport y runs downwards like
    // screen y, while z stays a depth in world units.
    const glm::vec3 world = camera->ViewportToWorldPoint({0.5f, 0.25f, 15.0f});
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 270.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 240.0f, 1e-2f);
    EXPECT_NEAR(camera->WorldToViewportPoint(world).z, 15.0f, 1e-3f);
}

TEST_F(RenderCamera, RayThroughAPointHitsWhatProjectsThere) {
    Camera* camera = MakeCamera({0.0f, 10.0f, -10.0f}, {45.0f, 0.0f, 0.0f});
    const glm::vec3 onFloor(2.0f, 0.0f, 1.0f);
    const Ray ray = camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(onFloor)));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Solves origin.y + t * direction.y = 0 for the floor. The camera looks down at it, so
    // direction.y is not zero.
    const float distance = -ray.origin.y / ray.direction.y;
    EXPECT_NEAR(glm::distance(ray.GetPoint(distance), onFloor), 0.0f, 1e-3f);
}

TEST_F(RenderCamera, AspectFollowsTheScreen) {
    Camera* camera = MakeCamera(glm::vec3(0.0f));
    Screen::width = 1920;
    Screen::height = 1080;
    // The camera is not rebuilt after the resize, so the aspect has to be read from Screen at the
    // time of the call. With zero sizes a plain width / height would be 0 / 0.
    EXPECT_NEAR(camera->WorldToScreenPoint({10.0f * 1920.0f / 1080.0f, 0.0f, 10.0f}).x, 1920.0f, 0.05f);
    Screen::width = 0;
    Screen::height = 0;
    EXPECT_TRUE(std::isfinite(camera->WorldToScreenPoint({1.0f, 1.0f, 1.0f}).x)) << "no screen yet: no NaN";
}

TEST_F(RenderCamera, MainPrefersTheTaggedCameraOfTheActiveScene) {
    Camera* tagged = nullptr;
    Build([&](Scene& built) {
        // The untagged camera comes first, so returning the first one found would fail. Once the
        // tagged one is disabled, this one takes over.
        built.CreateObject("Other")->AddComponent<Camera>();
        GameObject* main = built.CreateObject("Main");
        main->tag = "MainCamera";
        tagged = main->AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject->name, "Other");
    scene.reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
