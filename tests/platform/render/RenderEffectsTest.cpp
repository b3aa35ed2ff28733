/*
 * Runs particle bursts and trails through simulated frames and checks what is alive and what
 * reaches the render list. Make builds a scene with a camera and one effect, the test sets the
 * effect's fields, and RunFrames moves time on, with 60 frames making one second. The camera is
 * needed because collecting takes one.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderList.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneFixture.h"

namespace {

class RenderEffects : public SceneFixture {
  protected:
    template <class T>
    T* Make(glm::vec3 position = glm::vec3(0.0f)) {
        T* made = nullptr;
        Build([&](Scene& built) {
            built.CreateObject("Camera")->AddComponent<Camera>();
            GameObject* object = built.CreateObject("Effect");
            object->transform.SetLocalPosition(position);
            made = object->AddComponent<T>();
        });
        return made;
    }
};

TEST_F(RenderEffects, BurstThrowsItsCountAndTheyLiveTheirLifetime) {
    auto* burst = Make<ParticleBurst>({0.0f, 2.0f, 0.0f});
    burst->count = 12;
    burst->lifetime = 0.5f;
    burst->Play();
    EXPECT_EQ(burst->particleCount(), 12u);
    EXPECT_TRUE(burst->isPlaying());
    // 20 frames are 0.33 seconds, inside the lifetime of 0.5. The 15 that follow bring the total
    // to 0.58, so the particles must be gone.
    RunFrames(20);
    EXPECT_EQ(burst->particleCount(), 12u);
    RunFrames(15);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(RenderEffects, GravityPullsParticlesDown) {
    // 20 units ahead of the camera, so that the whole fall stays in view.
    auto* burst = Make<ParticleBurst>({0.0f, 10.0f, 20.0f});
    burst->count = 20;
    // Without a starting speed gravity alone moves the particles: 0.5 * 10 * 1 * 1 = 5 units in a
    // second. The tolerance leaves room for stepping frame by frame.
    burst->speed = 0.0f;
    burst->gravity = 10.0f;
    burst->lifetime = 5.0f;
    burst->Play();
    RunFrames(60);
    RenderList list;
    list.Collect(*scene, *Camera::main());
    ASSERT_EQ(list.sprites().size(), 20u);
    for (const SpriteInstance& particle : list.sprites())
        EXPECT_NEAR(particle.center.y, 10.0f - 5.0f, 0.2f) << "half g t squared after a second";
}

TEST_F(RenderEffects, EmissionFlowsUntilStopped) {
    auto* burst = Make<ParticleBurst>();
    // No initial burst, so the rate alone gives 30 particles in a second. The lifetime of 10
    // seconds keeps any from expiring during the test.
    burst->count = 0;
    burst->emissionRate = 30.0f;
    burst->lifetime = 10.0f;
    burst->Play();
    RunFrames(60);
    EXPECT_NEAR(static_cast<int>(burst->particleCount()), 30, 1);
    burst->Stop();
    RunFrames(30);
    EXPECT_NEAR(static_cast<int>(burst->particleCount()), 30, 1);
    EXPECT_TRUE(burst->isPlaying()) << "particles in flight still play";
    burst->Clear();
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(RenderEffects, TrailRecordsMovesAndForgetsOldPoints) {
    auto* trail = Make<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int frame = 0; frame < 10; ++frame) {
        // Each step of 0.5 exceeds the minimum distance of 0.1, so each frame adds a point, and
        // ten frames take 0.17 seconds, too short for one to expire.
        trail->transform().SetPosition({0.5f * frame, 0.0f, 0.0f});
        RunFrames(1);
    }
    EXPECT_EQ(trail->positionCount(), 10u);
    RenderList list;
    list.Collect(*scene, *Camera::main());
    EXPECT_EQ(list.ribbons().size(), 9u * 6u)
        << "two triangles between neighbours; the head sits on the last point";
    RunFrames(40);
    ASSERT_EQ(trail->positionCount(), 1u) << "standing still, the trail shrinks to where the object is";
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(4.5f, 0.0f, 0.0f));
    list.Collect(*scene, *Camera::main());
    EXPECT_TRUE(list.ribbons().empty());
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0u);
}

}  // namespace
