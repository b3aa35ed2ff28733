/*
 * Checks that a punch swells a scale and brings it back exactly to rest, first through the factor
 * curve and then over frames. BuildPunch adds a UIRect on request, and its presence decides
 * whether the rect or the transform is scaled. The resting scale differs on each axis, so a
 * mixed-up axis would show.
 */
#include <gtest/gtest.h>

#include "components/ScalePunch.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

namespace {

class ScalePunchTest : public SceneFixture {
  protected:
    ScalePunch& BuildPunch(bool underCanvas) {
        ScalePunch* made = nullptr;
        Build([&](Scene& s) {
            GameObject* object = s.CreateObject("Thing");
            object->transform.SetLocalScale({2.0f, 1.0f, 0.5f});
            if (underCanvas)
                object->AddComponent<UIRect>()->scale = {1.5f, 1.5f};
            made = object->AddComponent<ScalePunch>();
            made->duration = 0.25f;
        });
        RunFrames(1);
        return *made;
    }
};

TEST_F(ScalePunchTest, SwellsQuicklyThenSettlesExactlyOnItsRestingSize) {
    ScalePunch& punch = BuildPunch(false);
    EXPECT_FLOAT_EQ(punch.FactorAt(0.0f, 0.2f), 1.0f);
    EXPECT_FLOAT_EQ(punch.FactorAt(0.05f, 0.2f), 1.2f) << "the peak comes at a fifth of the time";
    EXPECT_GT(punch.FactorAt(0.1f, 0.2f), punch.FactorAt(0.2f, 0.2f));
    EXPECT_FLOAT_EQ(punch.FactorAt(0.25f, 0.2f), 1.0f);

    punch.Punch(0.2f);
    // Three frames of 1/60 s make 0.05 s, a fifth of the 0.25 s duration, so x is at its peak of
    // 2.0 * 1.2 = 2.4.
    RunFrames(3);
    EXPECT_NEAR(punch.transform().localScale().x, 2.4f, 0.05f);
    punch.Punch(0.2f);
    // The repeat begins while x is near 2.4; taking that as the resting size would fail the exact
    // comparison below.
    RunFrames(30);
    EXPECT_EQ(punch.transform().localScale(), glm::vec3(2.0f, 1.0f, 0.5f)) << "a repeat starts from rest";
}

TEST_F(ScalePunchTest, UnderACanvasItScalesTheRectAndHidingPutsItBackAtRest) {
    ScalePunch& punch = BuildPunch(true);
    const UIRect& rect = *punch.gameObject->GetComponent<UIRect>();
    punch.Punch(0.5f);
    RunFrames(3);
    EXPECT_GT(rect.scale.x, 1.5f);
    EXPECT_EQ(punch.transform().localScale(), glm::vec3(2.0f, 1.0f, 0.5f)) << "the transform is left alone";
    punch.gameObject->SetActive(false);
    EXPECT_EQ(rect.scale, glm::vec2(1.5f));
}

}  // namespace
