/*
 * Checks that an object turns its front toward the main camera, or toward a given target when it
 * has one. Both tests build the same scene, run one frame so that the component can turn the
 * object, and compare its front with the direction to the thing it should face.
 */
#include "components/LookAtTransform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "support/SceneFixture.h"

namespace {

class LookAtTransformTest : public SceneFixture {
  protected:
    // A camera at `cameraAt` and a looker at (0, 2, 0); `useTarget` names a plain object there instead.
    LookAtTransform* BuildLooker(glm::vec3 cameraAt, bool useTarget) {
        LookAtTransform* made = nullptr;
        Build([&](Scene& s) {
            GameObject* camera = s.CreateObject("Camera");
            camera->transform.SetPosition(cameraAt);
            camera->AddComponent<Camera>();
            GameObject* other = s.CreateObject("Other");
            // The other object sits at the camera's mirrored position, so a looker that faced the
            // wrong one would be far outside the tolerance.
            other->transform.SetPosition(-cameraAt);
            GameObject* looker = s.CreateObject("Looker");
            looker->transform.SetPosition({0.0f, 2.0f, 0.0f});
            made = looker->AddComponent<LookAtTransform>();
            // Set in both cases, so the target test also shows that a target takes precedence over
            // the camera.
            made->mainCamera = true;
            if (useTarget)
                made->target = other;
        });
        return made;
    }

    // The front is the local -z axis, so +z points away from what is faced.
    static glm::vec3 TowardsFront(const LookAtTransform& looker) {
        return looker.transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    }
};

TEST_F(LookAtTransformTest, WithNoTargetItTurnsItsFrontToTheMainCamera) {
    const glm::vec3 cameraAt{3.0f, 12.0f, -9.0f};
    LookAtTransform* looker = BuildLooker(cameraAt, false);
    RunFrames(1);
    const glm::vec3 toCamera = glm::normalize(cameraAt - looker->transform().position());
    // A dot product above 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(glm::dot(TowardsFront(*looker), toCamera), 0.999f);
}

TEST_F(LookAtTransformTest, AGivenTargetIsFacedInsteadOfTheCamera) {
    const glm::vec3 cameraAt{3.0f, 12.0f, -9.0f};
    LookAtTransform* looker = BuildLooker(cameraAt, true);
    RunFrames(1);
    const glm::vec3 toOther = glm::normalize(-cameraAt - looker->transform().position());
    EXPECT_GT(glm::dot(TowardsFront(*looker), toOther), 0.999f);
}

}  // namespace
