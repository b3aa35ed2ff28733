/*
 * Checks visuals driven by the player's distance (sprite alpha, group alpha, a material value) and
 * material properties that change over time. The distance tests move the player, run one frame and
 * read the result. The timed tests start a change and follow the material's value frame by frame.
 * The fixture's pointers are filled by whichever build method a test calls, so that call has to
 * come first.
 */
#include <gtest/gtest.h>

#include "components/CanvasGroupHideByDistance.h"
#include "components/MaterialPropertyChangeWithTime.h"
#include "components/MaterialValueByPlayerDistance.h"
#include "components/SpriteAlphaByPlayerDistance.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerController.h"
#include "support/SceneFixture.h"

namespace {

class DistanceVisualsTest : public SceneFixture {
  protected:
    // A player at the origin and a sign whose sprite fades with the distance 2..10 between them.
    void BuildSign() {
        Build([&](Scene& s) {
            player = s.CreateObject("player")->AddComponent<PlayerController>();
            GameObject* object = s.CreateObject("sign");
            sprite = object->AddComponent<SpriteRenderer>();
            sign = object->AddComponent<SpriteAlphaByPlayerDistance>();
            sign->targetSpriteRenderer = sprite;
            sign->distanceRange = {2.0f, 10.0f};
            sign->valueRange = {0.1f, 0.9f};
            sprite->color = {1.0f, 0.5f, 0.0f, 1.0f};
        });
    }

    // The sign stays where it was created, so z alone sets the distance. The component needs a
    // frame to notice the move before the alpha is read.
    float AlphaWithPlayerAt(float z) {
        player->transform().SetPosition({0.0f, 0.0f, z});
        RunFrames(1);
        return sprite->color.a;
    }

    // A pad whose material changes over time.
    void BuildPad() {
        Build([&](Scene& s) {
            GameObject* pad = s.CreateObject("pad");
            renderer =
                pad->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(glm::vec4(1.0f)));
            change = pad->AddComponent<MaterialPropertyChangeWithTime>();
        });
    }

    // These stay null until a test builds its scene; BuildSign and BuildPad each fill a different
    // set.
    PlayerController* player = nullptr;
    MeshRenderer* renderer = nullptr;
    MaterialPropertyChangeWithTime* change = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteAlphaByPlayerDistance* sign = nullptr;
};

TEST_F(DistanceVisualsTest, InsideTheRangeTheValueIsTheDistancesFractionAndEachEdgeAppliesOnce) {
    BuildSign();
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(6.0f), 0.5f);
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(12.0f), 0.9f) << "beyond the far edge: the far value, once";
    // Overwriting the alpha by hand shows whether the edge value is written again. If it were
    // applied in each frame out of range, 0.33 would turn back into 0.9.
    sprite->color.a = 0.33f;
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(14.0f), 0.33f) << "nothing more while out of range";
    // Inside the range the value is the plain fraction (9 - 2) / (10 - 2) = 0.875. Scaling it into
    // valueRange would give 0.1 + 0.875 x 0.8 = 0.8, so valueRange supplies the edge values only.
    // A distance of 6 gives 0.5 either way and cannot tell the two apart.
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(9.0f), 0.875f);
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(1.0f), 0.1f) << "inside the near edge: the near value";
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f) << "the sprite keeps its colour";
}

TEST_F(DistanceVisualsTest, AJumpFromOneSideOfTheRangeToTheOtherAppliesTheOtherEdge) {
    BuildSign();
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(1.0f), 0.1f);
    // No frame runs with the player inside the range, so the far value cannot depend on having
    // passed through it.
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(30.0f), 0.9f) << "a respawn far away must not leave the near value";
    EXPECT_FLOAT_EQ(AlphaWithPlayerAt(0.5f), 0.1f);
}

