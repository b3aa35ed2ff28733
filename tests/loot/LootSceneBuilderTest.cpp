/*
 * Checks the path from loot content to a running scene: the templates built for each kind, the
 * controllers and their tuning, the spawners placed in rooms, the player's collector, and the
 * errors reported for bad tuning. Most scene tests compare the built objects with the embedded
 * content package itself, so retuning the game does not break them. The reader tests need no
 * scene: they feed small JSON texts to ReadValue and look at the one message collected in
 * ContentErrors. Those texts are assembled from shared fragments near the end.
 */
#include "scene/LootSceneBuilder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "components/Rotator.h"
#include "loot/GeneralLootDropController.h"
#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/LootDropController.h"
#include "loot/LootLoader.h"
#include "loot/PlayerLootCollector.h"
#include "loot/SingleLootSpawner.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "scene/ContentLoader.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/GameSceneBuilder.h"
#include "scene/LootContentReaders.h"
#include "scene/PlayerBuilder.h"
#include "scene/WorldSceneBuilder.h"
#include "support/StoreSceneFixture.h"
#include "world/Room.h"

namespace {

using LootType = LootData::LootType;

class LootSceneBuilderTest : public StoreSceneFixture {
  protected:
    const ContentPackage& Embedded() const { return *ContentLoader::Embedded(); }

