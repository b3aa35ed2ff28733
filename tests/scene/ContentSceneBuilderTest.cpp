/*
 * Builds the loot part of the scene from a ContentPackage and checks that the controller's
 * catalogue and the player's bag follow it. The catalogue is there as soon as Build returns, but
 * the bag fills itself from the preference store in the first frame, so stored amounts have to be
 * written before that frame and read after it.
 */
#include "scene/ContentSceneBuilder.h"

#include <gtest/gtest.h>

#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/store/PreferenceStore.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "support/StoreSceneFixture.h"

namespace {

using LootType = LootData::LootType;

class ContentSceneBuilderTest : public StoreSceneFixture {
  protected:
    static ContentPackage TwoKinds() {
        ContentPackage content;
        content.game.loot.bagKey = "pack";
        content.game.loot.catalogue = {{LootType::Screw_1, "screw", {}, {}},
                                       {LootType::Coin_1, "coin", {}, {}}};
        return content;
    }

    // Looked up by name at each call, so it also finds the bag of a scene that has been loaded
    // again.
    LootContainer* Bag() const { return scene->Find("PlayerLootContainer")->GetComponent<LootContainer>(); }
};

TEST_F(ContentSceneBuilderTest, CatalogueFollowsTheContentInOrder) {
    const ContentPackage content = TwoKinds();
    Build([&content](Scene& built) { ContentSceneBuilder::Build(built, content); });
    ASSERT_NE(LootController::instance, nullptr);
    const auto& entries = LootController::instance->lootDatas;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].lootType, LootType::Screw_1);
    EXPECT_EQ(entries[0].lootSprite, "screw");
    EXPECT_EQ(entries[1].lootType, LootType::Coin_1);
    EXPECT_EQ(LootController::instance->GetLootDataByType(LootType::Coin_1)->lootSprite, "coin");
    // Brain_1 is absent from this catalogue, and both lookups answer null for it. A hit points
    // into the catalogue itself, not at a copy.
    EXPECT_EQ(LootController::instance->GetLootDataByType(LootType::Brain_1), nullptr);
    EXPECT_EQ(LootController::instance->GetLootByType(LootType::Brain_1), nullptr);
    EXPECT_EQ(LootController::instance->GetLootByType(LootType::Coin_1), &entries[1].loot);
}

TEST_F(ContentSceneBuilderTest, BagUsesTheContentKeyAndLoadsAtStart) {
    // The store key is the bag's key, the loot type's name and LA, joined by underscores, and the
    // amount is kept as text.
    PreferenceStore::SetString("pack_Coin_1_LA", "12");
    PreferenceStore::SetString("pack_Screw_1_LA", "3");
    const ContentPackage content = TwoKinds();
    Build([&content](Scene& built) { ContentSceneBuilder::Build(built, content); });
    EXPECT_EQ(Bag()->key, "pack");
    EXPECT_TRUE(Bag()->lootContainerDatas.empty()) << "the bag loads in its second start-up step";
    RunFrames(1);
    ASSERT_EQ(Bag()->lootContainerDatas.size(), 2u);
    EXPECT_EQ(Bag()->lootContainerDatas[0]->lootType, LootType::Screw_1);
    EXPECT_EQ(Bag()->GetContainerLootData(LootType::Coin_1)->amount, 12u);
}

TEST_F(ContentSceneBuilderTest, GameSceneOfTheEmbeddedContentHasTheWholeCatalogue) {
    PreferenceStore::SetInt("Ver_1.0.0", 1);
    PreferenceStore::SetString("bag_Brain_1_LA", "4");
    Build(GameSceneBuilder::For(nullptr));
    RunFrames(1);
    EXPECT_EQ(LootController::instance->lootDatas.size(),
              ContentLoader::Embedded()->game.loot.catalogue.size());
    EXPECT_EQ(Bag()->key, ContentLoader::Embedded()->game.loot.bagKey);
    EXPECT_EQ(Bag()->GetContainerLootData(LootType::Brain_1)->amount, 4u);
}

TEST_F(ContentSceneBuilderTest, ReloadKeepsBuildingFromTheSameContent) {
    auto content = std::make_shared<const ContentPackage>(TwoKinds());
    Build(GameSceneBuilder::For(content));
    // Gives up the test's own reference, so the reload below works only if the builder returned by
    // For holds a share of the package.
    content.reset();
    scene->Load();
    RunFrames(2);
    ASSERT_NE(LootController::instance, nullptr);
    EXPECT_EQ(LootController::instance->lootDatas.size(), 2u);
    EXPECT_EQ(Bag()->key, "pack");
}

}  // namespace
