/*
 * Checks the damage numbers in a scene built from empty content. Tests ask the controller for a
 * number with DropNew and look for those in play among its children; where the lifetime matters,
 * frames run until the numbers are back in the queue. Queue and shown numbers are two sides of one
 * pool, so both are compared.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "loot/DamageDrop.h"
#include "loot/DamageDropController.h"
#include "platform/objects/Scene.h"
#include "platform/ui/TextLabel.h"
#include "scene/ContentPackage.h"
#include "scene/EnemiesSceneBuilder.h"
#include "support/SceneFixture.h"

namespace {

// The damage numbers as the game builds them, with no camera: numbers rise straight up.
class DamageDrops : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([](Scene& s) { EnemiesSceneBuilder::Build(s, ContentPackage{}, {}); });
        RunFrames(1);
        controller = DamageDropController::instance;
    }

    // Numbers waiting in the queue do not turn up in this search: right after the build it finds
    // none while the queue holds its ten.
    std::vector<DamageDrop*> Shown() const {
        return controller->gameObject->GetComponentsInChildren<DamageDrop>();
    }

    DamageDropController* controller = nullptr;
};

TEST_F(DamageDrops, TenWaitAtStartUpAndANumberShowsTheDamageRisesAndGoesBackAfterItsTime) {
    EXPECT_EQ(controller->damageDropsQueue.size(), static_cast<size_t>(DamageDropController::kStartCopies));
    EXPECT_TRUE(Shown().empty());
    controller->DropNew({1.0f, 2.0f, 3.0f}, 42, false, false);
    ASSERT_EQ(Shown().size(), 1u);
    DamageDrop& number = *Shown().front();
    EXPECT_EQ(number.textMesh->text, "42");
    RunFrames(10);
    EXPECT_GT(number.transform().position().y, 2.0f);
    // The cast drops a part of a frame, so two extra frames make sure the whole time has passed.
    RunFrames(static_cast<int>(controller->dropTime / kStep) + 2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(controller->damageDropsQueue.size(), static_cast<size_t>(DamageDropController::kStartCopies));
}

struct Look {
    bool isEnemy;
    bool fevered;
    // A pointer to member, because the table of cases is built before a controller exists; the
    // test applies it to the live one.
    glm::vec4 DamageDropController::*color;
    bool feverScale;
};

class DamageDropLook : public DamageDrops, public ::testing::WithParamInterface<Look> {};

TEST_P(DamageDropLook, ColourAndSizeFollowWhoWasHitAndTheFever) {
    const Look look = GetParam();
    controller->DropNew({0.0f, 1.0f, 0.0f}, 5, look.isEnemy, look.fevered);
    ASSERT_EQ(Shown().size(), 1u);
    const DamageDrop& number = *Shown().front();
    const glm::vec4 expected = controller->*look.color;
    EXPECT_EQ(glm::vec3(number.textMesh->color), glm::vec3(expected));
    EXPECT_FLOAT_EQ(number.transform().localScale().x, look.feverScale ? controller->feverScale : 1.0f);
}

// With both flags set, the colour follows the enemy flag and the size follows the fever flag.
INSTANTIATE_TEST_SUITE_P(Hits, DamageDropLook,
                         ::testing::Values(Look{false, false, &DamageDropController::playerDamageColor,
                                                false},
                                           Look{false, true, &DamageDropController::feverDamageColor, true},
                                           Look{true, false, &DamageDropController::enemyDamageColor, false},
                                           Look{true, true, &DamageDropController::enemyDamageColor, true}));

TEST_F(DamageDrops, EachSideCanBeSilencedOnItsOwn) {
    controller->showPlayerDamage = false;
    controller->DropNew({0.0f, 1.0f, 0.0f}, 5, false, false);
    EXPECT_TRUE(Shown().empty()) << "damage dealt by the player";
    controller->DropNew({0.0f, 1.0f, 0.0f}, 5, true, false);
    EXPECT_EQ(Shown().size(), 1u) << "damage dealt to the player still shows";
}

// No frame runs between the calls, so no number can come back for reuse: ten come from the queue,
// four are made, and the queue ends at 14.
TEST_F(DamageDrops, MoreThanTenAtOnceMakeMoreThatAllComeBack) {
    for (int i = 0; i < 14; ++i)
        controller->DropNew({0.0f, 1.0f, 0.0f}, i, false, false);
    EXPECT_EQ(Shown().size(), 14u);
    RunFrames(static_cast<int>(controller->dropTime / kStep) + 2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(controller->damageDropsQueue.size(), 14u);
}

}  // namespace