    // Builds the controllers and the player, but not the rooms and spawners; the test of spawners
    // uses GameSceneBuilder for the whole game.
    void BuildEmbedded() {
        Build([this](Scene& s) {
            ContentSceneBuilder::Build(s, Embedded());
            PlayerBuilder::Build(s);
        });
    }
};

TEST_F(LootSceneBuilderTest, CopiesOfAKindShareMeshAndMaterialAndCarryAPickUpTrigger) {
    const LootKindContent coin{LootType::Coin_1,
                               "coin",
                               {ShapeKind::Cylinder, {1.0f, 0.8f, 0.2f}, {0.4f, 0.05f, 0.4f}},
                               {2.5f, true, false}};
    const Prefab prefab = LootSceneBuilder::LootPrefab(coin);
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    Build([&](Scene& s) {
        first = prefab.Instantiate(s);
        second = prefab.Instantiate(s);
    });
    for (GameObject* copy : {first, second}) {
        // Copies start hidden, so a spawner or a drop can place them before they show.
        EXPECT_FALSE(copy->activeSelf());
        auto* loot = copy->GetComponent<Loot>();
        ASSERT_NE(loot, nullptr);
        EXPECT_EQ(loot->lootType, LootType::Coin_1);
        EXPECT_EQ(loot->lootSettings.collectMinRadius, 2.5f);
        ASSERT_NE(loot->colliderObj, nullptr);
        // This is the layer that the player's collector searches, as its lootLayerMask test below
        // confirms. On another layer the loot could not be picked up.
        EXPECT_EQ(loot->colliderObj->layer(), LayerMask::NameToLayer("Loot"));
        auto* trigger = loot->colliderObj->GetComponent<SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        ASSERT_NE(loot->rotatorEnemyDrop, nullptr);
        ASSERT_NE(loot->rotatorDropArea, nullptr);
        // A fresh copy spins with the rotator for enemy drops; the one for the drop area starts
        // switched off.
        EXPECT_TRUE(loot->rotatorEnemyDrop->enabled());
        EXPECT_FALSE(loot->rotatorDropArea->enabled());
    }
    // The argument true includes inactive objects. Without it the search would find nothing, as
    // both copies are still hidden.
    auto* firstModel = first->GetComponentInChildren<MeshRenderer>(true);
    auto* secondModel = second->GetComponentInChildren<MeshRenderer>(true);
    // These compare pointers, not contents: the copies must use the very same mesh and material
    // objects.
    EXPECT_EQ(firstModel->mesh, secondModel->mesh);
    EXPECT_EQ(firstModel->sharedMaterial, secondModel->sharedMaterial);
    // The content gives three colour components; the builder adds an alpha of 1.
    EXPECT_EQ(firstModel->sharedMaterial->color, glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
    EXPECT_EQ(firstModel->transform().localScale(), glm::vec3(0.4f, 0.05f, 0.4f));
}

TEST_F(LootSceneBuilderTest, EmbeddedContentGivesTunedControllersAndEveryKindATemplate) {
    BuildEmbedded();
    const LootContent& loot = Embedded().game.loot;
    // Both tuning blocks are optional in the content and are dereferenced below, so their absence
    // has to end the test here.
    ASSERT_TRUE(loot.lootDropController && loot.generalLootDropController);
    ASSERT_NE(LootDropController::instance, nullptr);
    EXPECT_EQ(LootDropController::instance->dropToAreaDelay, loot.lootDropController->dropToAreaDelay);
    EXPECT_EQ(LootDropController::instance->dropToAreaTime, loot.lootDropController->dropToAreaTime);
    ASSERT_NE(GeneralLootDropController::instance, nullptr);
    EXPECT_EQ(GeneralLootDropController::instance->plusY, loot.generalLootDropController->plusY);
    EXPECT_EQ(GeneralLootDropController::instance->collectBazierCurve.AnchorCount(),
              static_cast<int>(loot.generalLootDropController->collectBazierCurve.size()));
    EXPECT_EQ(GeneralLootDropController::instance->dropLootSettings.maxAngle, loot.dropLootSettings.maxAngle);
    EXPECT_NE(LootLoader::instance, nullptr);
    for (const LootKindContent& kind : loot.catalogue) {
        // Spawning goes through the catalogue and the pools, so a kind whose template was not
        // registered comes back as null, and the message names it.
        Loot* made = LootDropController::instance->SpawnLoot(kind.lootType);
        ASSERT_NE(made, nullptr) << LootData::LootTypeName(kind.lootType);
        EXPECT_EQ(made->lootSettings.isQuestLoot, kind.lootSettings.isQuestLoot);
    }
}

// Goes through the world twice: first from the content to the scene, to see that each room got its
// spawners, then from the scene's rooms to their loot after one frame.
TEST_F(LootSceneBuilderTest, SpawnersStandInTheirRoomsAndTheOpenRoomsLayTheirLootAtStartUp) {
    Build([](Scene& s) { GameSceneBuilder::Build(s); });
    const WorldContent& world = Embedded().worlds.front();
    size_t spawnerCount = 0;
    for (size_t room = 0; room < world.rooms.size(); ++room) {
        const auto& placed = world.rooms[room].lootSpawners;
        spawnerCount += placed.size();
        if (placed.empty())
            continue;
        GameObject* roomObject =
            scene->Find(WorldSceneBuilder::RoomName(world.worldName, static_cast<int>(room) + 1));
        ASSERT_NE(roomObject, nullptr);
        // The spawners sit two levels below the room, under its object for dynamic things. Passing
        // true also finds them where a parent is inactive.
        const auto spawners = roomObject->transform.Find(WorldSceneBuilder::kDynamicObjects)
                                  ->Find(LootSceneBuilder::kSpawnersObject)
                                  ->gameObject->GetComponentsInChildren<SingleLootSpawner>(true);
        ASSERT_EQ(spawners.size(), placed.size());
        EXPECT_EQ(spawners[0]->transform().position(), placed[0].position);
        EXPECT_EQ(spawners[0]->amount, placed[0].amount);
        EXPECT_EQ(spawners[0]->lootType, placed[0].lootType);
    }
    // Without a single spawner the loop above would pass without checking anything.
    ASSERT_GT(spawnerCount, 0u);
    // Spawners lay their loot at start-up, which needs a frame to run.
    RunFrames(1);
    size_t lying = 0;
    for (const auto& root : scene->roots()) {
        for (auto* room : root->GetComponentsInChildren<Room>(true)) {
            for (auto* spawner : room->gameObject->GetComponentsInChildren<SingleLootSpawner>(true)) {
                // Hidden loot counts too, so null for a closed room means that nothing was spawned
                // there, not merely that it cannot be seen.
                auto* placedLoot = spawner->gameObject->GetComponentInChildren<Loot>(true);
                if (!room->isOpen) {
                    EXPECT_EQ(placedLoot, nullptr) << "a closed room lays its loot once it has dropped in";
                    continue;
                }
                ASSERT_NE(placedLoot, nullptr);
                EXPECT_EQ(placedLoot->transform().position(), spawner->transform().position());
                EXPECT_EQ(placedLoot->amount, spawner->amount);
                ++lying;
            }
        }
    }
    // At least one open room must have laid loot, or the checks for open rooms never ran.
    EXPECT_GT(lying, 0u);
}

TEST_F(LootSceneBuilderTest, ThePlayersCollectorPaysIntoTheBagAndAimsAboveTheFeet) {
    BuildEmbedded();
    auto* collector = scene->Find("Player")->GetComponent<PlayerLootCollector>();
    ASSERT_NE(collector, nullptr);
    // Compares with the scene's own container object, so a collector paying into a second bag
    // would fail.
    EXPECT_EQ(collector->lootContainer, scene->Find("PlayerLootContainer")->GetComponent<LootContainer>());
    ASSERT_NE(collector->collectTransform, nullptr);
    // The local position is relative to the player, whose origin is at the feet.
    EXPECT_GT(collector->collectTransform->localPosition().y, 0.5f);
    EXPECT_EQ(collector->lootLayerMask, LayerMask::GetMask({"Loot"}));
}

// Holds bare pointers and owns nothing, so the JSON text behind a case must outlive it. That is
// why the composed texts below are constants at namespace scope and not temporaries.
struct TuningCase {
    const char* name;
    const char* json;
    const char* message;  // the start of the one message expected
};

class LootTuningReaderTest : public ::testing::TestWithParam<TuningCase> {};

TEST_P(LootTuningReaderTest, BadTuningIsReportedWithItsPath) {
    const nlohmann::json root = nlohmann::json::parse(GetParam().json);
    ContentErrors errors;
    GeneralLootDropControllerContent general;
    LootDropControllerContent drops;
    const JsonReader at(root, "game.json", errors);
    // Only the texts for the general controller contain plusY, so the key picks the reader. A new
    // case for that controller needs the key too, or it would be read as drop controller tuning.
    if (root.contains("plusY"))
        ReadValue(at, general);
    else
        ReadValue(at, drops);
    // Exactly one message: the rest of each text is valid, and one bad value must not set off
    // further errors.
    ASSERT_EQ(errors.count(), 1u);
    // Only the start is compared, which leaves the reader free to add details after it.
    EXPECT_TRUE(errors.messages()[0].starts_with(GetParam().message)) << errors.messages()[0];
}

// A bare member without braces, to be pasted into an object.
constexpr const char* kCurve = R"("dropToAreaHeightCurve": [{"time": 0, "value": 0}])";
constexpr const char* kAnchor = R"({"position": [0, 0, 0], "handleIn": [0, 0, 0], "handleOut": [0, 1, 0]})";

// The strings from here on are initialised in the order they are written, so a text must stand
// below the fragments it is made of.
const std::string kTwoAnchors = std::string("[") + kAnchor + ", " + kAnchor + "]";
const std::string kOneAnchor = std::string("[") + kAnchor + "]";
// Ends with a comma, so another member has to follow it.
const std::string kGoodCollect = R"("playerCollectTimeRange": {"minVal": 0.2, "maxVal": 0.3}, )";
// A delay of 0 is below the smallest value allowed, 0.001.
const std::string kNoDelay =
    std::string(R"({"dropToAreaTime": 0.4, "dropToAreaDelay": 0, "dropToAreaPlusHeight": 2, )") + kCurve +
    "}";
// Key times are fractions of the flight from 0 to 1, so 1.5 lies past the end. The message must
// name the element, [0], as well as the field.
const std::string kLateKey =
    std::string(R"({"dropToAreaTime": 0.4, "dropToAreaDelay": 0.1, "dropToAreaPlusHeight": 2, )") +
    R"("dropToAreaHeightCurve": [{"time": 1.5, "value": 0}]})";
const std::string kEmptyCurve =
    std::string(R"({"dropToAreaTime": 0.4, "dropToAreaDelay": 0.1, "dropToAreaPlusHeight": 2, )") +
    R"("dropToAreaHeightCurve": []})";
// One anchor makes no curve segment. The collect curve has two, so the drop curve alone is
// reported.
const std::string kShortArc = R"({"plusY": 0.3, )" + kGoodCollect + R"("dropBazierCurve": )" + kOneAnchor +
                              R"(, "collectBazierCurve": )" + kTwoAnchors + "}";
// The collect curve is missing altogether, so the path in the message is the enclosing object, $,
// and not the key.
const std::string kNoCollectArc =
    R"({"plusY": 0.3, )" + kGoodCollect + R"("dropBazierCurve": )" + kTwoAnchors + "}";

// The lambda puts the case name into the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LootTuningReaderTest,
    ::testing::Values(
        TuningCase{"NoDelay", kNoDelay.c_str(),
                   "game.json: $.dropToAreaDelay: expected a number from 0.001 to 60, got 0"},
        TuningCase{"KeyAfterTheEnd", kLateKey.c_str(),
                   "game.json: $.dropToAreaHeightCurve[0].time: expected a number from 0 to 1, got 1.5"},
        TuningCase{"EmptyCurve", kEmptyCurve.c_str(),
                   "game.json: $.dropToAreaHeightCurve: expected an array of at least 1 keyframe"},
        TuningCase{"OneAnchor", kShortArc.c_str(),
                   "game.json: $.dropBazierCurve: expected an array of at least 2 anchors"},
        TuningCase{"NoCollectArc", kNoCollectArc.c_str(),
                   "game.json: $: expected a key \"collectBazierCurve\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
