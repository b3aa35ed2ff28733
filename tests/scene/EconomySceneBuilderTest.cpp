/*
 * Checks the default game's first world after a full scene build: chests, quests and exchangers in
 * the scene must match the content they were made from, and opening a room must set its own ones
 * going. The fixture builds the scene, runs one frame and keeps the current world; the tests then
 * walk the embedded content beside the live objects. Expected values are mostly read from that
 * content, so retuning it breaks nothing as long as it still has a room of the kind each test
 * looks for. Content indices start at 0 but room numbers at 1, so code crossing between them adds
 * or subtracts one.
 */
#include "scene/EconomySceneBuilder.h"

#include <gtest/gtest.h>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/Exchanger.h"
#include "loot/LineExchanger.h"
#include "loot/LootDropArea.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "scene/ChestSceneBuilder.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "scene/QuestSceneBuilder.h"
#include "scene/WorldSceneBuilder.h"
#include "support/StoreSceneFixture.h"
#include "world/Chest.h"
#include "world/Quest.h"
#include "world/Room.h"
#include "world/WorldChests.h"

namespace {

// The default game's first world, built and started as at a scene load.
class EconomySceneBuilderTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Build([](Scene& s) { GameSceneBuilder::Build(s); });
        RunFrames(1);
        world = WorldsController::instance->currentWorld.get();
    }

    const WorldContent& Content() const { return ContentLoader::Embedded()->worlds.front(); }

    // The number must be that of a built room, since the result of the search is used unchecked.
    Room* RoomNumbered(int number) const {
        return scene->Find(WorldSceneBuilder::RoomName(Content().worldName, number))->GetComponent<Room>();
    }

    // The first room (by number) of the content holding what `has` looks for.
    template <class Has>
    int FirstRoomWith(Has has) const {
        for (size_t index = 0; index < Content().rooms.size(); ++index) {
            if (has(Content().rooms[index]))
                return static_cast<int>(index) + 1;
        }
        // 0 is no room's number, so callers assert a number above 0 before they turn it back into
        // an index with number - 1.
        return 0;
    }

    // Gives null for a key with no quest object, which lets the caller report the key instead of
    // crashing.
    Quest* QuestKeyed(const std::string& key) const {
        GameObject* object = scene->Find("Quest_" + key);
        return object ? object->GetComponent<Quest>() : nullptr;
    }

    World* world = nullptr;
};

TEST_F(EconomySceneBuilderTest, ChestsStandInFileOrderWithTheirRoomsAndDropTables) {
    ASSERT_TRUE(world->worldChests);
    const std::vector<Chest*>& chests = world->worldChests->chests;
    const auto& tables = ContentLoader::Embedded()->game.loot.dropTables;
    size_t index = 0;
    for (size_t room = 0; room < Content().rooms.size(); ++room) {
        for (const ChestContent& placed : Content().rooms[room].chests) {
            // Checked before the index is used, so a world with too few chests ends the test here
            // instead of reading past the vector. Surplus chests are caught by the comparison
            // after the loops.
            ASSERT_LT(index, chests.size());
            const Chest& chest = *chests[index++];
            EXPECT_EQ(chest.roomOwner, RoomNumbered(static_cast<int>(room) + 1));
            EXPECT_EQ(chest.transform().position(), placed.position);
            EXPECT_EQ(chest.dropLootDatas.size(), tables.at(placed.dropTable).size());
        }
    }
    EXPECT_EQ(index, chests.size());
    EXPECT_EQ(world->worldChests->respawnTime, Content().worldChests.respawnTime);
    EXPECT_TRUE(PreferenceStore::HasKey(ChestSceneBuilder::ClockKey(Content().worldName)));
}

