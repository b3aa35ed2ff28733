/*
 * Checks the timing and the end state of a room's pieces dropping into place. DropRoom takes the
 * pieces, their room and a callback, keeps each piece hidden until its turn, moves it to its own
 * place and calls back once when the whole list is done. The tests step frames of known length and
 * compare heights, scales, pieces shown and callbacks received.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Time.h"
#include "support/SceneFixture.h"
#include "world/Room.h"
#include "world/RoomDropController.h"

namespace {

// A room with four pieces at heights 0, 1, 2 and 3 (local z scale 2) and the drop controller: pieces
// come from 4 units away within 0.5 s, one every 0.1 s, and squash for 0.2 s along a linear curve.
class RoomDropControllerTest : public SceneFixture {
  protected:
    static constexpr float kStartHeight = 4.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            controller = s.CreateObject("RoomDropController")->AddComponent<RoomDropController>();
            room = s.CreateObject("Room")->AddComponent<Room>();
            for (int i = 0; i < 4; ++i) {
                GameObject* piece = s.CreateObject("Piece", room->gameObject);
                piece->transform.SetPosition({1.0f * i, 1.0f * i, 2.0f});
                piece->transform.SetLocalScale({1.0f, 1.0f, 2.0f});
                pieces.push_back(&piece->transform);
            }
        });
        controller->dropStartHeight = kStartHeight;
        controller->dropTime = 0.5f;
        controller->dropItemsAddDelay = 0.1f;
        controller->scalePower = 0.5f;
        controller->scaleTime = 0.2f;
        controller->scaleCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        RunFrames(1);
    }

    // The list is a copy, so moving it on leaves `pieces` whole for the checks that follow.
    void Drop(std::vector<Transform*> list) {
        controller->DropRoom(std::move(list), *room, [this] { ++finishes; });
    }

    int Shown() const {
        int shown = 0;
        for (const Transform* piece : pieces)
            shown += piece->gameObject->activeSelf() ? 1 : 0;
        return shown;
    }

    RoomDropController* controller = nullptr;
    Room* room = nullptr;
    std::vector<Transform*> pieces;
    // A count, not a flag, so that a second callback for the same drop would be seen.
    int finishes = 0;
};

TEST_F(RoomDropControllerTest, AnEmptyListFinishesAtOnce) {
    Drop({});
    EXPECT_EQ(finishes, 1);
    RunFrames(10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(RoomDropControllerTest, PiecesAreReleasedAtTheRhythmEvenWithLongFrames) {
    const double longestFrame = Time::maximumDeltaTime;
    // Raised so that a 0.5 s frame is not cut short, and put back at the end because the setting
    // outlives this test. The frame before the drop makes 0.5 s the current step when DropRoom
    // runs, and 0.5 / 0.25 releases two pieces at once.
    Time::maximumDeltaTime = 1.0;
    controller->dropItemsAddDelay = 0.25f;
    RunFrames(1, 0.5);
    Drop(pieces);
    EXPECT_EQ(Shown(), 2) << "the set-up frame of 0.5 s releases two";
    RunFrames(1, 0.5);
    EXPECT_EQ(Shown(), 4);
    Time::maximumDeltaTime = longestFrame;
}

TEST_F(RoomDropControllerTest, APieceShowsInItsReleaseFrameAtThatFramesShareOfTheFall) {
    Drop(pieces);
    EXPECT_EQ(Shown(), 0);
    int frames = 0;
    while (Shown() == 0 && frames < 20) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(Shown(), 1);
    // At 1/60 s a frame the share is 1/30, so the piece stands at -4 + 4/30, about -3.87: it has
    // already moved in the frame that shows it.
    const float share = static_cast<float>(kStep) / 0.5f;
    EXPECT_NEAR(pieces[0]->position().y, -kStartHeight + kStartHeight * share, 1e-3f)
        << "the first piece rises from below";
}

TEST_F(RoomDropControllerTest, BottomPiecesRiseWithoutSquashOthersFallAndSquashThenTheRoomFinishes) {
    room->bottomDropsCount = 1;
    Drop(pieces);
    // 8 frames are 0.13 s: piece 0 came out at 0.1 s and is still below its place. After 28
    // frames, 0.47 s, piece 1 has been falling since about 0.2 s and lands at about 0.7 s.
    RunFrames(8);
    EXPECT_LT(pieces[0]->position().y, 0.0f);
    RunFrames(20);
    EXPECT_GT(pieces[1]->position().y, 1.0f) << "falls from above";
    int frames = 0;
    while (finishes == 0 && frames < 200) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(finishes, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pieces[i]->position().y, 1.0f * i, 1e-5f);
        EXPECT_FLOAT_EQ(pieces[i]->position().x, 1.0f * i);
        EXPECT_TRUE(pieces[i]->gameObject->activeSelf());
    }
    EXPECT_FLOAT_EQ(pieces[0]->localScale().z, 2.0f) << "a rising piece keeps its scale";
    // Start scale 2, scalePower 0.5 and a curve ending at 1 give 2 * (1 + 0.5 * 1) = 3.
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(pieces[i]->localScale().z, 2.0f * 1.5f, 0.1f) << "the curve's last value";
    RunFrames(10);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(controller->runningRoutineCount(), 0);
}

TEST_F(RoomDropControllerTest, TwoRoomsDropSideBySide) {
    int otherFinishes = 0;
    Drop({pieces[0], pieces[1]});
    controller->DropRoom({pieces[2], pieces[3]}, *room, [&] { ++otherFinishes; });
    EXPECT_EQ(controller->runningRoutineCount(), 2);
    RunFrames(120);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(otherFinishes, 1);
}

}  // namespace
