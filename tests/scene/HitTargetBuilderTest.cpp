/*
 * Checks that a built hit target is complete and can be both found and hurt. One test compares the
 * settings with the finished object; the other casts a ray at it and then sends a hit through its
 * hitable to its health.
 */
#include "scene/HitTargetBuilder.h"

#include <gtest/gtest.h>

#include "combat/HitTargetFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

using HitTargetBuilderTest = HitTargetFixture;

TEST_F(HitTargetBuilderTest, MakesAFullTargetOnTheEnemyLayerWithItsAimPointAndAHiddenBar) {
    HitTargetSettings settings = Settings(60);
    settings.tag = "Turret";
    settings.hitPointHeight = 1.5f;
    HitTarget target = BuildTarget(settings);
    GameObject& object = *target.hitable->gameObject;
    EXPECT_EQ(object.layer(), LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(object.tag, "Turret");
    // The aim point's height comes from hitPointHeight, not from the collider.
    EXPECT_FLOAT_EQ(target.hitable->hitTransform->position().y, 1.5f);
    EXPECT_FLOAT_EQ(target.health->currHealth, 60.0f);
    EXPECT_TRUE(target.health->isFullHP);
    EXPECT_EQ(target.health->healthBar, target.healthBar);
    EXPECT_FALSE(target.healthBar->bodyObj->activeSelf());
    EXPECT_TRUE(target.hitable->impactAudioSource && target.hitable->impactAudioSource->clip);
}

TEST_F(HitTargetBuilderTest, ARayOnTheEnemyLayerFindsTheTargetAndItsHitsReachItsHealth) {
    HitTarget target = BuildTarget(Settings(60));
    RunFrames(1);
    RaycastHit hit;
    // The ray starts at z -5 and reaches z 5, passing the target on the way; the mask limits it to
    // the enemy layer.
    ASSERT_TRUE(
        Physics::Raycast({0.0f, 0.5f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit, 10.0f, LayerMask::GetMask({"Enemy"})));
    EXPECT_EQ(hit.collider->gameObject->GetComponent<EnemyHitable>(), target.hitable);
    target.hitable->GetHit(25);
    // 60 points less a hit of 25 leave 35.
    EXPECT_FLOAT_EQ(target.health->currHealth, 35.0f);
}

}  // namespace