TEST_F(DistanceVisualsTest, AGroupFadesOutAsTheValueGrowsAndAMaterialTakesTheValue) {
    CanvasGroup* group = nullptr;
    MaterialValueByPlayerDistance* glow = nullptr;
    Build([&](Scene& s) {
        player = s.CreateObject("player")->AddComponent<PlayerController>();
        GameObject* panel = s.CreateObject("panel");
        group = panel->AddComponent<CanvasGroup>();
        auto* hider = panel->AddComponent<CanvasGroupHideByDistance>();
        hider->canvasGroup = group;
        hider->distanceRange = {0.0f, 4.0f};
        hider->valueRange = {0.0f, 1.0f};
        GameObject* pad = s.CreateObject("pad");
        renderer =
            pad->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>(glm::vec4(1.0f)));
        glow = pad->AddComponent<MaterialValueByPlayerDistance>();
        glow->propertyName = "_Glow";
        glow->distanceRange = {0.0f, 4.0f};
        glow->valueRange = {0.0f, 1.0f};
    });
    // Holding the shared pointer keeps the original material alive, so the later comparison cannot
    // be confused by a reused address.
    auto shared = renderer->sharedMaterial;
    player->transform().SetPosition({0.0f, 0.0f, 1.0f});
    RunFrames(1);
    // At distance 1 of 4 the value is 0.25. The material takes it as it is, while the group takes
    // one minus it, 0.75.
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_FLOAT_EQ(glow->material->GetFloat("_Glow"), 0.25f);
    EXPECT_NE(renderer->sharedMaterial, shared) << "the glow changes a copy, not the shared material";
    player->transform().SetPosition({0.0f, 0.0f, 8.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a value of 1 hides the group entirely";
}

TEST_F(DistanceVisualsTest, PropertyChangesEndOnTheirOwnTimesAndCompleteAFrameAfterTheLast) {
    BuildPad();
    // Both start together but last 1 and 2 seconds, so the fast one has to hold its end value
    // while the slow one goes on, and completion has to wait for the slow one.
    change->materialPropertyFloatDatas = {{"_Fast", 0.0f, 1.0f, 1.0f, AnimationCurve::Linear(0, 0, 1, 1)},
                                          {"_Slow", 10.0f, 20.0f, 2.0f, AnimationCurve::Linear(0, 0, 1, 1)}};
    int completedFrame = -1;
    int frame = 0;
    // The listener reads the loop counter by reference, so it notes the frame being run when the
    // event fires.
    change->onComplete.AddListener([&] { completedFrame = frame; });
    RunFrames(1);
    change->BeginPropertiesChange();
    int slowDoneFrame = -1;
    // 150 frames are 2.5 seconds, enough for the slow change and the completion after it.
    for (frame = 1; frame <= 150; ++frame) {
        RunFrames(1);
        if (slowDoneFrame < 0 && renderer->sharedMaterial->GetFloat("_Slow") >= 20.0f)
            slowDoneFrame = frame;
    }
    EXPECT_FLOAT_EQ(renderer->sharedMaterial->GetFloat("_Fast"), 1.0f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial->GetFloat("_Slow"), 20.0f);
    // Stops here if the end value was never seen, since a frame of -1 would make the next
    // comparison meaningless.
    ASSERT_GT(slowDoneFrame, 0);
    EXPECT_EQ(completedFrame, slowDoneFrame + 1);
}

TEST_F(DistanceVisualsTest, StoppingAPropertyChangeLeavesItWhereItStands) {
    BuildPad();
    bool completed = false;
    change->onComplete.AddListener([&] { completed = true; });
    RunFrames(1);
    change->BeginWithCustomSettings({"_Fill", 0.0f, 1.0f, 1.0f, AnimationCurve::Linear(0, 0, 1, 1)});
    // Half of the one-second change has passed, so the value stands near 0.5.
    RunFrames(30);
    change->StopAll();
    const float stoppedAt = renderer->sharedMaterial->GetFloat("_Fill");
    // Another second would carry a change that was still running to its end and fire the
    // completion, so both checks below depend on this wait.
    RunFrames(60);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial->GetFloat("_Fill"), stoppedAt);
    EXPECT_LT(stoppedAt, 0.6f);
    EXPECT_FALSE(completed);
}

}  // namespace
