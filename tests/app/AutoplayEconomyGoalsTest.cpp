#include "app/AutoplayEconomyGoals.h"

#include <gtest/gtest.h>

#include "loot/LootContainer.h"
#include "loot/LootDropArea.h"
#include "platform/objects/GameObject.h"
#include "support/StoreSceneFixture.h"

namespace {

using LootType = LootData::LootType;

// Two drop areas: one asking 48 bricks (10 of them on their way already) and 500 coins, one asking
// 20 bricks; the bag holds 30 bricks and 600 coins.
class AutoplayEconomyGoalsTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Build([this](Scene& s) {
            bag = s.CreateObject("Bag")->AddComponent<LootContainer>();
            bag->key = "bag";
            areas.push_back(Area(s, {{LootType::Brick_3, 48, 10}, {LootType::Coin_1, 500, 0}}));
            areas.push_back(Area(s, {{LootType::Brick_3, 20, 0}}));
        });
        bag->AddLoot(LootType::Brick_3, 30);
        bag->AddLoot(LootType::Coin_1, 600);
    }

    struct Asked {
        LootType kind;
        int32_t amount;
        int32_t onTheirWay;
    };

    static LootDropArea* Area(Scene& s, const std::vector<Asked>& asked) {
        auto* area = s.CreateObject("Area")->AddComponent<LootDropArea>();
        for (const Asked& entry : asked) {
            LootDropArea::ReqLootData& requirement = area->reqLootDatas.emplace_back();
            requirement.lootType = entry.kind;
            requirement.reqAmount = entry.amount;
            requirement.currAmountForCheck = entry.onTheirWay;
        }
        return area;
    }

    LootContainer* bag = nullptr;
    std::vector<LootDropArea*> areas;
};

// What the neediest area still asks for beyond what is on its way and in the bag.
TEST_F(AutoplayEconomyGoalsTest, TheShortfallIsTheNeediestAreasAfterTheBag) {
    EXPECT_EQ(AutoplayEconomyGoals::Shortfall(areas, *bag, LootType::Brick_3), 48 - 10 - 30);
    EXPECT_EQ(AutoplayEconomyGoals::Shortfall(areas, *bag, LootType::Coin_1), 0);
    EXPECT_EQ(AutoplayEconomyGoals::Shortfall(areas, *bag, LootType::Tube_1), 0);
    EXPECT_EQ(AutoplayEconomyGoals::KindsShort(areas, *bag), (std::vector<LootType>{LootType::Brick_3}));
    bag->AddLoot(LootType::Brick_3, 8);
    EXPECT_TRUE(AutoplayEconomyGoals::KindsShort(areas, *bag).empty());
}

}  // namespace
