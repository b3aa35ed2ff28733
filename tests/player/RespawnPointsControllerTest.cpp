/*
 * Checks how a respawn point is picked for a character: the nearest one whose room is open, with
 * height counted in the distance. BuildPoints creates the controller with the points as its
 * children and runs one frame, after which the controller has gathered them. ClosestTo goes
 * through the controller's static instance, so it can be called only after BuildPoints. Ties, a
 * list without open rooms and an empty list have fixed answers, which the parameterised cases pin.
 */
#include "player/RespawnPointsController.h"

#include <gtest/gtest.h>

#include <vector>

#include "player/RespawnPoint.h"
#include "support/SceneFixture.h"
#include "world/Room.h"

namespace {

struct PointAt {
    glm::vec3 position;
    bool roomOpen;
};

// A controller with its points below it, each tied to a room of its own that is open or closed.
class RespawnPointsControllerTest : public SceneFixture {
  protected:
    void BuildPoints(const std::vector<PointAt>& points) {
        Build([points](Scene& scene) {
            GameObject* controller = scene.CreateObject("RespawnPoints");
            controller->AddComponent<RespawnPointsController>();
            for (const PointAt& at : points) {
                auto* room = scene.CreateObject("Room")->AddComponent<::Room>();
                room->isOpen = at.roomOpen;
                GameObject* point = scene.CreateObject("RespawnPoint", controller);
                point->transform.SetPosition(at.position);
                // Tying each point to its own room lets a test open or destroy one room without
                // touching the other points.
                point->AddComponent<RespawnPoint>()->reqRoom = room;
            }
        });
        RunFrames(1);
    }

    static glm::vec3 ClosestTo(glm::vec3 from) {
        return RespawnPointsController::instance->GetClosestRespawnPoint(from);
    }
};

TEST_F(RespawnPointsControllerTest, CollectsItsPointsInHierarchyOrderAtStart) {
    BuildPoints({{{1, 0, 0}, true}, {{2, 0, 0}, false}, {{3, 0, 0}, true}});
    ASSERT_NE(RespawnPointsController::instance, nullptr);
    const auto& points = RespawnPointsController::instance->respawnPoints;
    ASSERT_EQ(points.size(), 3u);
    // The points were given x = 1, 2, 3, so x must equal the index plus one. The closed room of
    // the second point does not keep it out of the list.
    for (size_t index = 0; index < points.size(); ++index)
        EXPECT_EQ(points[index]->transform().position().x, static_cast<float>(index + 1));
}

struct ChoiceCase {
    const char* name;
    std::vector<PointAt> points;
    glm::vec3 from;
    glm::vec3 chosen;
};

class RespawnPointChoice : public RespawnPointsControllerTest,
                           public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RespawnPointChoice, IsTheNearestPointOfAnOpenRoom) {
    BuildPoints(GetParam().points);
    EXPECT_EQ(ClosestTo(GetParam().from), GetParam().chosen);
}

// NearestOpenWins starts from z = 3 with distances 7, 1 and 11, so z = 4 wins. In
// DistanceCountsHeightToo the distances are 3, 3.5 and 3.2; without height the second would count
// as 0 and be chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, RespawnPointChoice,
    ::testing::Values(
        ChoiceCase{"NearestOpenWins",
                   {{{0, 0, 10}, true}, {{0, 0, 4}, true}, {{0, 0, -8}, true}},
                   {0, 0, 3},
                   {0, 0, 4}},
        ChoiceCase{"ClosedRoomNeverChosenEvenWhenNearest",
                   {{{0, 0, 10}, true}, {{0, 0, 4}, false}},
                   {0, 0, 4},
                   {0, 0, 10}},
        ChoiceCase{"TieGoesToTheEarlierPoint", {{{5, 0, 0}, true}, {{-5, 0, 0}, true}}, {0, 0, 0}, {5, 0, 0}},
        ChoiceCase{"TieGoesToTheEarlierPointInTheOtherOrderToo",
                   {{{-5, 0, 0}, true}, {{5, 0, 0}, true}},
                   {0, 0, 0},
                   {-5, 0, 0}},
        ChoiceCase{"DistanceCountsHeightToo",
                   {{{3, 0, 0}, true}, {{0, 3.5f, 0}, true}, {{0, 0, 3.2f}, true}},
                   {0, 0, 0},
                   {3, 0, 0}},
        ChoiceCase{
            "NoneOpenFallsBackToTheFirst", {{{0, 0, 10}, false}, {{0, 0, 1}, false}}, {0, 0, 0}, {0, 0, 10}},
        ChoiceCase{"NoPointsLeavesTheCharacterWhereItIs", {}, {2, 0, 7}, {2, 0, 7}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(RespawnPointsControllerTest, ARoomOpeningLaterMakesItsPointAChoice) {
    BuildPoints({{{0, 0, 10}, true}, {{0, 0, 1}, false}});
    EXPECT_EQ(ClosestTo({0, 0, 0}), glm::vec3(0, 0, 10));
    // Openness is read at the time of the request, so the change counts at once, with no frame in
    // between.
    RespawnPointsController::instance->respawnPoints[1]->reqRoom->isOpen = true;
    EXPECT_EQ(ClosestTo({0, 0, 0}), glm::vec3(0, 0, 1));
}

TEST_F(RespawnPointsControllerTest, APointWhoseRoomIsGoneIsNotUsable) {
    BuildPoints({{{0, 0, 10}, true}, {{0, 0, 1}, true}});
    scene->Destroy(RespawnPointsController::instance->respawnPoints[1]->reqRoom->gameObject);
    // Gives the scene a frame to carry out the destruction; z = 10 is then chosen although z = 1
    // is closer.
    RunFrames(1);
    EXPECT_EQ(ClosestTo({0, 0, 0}), glm::vec3(0, 0, 10));
}

}  // namespace