TEST_F(EconomySceneBuilderTest, QuestsAreTiedToTheQuestsTheyRequire) {
    for (const QuestContent& entry : Content().quests) {
        Quest* quest = QuestKeyed(entry.key);
        ASSERT_NE(quest, nullptr) << entry.key;
        // Equal sizes are asserted first because the loop below indexes both lists with the same
        // number; order counts too, the n-th quest belonging to the n-th key.
        ASSERT_EQ(quest->reqQuests.size(), entry.reqQuests.size()) << entry.key;
        for (size_t index = 0; index < entry.reqQuests.size(); ++index)
            EXPECT_EQ(quest->reqQuests[index], QuestKeyed(entry.reqQuests[index])) << entry.key;
        EXPECT_TRUE(quest->inited) << entry.key;
    }
}

// Opening the room that completes a quest activates one of its chests at once and completes the quest
// once the room has dropped in.
TEST_F(EconomySceneBuilderTest, OpeningARoomActivatesItsChestAndCompletesItsQuest) {
    // Both conditions matter: completesQuest is dereferenced below, and a room without chests
    // could never give the one active chest counted there.
    const int number =
        FirstRoomWith([](const RoomContent& room) { return room.completesQuest && !room.chests.empty(); });
    ASSERT_GT(number, 0);
    Room* room = RoomNumbered(number);
    Quest* quest = QuestKeyed(*Content().rooms[static_cast<size_t>(number - 1)].completesQuest);
    room->OpenRoom();
    const auto& chests = world->worldChests->chests;
    // No frame runs between OpenRoom and this count, so the activation has to happen inside the
    // call. The filter on the owner keeps chests of other rooms out of the sum.
    EXPECT_EQ(
        std::count_if(chests.begin(), chests.end(),
                      [room](const Chest* chest) { return chest->roomOwner == room && chest->isActivated; }),
        1);
    EXPECT_FALSE(quest->isComplete);
    // 1200 frames are a generous upper bound for the drop-in; the test does not pin down the frame
    // on which the quest completes.
    RunFrames(60 * 20);
    EXPECT_TRUE(quest->isComplete);
    EXPECT_EQ(PreferenceStore::GetInt(quest->key), 1);
}

TEST_F(EconomySceneBuilderTest, AnOpenRoomsExchangerShowsItsRateAndKeysItsLimitByRoom) {
    const int number = FirstRoomWith([](const RoomContent& room) { return !room.exchangers.empty(); });
    ASSERT_GT(number, 0);
    Room* room = RoomNumbered(number);
    room->OpenRoom();
    RunFrames(1);
    const auto* exchanger = room->gameObject->GetComponentInChildren<Exchanger>();
    ASSERT_NE(exchanger, nullptr);
    // The room's first exchanger in the content is the one that carries index 0 in the limit key
    // below.
    const ExchangerContent& placed = Content().rooms[static_cast<size_t>(number - 1)].exchangers.front();
    EXPECT_EQ(exchanger->sourceText->text, std::to_string(placed.souceValuel));
    EXPECT_EQ(exchanger->resultText->text, std::to_string(placed.resultValuel));
    EXPECT_EQ(exchanger->limitKey, room->roomName + "_exchanger_0_limit");
    EXPECT_EQ(exchanger->hasLimit, placed.limitAmount.has_value());
}

TEST_F(EconomySceneBuilderTest, AnOpenRoomsLineExchangerShowsOnlyItsFirstStep) {
    const int number = FirstRoomWith([](const RoomContent& room) { return !room.lineExchangers.empty(); });
    ASSERT_GT(number, 0);
    Room* room = RoomNumbered(number);
    room->OpenRoom();
    RunFrames(1);
    const auto* line = room->gameObject->GetComponentInChildren<LineExchanger>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->StepKey(), room->roomName + "_lineExchanger_0_step");
    // Two steps are needed to show that the second stays hidden, and the check guards the index 1
    // used below.
    ASSERT_GE(line->lineExchangeStedDatas.size(), 2u);
    EXPECT_TRUE(line->lineExchangeStedDatas[0].lootDropArea->gameObject->activeSelf());
    EXPECT_FALSE(line->lineExchangeStedDatas[1].lootDropArea->gameObject->activeSelf());
    EXPECT_FALSE(line->isOnLimit);
}

}  // namespace
