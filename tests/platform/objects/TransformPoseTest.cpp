/*
 * Checks the world poses that transforms work out from their parent chain and keep until a change
 * makes them stale. The fixture builds a small turned hierarchy and reads its poses once, so the
 * tests begin with cached values and a change that is not passed down shows up as an old result.
 * Two other signs of a change are tested as well: the pose version, which differs afterwards, and
 * the ObjectWatcher, which is told when a pose that had been read goes stale. Reparenting runs as
 * a parameterised test, keeping either the world or the local pose.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace {

// Compares squared lengths: the limit of 1e-8 means a distance of 1e-4, which leaves room for
// float rounding.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length2(a - b) < 1e-8f;
}

// A parent at (10, 0, 0) turned 90 degrees about y, with two children and a grandchild below the first.
class TransformPose : public ::testing::Test {
  protected:
    void SetUp() override {
        parent = scene.CreateObject("parent");
        child = scene.CreateObject("child", parent);
        sibling = scene.CreateObject("sibling", parent);
        grandchild = scene.CreateObject("grandchild", child);
        parent->transform.SetLocalPosition({10, 0, 0});
        // This turn sends local +z to world +x, so the child at local (0, 0, 2) stands at (12, 0,
        // 0) and the sibling at (8, 0, 0). The grandchild's offset lies along the axis of the turn
        // and stays upright, giving (12, 1, 0).
        parent->transform.SetLocalEulerAngles({0, 90, 0});
        child->transform.SetLocalPosition({0, 0, 2});
        sibling->transform.SetLocalPosition({0, 0, -2});
        grandchild->transform.SetLocalPosition({0, 1, 0});
        ReadEveryPose();
    }

    // `other` is null except in the tests that create it, hence the check; those tests call this
    // again to cache its pose too.
    void ReadEveryPose() {
        for (GameObject* object : {parent, child, sibling, grandchild, other})
            if (object)
                object->transform.position();
    }

    Scene scene;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* sibling = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* other = nullptr;
};

TEST_F(TransformPose, FollowsTheParentChainOnceRead) {
    EXPECT_TRUE(Near(child->transform.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(sibling->transform.position(), {8, 0, 0}));
    EXPECT_TRUE(Near(grandchild->transform.position(), {12, 1, 0}));
}

// Each level places its children by moving, then turning, then scaling them: the world matrix is the
// product of those, level by level, and points, scales and turns read from it agree.
TEST_F(TransformPose, WorldMatricesMoveTurnAndScaleInThatOrder) {
    const auto place = [](Transform& t, glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(degrees);
        t.SetLocalScale(scale);
        return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(MathUtil::Euler(degrees)) *
               glm::scale(glm::mat4(1.0f), scale);
    };
    const glm::mat4 parentLocal = place(parent->transform, {10, -2, 3}, {20, 90, -35}, {2, 3, 0.5f});
    const glm::mat4 childLocal = place(child->transform, {0, 1, 2}, {-60, 10, 5}, {0.25f, 1, 4});
    const glm::mat4 expected = parentLocal * childLocal;
    const glm::mat4 world = child->transform.localToWorldMatrix();
    // glm matrices are indexed by column first, then row.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(world[column][row], expected[column][row], 1e-5f) << column << "," << row;
    EXPECT_TRUE(
        Near(child->transform.TransformPoint({1, -1, 2}), glm::vec3(expected * glm::vec4(1, -1, 2, 1))));
    // The scales multiply axis by axis down the chain: 2 * 0.25 = 0.5, 3 * 1 = 3 and 0.5 * 4 = 2.
    EXPECT_TRUE(Near(child->transform.lossyScale(), {0.5f, 3, 2}));
    EXPECT_TRUE(
        Near(child->transform.InverseTransformPoint(child->transform.TransformPoint({3, 4, 5})), {3, 4, 5}));
}

TEST_F(TransformPose, AParentsMoveReachesEveryDescendantAlreadyCached) {
    parent->transform.SetLocalPosition({0, 0, 0});
    // The grandchild is read before the child, so this read has to take the parent's move into
    // account through a level that nobody has read since. The parent is still turned, hence (2, 1,
    // 0).
    EXPECT_TRUE(Near(grandchild->transform.position(), {2, 1, 0}));
    EXPECT_TRUE(Near(child->transform.position(), {2, 0, 0}));
    parent->transform.SetLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(Near(grandchild->transform.position(), {0, 1, 2}));
    EXPECT_TRUE(Near(grandchild->transform.forward(), {0, 0, 1}));
    // Scaling the parent stretches the offsets below it as well: (0, 1, 2) becomes (0, 2, 4).
    parent->transform.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(grandchild->transform.position(), {0, 2, 4}));
    EXPECT_TRUE(Near(grandchild->transform.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformPose, AMoveOfAStaleParentStillReachesItsChildren) {
    parent->transform.SetLocalPosition({0, 0, 0});  // nothing reads the poses in between
    // The descendants are already stale here, and the second move must still count: 5 + 2 = 7
    // along x.
    parent->transform.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Near(child->transform.position(), {7, 0, 0}));
    // The child has just been read but the grandchild has not, so the chain is partly fresh and
    // partly stale when it changes again. The grandchild must end at 6 + 3 = 9 along x.
    child->transform.SetLocalPosition({0, 0, 3});
    parent->transform.SetLocalPosition({6, 0, 0});
    EXPECT_TRUE(Near(grandchild->transform.position(), {9, 1, 0}));
}

TEST_F(TransformPose, VersionsChangeForTheMovedTransformAndItsDescendantsOnly) {
    other = scene.CreateObject("other");
    ReadEveryPose();
    const uint64_t parentBefore = parent->transform.poseVersion();
    const uint64_t siblingBefore = sibling->transform.poseVersion();
    const uint64_t grandchildBefore = grandchild->transform.poseVersion();
    const uint64_t otherBefore = other->transform.poseVersion();
    // The grandchild sits on the child's y axis, so this turn leaves its position alone; its
    // version must change all the same, because its rotation does.
    child->transform.SetLocalEulerAngles({0, 45, 0});
    EXPECT_EQ(parent->transform.poseVersion(), parentBefore);
    EXPECT_EQ(sibling->transform.poseVersion(), siblingBefore);
    EXPECT_EQ(other->transform.poseVersion(), otherBefore);
    EXPECT_NE(grandchild->transform.poseVersion(), grandchildBefore);
    EXPECT_TRUE(Near(sibling->transform.position(), {8, 0, 0}));
}

TEST_F(TransformPose, AVersionChangesAgainAfterEveryReadAndMove) {
    const uint64_t first = grandchild->transform.poseVersion();
    parent->transform.SetLocalPosition({1, 0, 0});
    const uint64_t second = grandchild->transform.poseVersion();
    // Reading here makes the pose current again, so the next move starts from a fresh pose rather
    // than a stale one.
    grandchild->transform.position();
    parent->transform.SetLocalPosition({2, 0, 0});
    const uint64_t third = grandchild->transform.poseVersion();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    glm::vec3 childAfter;  // the child's world position once it hangs under `sibling`
};

class TransformReparent : public TransformPose, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(TransformReparent, TakesTheNewParentsPoseAndLeavesTheOldOnesChildren) {
    other = scene.CreateObject("other");
    other->transform.SetLocalPosition({0, 5, 0});
    ReadEveryPose();
    const uint64_t grandchildBefore = grandchild->transform.poseVersion();
    // The child goes from a turned parent to an unturned one at (0, 5, 0). Keeping the world pose
    // leaves it at (12, 0, 0); keeping the local offset (0, 0, 2) puts it at (0, 5, 2).
    child->transform.SetParent(&other->transform, GetParam().worldPositionStays);
    EXPECT_TRUE(Near(child->transform.position(), GetParam().childAfter));
    EXPECT_TRUE(Near(grandchild->transform.position(), GetParam().childAfter + glm::vec3(0, 1, 0)));
    EXPECT_NE(grandchild->transform.poseVersion(), grandchildBefore);
    other->transform.SetLocalPosition({0, 6, 0});
    EXPECT_TRUE(Near(child->transform.position(), GetParam().childAfter + glm::vec3(0, 1, 0)));
    // The old parent's move must still reach the sibling, now at (-2, 0, 0), but no longer the
    // child.
    parent->transform.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Near(child->transform.position(), GetParam().childAfter + glm::vec3(0, 1, 0)));
    EXPECT_TRUE(Near(sibling->transform.position(), {-2, 0, 0}));
}

// The last argument names the instances after their case; googletest requires such names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TransformReparent,
                         ::testing::Values(ReparentCase{"WorldPoseStays", true, {12, 0, 0}},
                                           ReparentCase{"LocalPoseStays", false, {0, 5, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts what a watched object hears.
class CountingWatcher : public ObjectWatcher {
  public:
    void PoseStale(GameObject&) override { ++staleCount; }
    void LayerChanged(GameObject&) override { ++layerCount; }
    int staleCount = 0;
    int layerCount = 0;
};

TEST_F(TransformPose, AWatcherHearsEachTimeItsObjectsPoseGoesStaleWhereverTheChangeCameFrom) {
    CountingWatcher watcher;
    // Only the grandchild is watched, so the counts concern its pose alone, whichever ancestor was
    // changed.
    grandchild->SetWatcher(&watcher);
    parent->transform.SetLocalPosition({1, 2, 3});
    EXPECT_EQ(watcher.staleCount, 1) << "an ancestor's move reaches a watched descendant";
    child->transform.SetLocalPosition({0, 0, 3});
    EXPECT_EQ(watcher.staleCount, 1) << "a pose already stale is not reported again";
    grandchild->transform.position();
    child->transform.SetLocalScale({2, 2, 2});
    EXPECT_EQ(watcher.staleCount, 2) << "once read, the next change is heard";
    grandchild->transform.position();
    grandchild->transform.SetParent(&sibling->transform);
    EXPECT_EQ(watcher.staleCount, 3) << "a new parent is a pose change";
    grandchild->transform.position();
    other = scene.CreateObject("other");
    other->transform.SetLocalPosition({5, 5, 5});
    sibling->transform.position();
    EXPECT_EQ(watcher.staleCount, 3) << "unrelated objects are not reported";
    grandchild->SetWatcher(nullptr);
    // The pose was read after the last report, so this move would have been counted had the
    // watcher still been set.
    sibling->transform.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(watcher.staleCount, 3) << "a removed watcher hears nothing";
}

TEST_F(TransformPose, AWatcherHearsLayerChangesThatChangeTheLayer) {
    CountingWatcher watcher;
    child->SetWatcher(&watcher);
    child->SetLayer(3);
    child->SetLayer(3);
    EXPECT_EQ(child->layer(), 3);
    EXPECT_EQ(watcher.layerCount, 1) << "setting the layer it already has changes nothing";
    parent->SetLayer(4);
    EXPECT_EQ(watcher.layerCount, 1) << "layers are per object";
    EXPECT_EQ(watcher.staleCount, 0);
}

}  // namespace
