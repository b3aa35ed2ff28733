#pragma once

#include "platform/store/PreferenceStore.h"
#include "support/SceneFixture.h"

// A scene fixture whose saved keys live in a fresh in-memory store for every test.
class StoreSceneFixture : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PreferenceStore::Open(":memory:");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }
};
