#pragma once

#include "platform/input/Input.h"
#include "platform/objects/Scene.h"
#include "player/PlayerController.h"
#include "scene/PlayerBuilder.h"
#include "support/HoldPlayer.h"
#include "support/StoreSceneFixture.h"

// The player's part of the game scene, with the input layer cleared around each test. There is no floor:
// the character is held at its height instead, so that it neither falls nor rubs on anything and the
// body moves exactly as it is told. The store is a fresh one, so no saved position of another test
// moves the character. The first frame has run when a test starts.
class PlayerSceneFixture : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Input::Reset();
        Build(PlayerBuilder::Build);
        HoldPlayerAtItsHeight();
        RunFrames(1);
    }
    void TearDown() override {
        Input::Reset();
        StoreSceneFixture::TearDown();
    }
};
