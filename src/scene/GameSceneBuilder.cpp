#include "scene/GameSceneBuilder.h"

#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void GameSceneBuilder::Build(Scene& scene) {
    GameObject* controllers = scene.CreateObject("GameController");
    auto* game = controllers->AddComponent<GameController>();

    GameObject* interface = scene.CreateObject("Interface");
    GameObject* loadingCover = scene.CreateObject("LoadingMenu", interface);
    loadingCover->SetActive(false);
    game->loadingMenu = loadingCover;
    GameObject* fpsLabel = scene.CreateObject("FpsText", interface);
    game->fpsText = fpsLabel->AddComponent<TextLabel>();
}
