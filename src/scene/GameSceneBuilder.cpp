#include "scene/GameSceneBuilder.h"

#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/ContentLoader.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/TestRoom.h"

void GameSceneBuilder::Build(Scene& scene) {
    BuildWith(scene, *ContentLoader::Embedded());
}

Scene::Builder GameSceneBuilder::For(std::shared_ptr<const ContentPackage> content) {
    if (!content)
        content = ContentLoader::Embedded();
    return [content](Scene& scene) { BuildWith(scene, *content); };
}

void GameSceneBuilder::BuildWith(Scene& scene, const ContentPackage& content) {
    GameObject* controllers = scene.CreateObject("GameController");
    auto* game = controllers->AddComponent<GameController>();

    GameObject* interface = scene.CreateObject("Interface");
    GameObject* loadingCover = scene.CreateObject("LoadingMenu", interface);
    loadingCover->SetActive(false);
    game->loadingMenu = loadingCover;
    GameObject* fpsLabel = scene.CreateObject("FpsText", interface);
    game->fpsText = fpsLabel->AddComponent<TextLabel>();

    ContentSceneBuilder::Build(scene, content);
    TestRoom::Build(scene);
}
