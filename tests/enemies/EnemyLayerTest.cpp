/*
 * Checks that EnemyLayer moves its objects to the spawn layer for the flight and back afterwards.
 * Both tests of the parameter run the same calls, once with the controller's maskOnSpawn set and
 * once without.
 */
#include "enemies/EnemyLayer.h"

#include <gtest/gtest.h>

#include "enemies/EnemiesSpawnController.h"
#include "platform/objects/LayerMask.h"
#include "support/SceneFixture.h"

namespace {

class EnemyLayerMasking : public SceneFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            s.CreateObject("EnemiesSpawnController")->AddComponent<EnemiesSpawnController>()->maskOnSpawn =
                GetParam();
            GameObject* enemy = s.CreateObject("Enemy");
            collider = s.CreateObject("Collider", enemy);
            collider->SetLayer(LayerMask::NameToLayer("Enemy"));
            layer = enemy->AddComponent<EnemyLayer>();
            layer->layeredObjects = {collider};
        });
    }

    GameObject* collider = nullptr;
    EnemyLayer* layer = nullptr;
};

TEST_P(EnemyLayerMasking, MasksTheFlightOnlyWhenAskedAndAlwaysRestoresTheOwnLayer) {
    const bool masking = GetParam();
    layer->SetSpawnLayer();
    EXPECT_EQ(collider->layer(), LayerMask::NameToLayer(masking ? "EnemySpawn" : "Enemy"));
    // The own layer is recorded even when masking is off, so the restore has a value to go back to
    // in both modes.
    EXPECT_EQ(layer->layers, std::vector<int32_t>{LayerMask::NameToLayer("Enemy")});
    layer->SetEnemyLayer();
    EXPECT_EQ(collider->layer(), LayerMask::NameToLayer("Enemy"));
    // A second flight has to reuse the first record; appending again would make the list longer
    // than the list of objects.
    layer->SetSpawnLayer();
    EXPECT_EQ(layer->layers.size(), 1u) << "recorded once";
}

INSTANTIATE_TEST_SUITE_P(MaskOnSpawn, EnemyLayerMasking, ::testing::Bool());

}  // namespace
