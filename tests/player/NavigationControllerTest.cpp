/*
 * Checks when a navigation mesh rebuild becomes visible through the controller's asyncOperation:
 * UpdateSurface leaves the field as it was, and the new operation turns up one frame later. The
 * fixture puts the controller and a probe on one object, so that a test can call UpdateSurface,
 * advance frames and then compare pointers or run an operation to its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationFixture.h"
#include "player/NavigationController.h"

namespace {

// Reads the controller's operation in the routine pass of the next frame, between routines started
// before and after it.
class OperationProbe : public Component {
  public:
    NavigationController* controller = nullptr;
    // Holding the shared pointer keeps the first operation alive and comparable after the
    // controller's field has moved on.
    std::shared_ptr<AsyncOperation> seen;
    Routine ReadNextFrame() {
        co_await NextFrame();
        seen = controller->asyncOperation;
    }
};

class NavigationControllerTest : public NavigationFixture {
  protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        BuildWorld([this](Scene& s, GameObject& w) {
            GameObject* holder = s.CreateObject("navigation", &w);
            controller = holder->AddComponent<NavigationController>();
            controller->navMeshSurface = surface;
            probe = holder->AddComponent<OperationProbe>();
            probe->controller = controller;
        });
    }

    NavigationController* controller = nullptr;
    OperationProbe* probe = nullptr;
};

TEST_F(NavigationControllerTest, TheOperationAppearsOneFrameAfterUpdateSurfaceAndThenCompletes) {
    EXPECT_EQ(controller->asyncOperation, nullptr);
    controller->UpdateSurface();
    EXPECT_EQ(controller->asyncOperation, nullptr);
    RunFrames(1);
    ASSERT_NE(controller->asyncOperation, nullptr);
    ASSERT_TRUE(RunUntilDone(*controller->asyncOperation));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
}

TEST_F(NavigationControllerTest, TheSecondCallInAFrameReplacesTheFirstOperation) {
    controller->UpdateSurface();
    // The place of this line matters: started before the first call, the probe would read null,
    // and started after the second, it would read the second operation.
    probe->StartCoroutine(probe->ReadNextFrame());
    controller->UpdateSurface();
    RunFrames(1);
    ASSERT_NE(probe->seen, nullptr);  // the first routine's operation
    ASSERT_NE(controller->asyncOperation, nullptr);
    EXPECT_NE(controller->asyncOperation, probe->seen);
    EXPECT_TRUE(RunUntilDone(*controller->asyncOperation));
    // The replaced operation still finishes, so whoever took it earlier can wait on it.
    EXPECT_TRUE(RunUntilDone(*probe->seen));
}

TEST_F(NavigationControllerTest, ACallDuringARebuildHandsWaitersTheNewOperationAFrameLater) {
    controller->UpdateSurface();
    RunFrames(1);
    const auto first = controller->asyncOperation;
    controller->UpdateSurface();
    // Until the next frame a waiter still gets the earlier rebuild's operation.
    EXPECT_EQ(controller->asyncOperation, first);
    RunFrames(1);
    ASSERT_NE(controller->asyncOperation, nullptr);
    EXPECT_NE(controller->asyncOperation, first);
    EXPECT_TRUE(RunUntilDone(*controller->asyncOperation));
}

TEST_F(NavigationControllerTest, WithoutASurfaceNothingIsStarted) {
    controller->navMeshSurface = nullptr;
    controller->UpdateSurface();
    // One frame more than an operation needs to appear, so a late start would show too.
    RunFrames(2);
    EXPECT_EQ(controller->asyncOperation, nullptr);
}

}  // namespace
