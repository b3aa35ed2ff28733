/*
 * Builds characters from a CharacterLook and measures the result: layer, rig links, colours, sizes
 * and a pose. Make runs the two builder steps in order, body first and animation second, as the
 * second works on the parts returned by the first, and runs no frame itself. ShapesOf then finds
 * the body's renderers by object name, so the names given by the builder are part of what is
 * tested.
 */
#include "scene/CharacterBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "components/CharacterRig.h"
#include "components/CharacterStateMachine.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/SceneFixture.h"

namespace {

// Each shape of a character's body by name (the first one where a name repeats, e.g. the left sleeve).
std::map<std::string, const MeshRenderer*> ShapesOf(const CharacterBuilder::Parts& character) {
    std::map<std::string, const MeshRenderer*> shapes;
    // emplace keeps the entry already there, so later shapes with a repeated name are ignored.
    for (const MeshRenderer* shape : character.body->gameObject->GetComponentsInChildren<MeshRenderer>())
        shapes.emplace(shape->gameObject->name, shape);
    return shapes;
}

class CharacterBuilderTest : public SceneFixture {
  protected:
    CharacterBuilder::Parts Make(const CharacterLook& look) {
        CharacterBuilder::Parts character;
        Build([&](Scene& s) {
            character = CharacterBuilder::BuildBody(s, "Enemy", "Enemy", look);
            CharacterBuilder::AddAnimation(character, look);
        });
        return character;
    }
};

TEST_F(CharacterBuilderTest, TheBodyStandsOnItsLayerWithTheSharedStateMachineAndRigs) {
    const CharacterBuilder::Parts character = Make(CharacterLook{});
    EXPECT_EQ(character.root->layer(), LayerMask::NameToLayer("Enemy"));
    ASSERT_NE(character.anims, nullptr);
    EXPECT_EQ(character.anims->GetCurrentStateInfo(CharacterStateMachine::kFallLayer).name, "Empty");
    EXPECT_EQ(character.rig->anims, character.anims);
    EXPECT_EQ(character.rig->gunAimingRig, character.gunAimingRig);
    EXPECT_EQ(character.gunAimingRig->weight, 0.0f);
    EXPECT_EQ(character.body->parent(), &character.root->transform);
}

TEST_F(CharacterBuilderTest, TheLookPaintsAndSizesTheBody) {
    CharacterLook big;
    big.shirt = {0.1f, 0.2f, 0.9f, 1.0f};
    big.skin = {0.4f, 0.8f, 0.3f, 1.0f};
    big.trousers = {0.5f, 0.1f, 0.1f, 1.0f};
    big.scale = 2.0f;
    big.bulk = 1.5f;
    big.headSize = 0.6f;
    const CharacterBuilder::Parts character = Make(big);
    auto shapes = ShapesOf(character);

    EXPECT_EQ(shapes.at("Chest")->sharedMaterial->color, big.shirt);
    EXPECT_EQ(shapes.at("Head")->sharedMaterial->color, big.skin);
    EXPECT_EQ(shapes.at("Trouser")->sharedMaterial->color, big.trousers);
    const glm::vec3 chest = shapes.at("Chest")->transform().localScale();
    // Width takes bulk and scale, 0.56 * 1.5 * 2 = 1.68, while height takes scale alone, 0.36 * 2
    // = 0.72. The head likewise leaves bulk out: 0.6 * 2 = 1.2.
    EXPECT_FLOAT_EQ(chest.x, 0.56f * 1.5f * 2.0f);
    EXPECT_FLOAT_EQ(chest.y, 0.36f * 2.0f);
    EXPECT_FLOAT_EQ(shapes.at("Head")->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(character.rig->hips->localPosition().y, 0.95f * 2.0f);
    const auto* capsule = character.root->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->height(), 4.0f);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.8f);
}

TEST_F(CharacterBuilderTest, ALookWithoutLegsOrGunLeavesThemOutAndStillPoses) {
    CharacterLook turret;
    turret.legs = false;
    turret.gun = false;
    const CharacterBuilder::Parts character = Make(turret);
    const auto shapes = ShapesOf(character);
    EXPECT_FALSE(shapes.contains("Trouser"));
    EXPECT_FALSE(shapes.contains("Barrel"));
    EXPECT_TRUE(shapes.contains("Sleeve"));
    // Left-out parts are null in the rig, so code that poses the rig has to allow for that; the
    // frames run below exercise it.
    EXPECT_EQ(character.rig->leftLeg, nullptr);
    EXPECT_EQ(character.rig->gun, nullptr);

    character.anims->CrossFadeInFixedTime(CharacterStateMachine::kFallingState, 0.0f,
                                          CharacterStateMachine::kFallLayer);
    RunFrames(10);
    // The arm points along -y at rest, so turning that vector by the arm's rotation gives the
    // direction of the hand. Its length is 1, so y above 0.5 means more than 30 degrees above the
    // horizontal.
    const glm::vec3 leftHand = character.rig->leftArm->localRotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    EXPECT_GT(leftHand.y, 0.5f) << "falling still raises the arms";
}

}  // namespace
