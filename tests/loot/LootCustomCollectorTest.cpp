/*
 * Checks that an object with the right tag, once touched by an agent's trigger, flies to the
 * collect point a single time. The fixture puts a tagged and an untagged object on either side of
 * the agent. MoveAgentTo() makes the contact; the tests then run frames until a flight would be
 * over and look at the object's place and visibility.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "loot/CustomLootCollectAgent.h"
#include "loot/LootCustomCollector.h"
#include "loot/LootSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// An agent's trigger sweeping over custom collectors, with physics stepped once per frame.
class LootCustomCollectorTest : public LootSceneFixture {
  protected:
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot([this](Scene& s) {
            GameObject* agentObject = s.CreateObject("agent");
            agentObject->AddComponent<Rigidbody>()->isKinematic = true;
            agentObject->AddComponent<SphereCollider>()->SetIsTrigger(true);
            agent = agentObject->AddComponent<CustomLootCollectAgent>();
            collectPoint = &s.CreateObject("collectPoint")->transform;
            collectPoint->SetPosition({0.0f, 2.0f, -6.0f});
            agent->collectTRansform = collectPoint;
            piece = AddCollector(s, "TriggerEnterZone", {4.0f, 0.0f, 0.0f});
            untagged = AddCollector(s, "Untagged", {-4.0f, 0.0f, 0.0f});
        });
        piece->onCollect.AddListener([this] { ++collects; });
    }

    static LootCustomCollector* AddCollector(Scene& s, const char* tag, glm::vec3 position) {
        GameObject* object = s.CreateObject("collectable");
        object->tag = tag;
        object->transform.SetPosition(position);
        object->AddComponent<BoxCollider>();
        auto* collector = object->AddComponent<LootCustomCollector>();
        // Half a second of flight, which the 40 frames run by the tests must be enough to finish.
        collector->time = 0.5f;
        return collector;
    }

    // Moves the agent and steps physics, so that its trigger reports what it now touches.
    void MoveAgentTo(glm::vec3 position) {
        // The agent moves before the physics step, because the step is what finds contacts.
        agent->transform().SetPosition(position);
        RunFrames(1);
        Physics::Simulate(1.0f / 60.0f);
    }

    CustomLootCollectAgent* agent = nullptr;
    Transform* collectPoint = nullptr;
    LootCustomCollector* piece = nullptr;
    LootCustomCollector* untagged = nullptr;
    int collects = 0;
};

TEST_F(LootCustomCollectorTest, ATouchedTaggedObjectFliesToTheCollectPointOnce) {
    MoveAgentTo({4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(piece->collected);
    RunFrames(40);
    EXPECT_EQ(collects, 1);
    EXPECT_FALSE(piece->gameObject->activeSelf());
    EXPECT_LT(glm::distance(piece->transform().position(), collectPoint->position()), 1e-3f);

    // Shows the object again and takes the agent away and back, so that a new contact begins. A
    // second flight would raise the count and hide the object again.
    piece->gameObject->SetActive(true);
    MoveAgentTo({20.0f, 0.0f, 0.0f});
    MoveAgentTo(piece->transform().position());
    RunFrames(40);
    EXPECT_EQ(collects, 1) << "a second contact does nothing";
    EXPECT_TRUE(piece->gameObject->activeSelf());
}

TEST_F(LootCustomCollectorTest, ObjectsWithoutTheTargetTagStayPut) {
    // The agent lands right on the object, so the missing tag is what keeps it in place, not the
    // distance.
    MoveAgentTo({-4.0f, 0.0f, 0.0f});
    RunFrames(40);
    EXPECT_FALSE(untagged->collected);
    EXPECT_EQ(untagged->transform().position(), glm::vec3(-4.0f, 0.0f, 0.0f));
}

TEST_F(LootCustomCollectorTest, AFlightThatKeepsItsObjectShownEndsOnThePoint) {
    untagged->disableOnComplete = false;
    // Called directly, as contact does not pick up an untagged object; the call itself does not
    // look at the tag.
    agent->OnZoneENter(untagged);
    RunFrames(40);
    EXPECT_TRUE(untagged->gameObject->activeSelf());
    EXPECT_LT(glm::distance(untagged->transform().position(), collectPoint->position()), 1e-3f);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 0u);
}

}  // namespace
