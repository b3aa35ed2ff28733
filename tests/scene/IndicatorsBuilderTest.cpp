/*
 * Checks the arrows that point to things off to the character's side, using the game's full scene.
 * A marker is placed 60 units from the character, one indicator of each kind is created for it
 * through the ring's controller, and after a frame its place, rotation, opacity and picture are
 * read back. All the indicators share the one marker.
 */
#include "scene/IndicatorsBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"
#include "scene/GameSceneBuilder.h"
#include "support/StoreSceneFixture.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"

namespace {

using IndicatorType = UIIndicatorsController::IndicatorType;

// The game's scene with an indicator of each kind aimed at a marker far to the character's side.
class IndicatorsBuilderTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        PreferenceStore::SetInt("Ver_1.0.0", 1);
        Build(GameSceneBuilder::For(nullptr));
        RunFrames(2);
        marker = scene->CreateObject("Marker");
    }

    GameObject* marker = nullptr;
};

TEST_F(IndicatorsBuilderTest, EveryKindGetsItsOwnArrowOnTheRingWithAnUprightPicture) {
    UIIndicatorsController* ring = UIIndicatorsController::instance;
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->cam, nullptr) << "the ring projects through the game's camera";
    const glm::vec3 player = PlayerController::instance->transform().position();
    marker->transform.SetPosition(player + glm::vec3(60.0f, 0.0f, 0.0f));
    std::string pictures;
    for (IndicatorType type :
         {IndicatorType::Chest, IndicatorType::WeaponUpgrade, IndicatorType::HatsUpgrade}) {
        UIIndicator* indicator = ring->CreateNewIndicator(type, marker);
        ASSERT_NE(indicator, nullptr) << static_cast<int>(type);
        EXPECT_EQ(indicator->gameObject->transform.parent(), &ring->gameObject->transform);
        // The place and rotation are read only after a frame, which gives the ring a chance to lay
        // the new indicator out.
        RunFrames(1);
        const glm::vec2 place = indicator->rectTransform->anchoredPosition;
        EXPECT_GT(place.x, 0.0f) << "the marker lies to the right";
        // The anchored position is in canvas units while xDist and yDist are compared in pixels,
        // hence the factor. Half a pixel is allowed at either end.
        const float radius = glm::length(place) * ring->pixelsPerUnit;
        EXPECT_GE(radius, ring->xDist - 0.5f) << "on the ring, not at the marker's place";
        EXPECT_LE(radius, ring->yDist + 0.5f);
        ASSERT_NE(indicator->uprightIcon, nullptr);
        // The picture is upright when its own turn cancels the arrow's. The remainder folds whole
        // turns away: 90 and 270 add up to 360, which counts as 0.
        EXPECT_NEAR(
            std::remainder(indicator->uprightIcon->rotation + indicator->rectTransform->rotation, 360.0f),
            0.0f, 0.01f);
        EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 1.0f) << "far from the character: fully shown";
        pictures += indicator->uprightIcon->gameObject->GetComponent<UIImage>()->sprite + " ";
    }
    // The names were joined in the order of creation, each followed by a space, so this one
    // comparison checks both the pictures and their order.
    EXPECT_EQ(pictures, "treasure pistol tophat ");
}

}  // namespace
