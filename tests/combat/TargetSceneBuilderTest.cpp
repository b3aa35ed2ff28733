#include <gtest/gtest.h>

#include "combat/CombatSceneFixture.h"
#include "combat/Health.h"
#include "platform/physics/Physics.h"
#include "scene/TargetSceneBuilder.h"
#include "scene/WorldContent.h"
#include "scene/WorldSceneBuilder.h"

namespace {

// The character with a world "Yard" of two rooms (only their DynamicObjects); room 2 lists two targets
// ahead of the character, one of 20 health.
class TargetSceneBuilderTest : public CombatSceneFixture {
  protected:
    void SetUp() override {
        CombatSceneFixture::SetUp();
        BuildCombat();
        world.worldName = "Yard";
        world.rooms.resize(2);
        world.rooms[1].targets = {{{0.0f, 0.0f, 5.0f}, 20}, {{2.0f, 0.0f, 8.0f}, 50}};
        BuiltRooms rooms;
        for (int room = 1; room <= 2; ++room) {
            RoomParts parts;
            parts.world = &world;
            parts.roomNumber = room;
            parts.root = scene->CreateObject(WorldSceneBuilder::RoomName("Yard", room));
            parts.dynamicObjects = scene->CreateObject(WorldSceneBuilder::kDynamicObjects, parts.root);
            rooms.push_back(parts);
        }
        TargetSceneBuilder::Build(*scene, rooms);
        LoadWeapons();
        RunFrames(1);
    }

    WorldContent world;

    std::vector<Health*> Targets() const {
        return scene->Find("Yard_Room_2")->GetComponentsInChildren<Health>(true);
    }
};

TEST_F(TargetSceneBuilderTest, TargetsStandInTheirRoomsDynamicObjectsAtFullHealth) {
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]->transform().parent()->gameObject->name, WorldSceneBuilder::kDynamicObjects);
    EXPECT_EQ(targets[0]->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(targets[0]->currHealth, 20.0f);
    EXPECT_FLOAT_EQ(targets[1]->totalHealth, 50.0f);
    EXPECT_TRUE(scene->Find("Yard_Room_1")->GetComponentsInChildren<Health>(true).empty());
}

// The gun does 10 a shot every 0.5 s: the near target falls at the second hit, is hidden and leaves the
// radar's list that frame, and the character turns to the other.
TEST_F(TargetSceneBuilderTest, AShotDownTargetIsHiddenAndLeavesTheViewAtOnce) {
    Health* near = Targets()[0];
    GameObject* nearObject = near->gameObject;
    bool listedWhenDead = true;
    near->onDie.AddListener([&] {
        const auto& listed = Radar().visibleTargets;
        listedWhenDead = std::find(listed.begin(), listed.end(), nearObject) != listed.end();
    });
    RunFrames(90);
    EXPECT_TRUE(near->isDead);
    EXPECT_FALSE(nearObject->activeSelf());
    EXPECT_FALSE(listedWhenDead) << "the death list ran after the target had left the radar's list";
    EXPECT_EQ(Shooter().detectedTransform, Targets()[1]->gameObject);
}

}  // namespace
