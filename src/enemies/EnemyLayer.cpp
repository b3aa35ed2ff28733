/*
 * Swaps the layers of an enemy's objects and restores them by index, so `layeredObjects` must keep
 * its order once `layers` is filled.
 */
#include "enemies/EnemyLayer.h"

#include "enemies/EnemiesSpawnController.h"
#include "platform/objects/LayerMask.h"

void EnemyLayer::SetSpawnLayer() {
    // Recording just once keeps the original layers: a later recording could catch objects that
    // are still masked.
    if (layers.empty()) {
        for (const GameObject* object : layeredObjects)
            layers.push_back(object->layer());
    }
    SetLayers(EnemiesSpawnController::instance->maskLayer);
}

void EnemyLayer::SetLayers(const std::string& layerKey) {
    if (!EnemiesSpawnController::instance->maskOnSpawn)
        return;
    const int32_t layer = LayerMask::NameToLayer(layerKey);
    for (GameObject* object : layeredObjects)
        object->SetLayer(layer);
}

void EnemyLayer::SetEnemyLayer() {
    for (size_t i = 0; i < layeredObjects.size() && i < layers.size(); ++i)
        layeredObjects[i]->SetLayer(layers[i]);
}
