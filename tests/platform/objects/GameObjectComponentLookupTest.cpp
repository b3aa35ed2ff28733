/*
 * Asks an object for components by exact and by base type, changes its components, and asks again.
 * A lookup made before a change matters as much as the one after it, since it gives a remembered
 * answer the chance to go stale. The last test follows a collider's search for its body up the
 * parents.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SceneFixture.h"

namespace {

// Remembered GetComponent answers must follow every change of an object's components.
class ComponentLookup : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) { holder = s.CreateObject("holder"); });
    }

    GameObject* holder = nullptr;
};

TEST_F(ComponentLookup, AnAnswerOfNoneGivesWayToAComponentAddedLater) {
    // Asked before anything is added, so that the empty answer is there to be outdated.
    EXPECT_EQ(holder->GetComponent<Collider>(), nullptr);
    auto* sphere = holder->AddComponent<SphereCollider>();
    EXPECT_EQ(holder->GetComponent<Collider>(), sphere);
    EXPECT_EQ(holder->GetComponent<SphereCollider>(), sphere);
    EXPECT_EQ(holder->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(ComponentLookup, FindsTheFirstMatchInOrderThroughBaseAndDerivedTypes) {
    auto* box = holder->AddComponent<BoxCollider>();
    auto* sphere = holder->AddComponent<SphereCollider>();
    EXPECT_EQ(holder->GetComponent<Collider>(), box);
    EXPECT_EQ(holder->GetComponent<SphereCollider>(), sphere);
    // Each component matches the common base, so the first one added wins.
    EXPECT_EQ(holder->GetComponent<Component>(), box);
}

TEST_F(ComponentLookup, ADestroyedComponentIsNoLongerFound) {
    auto* box = holder->AddComponent<BoxCollider>();
    auto* sphere = holder->AddComponent<SphereCollider>();
    ASSERT_EQ(holder->GetComponent<Collider>(), box);
    scene->Destroy(box);
    // Destruction takes effect with the frame, so one has to run before the lookup changes.
    RunFrames(1);
    EXPECT_EQ(holder->GetComponent<Collider>(), sphere);
    EXPECT_EQ(holder->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(ComponentLookup, TheAttachedBodyIsTheFirstEnabledOneUpTheParents) {
    GameObject* child = scene->CreateObject("child", holder);
    auto* collider = child->AddComponent<BoxCollider>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    auto* off = holder->AddComponent<Rigidbody>();
    auto* on = holder->AddComponent<Rigidbody>();
    // Still enabled at this point, the first body on the parent wins over the second.
    EXPECT_EQ(collider->attachedRigidbody(), off);
    off->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), on);
    // A body on the collider's own object comes before those of its parents, even when added last.
    auto* own = child->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), own);
}

}  // namespace
