/*
 * Assembles the whole game scene by calling the other builders in a fixed order. Build and For
 * both end in BuildWith, the one with the embedded content and the other with a given package. The
 * interface canvas is made early because many later builders attach to it, and the steps that need
 * the player run only if a root object tagged "Player" is found.
 */
#include "scene/GameSceneBuilder.h"

#include "core/GameController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "player/PlayerStartPlacer.h"
#include "scene/CombatSceneBuilder.h"
#include "scene/ContentLoader.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/EnemiesSceneBuilder.h"
#include "scene/FeedbackSceneBuilder.h"
#include "scene/FeverBuilder.h"
#include "scene/IndicatorsBuilder.h"
#include "scene/LevelSceneBuilder.h"
#include "scene/LootBarsBuilder.h"
#include "scene/PauseMenuBuilder.h"
#include "scene/PlayerBuilder.h"
#include "scene/ShopSceneBuilder.h"
#include "ui/GameSounds.h"
#include "ui/MenusQueueController.h"

namespace {

// Looks at root objects only, not at their children, and returns the first match, or null when
// there is none.
GameObject* FindTaggedRoot(const Scene& scene, std::string_view tag) {
    for (const auto& root : scene.roots()) {
        if (root->CompareTag(tag))
            return root.get();
    }
    return nullptr;
}

}  // namespace

void GameSceneBuilder::Build(Scene& scene) {
    BuildWith(scene, *ContentLoader::Embedded());
}

Scene::Builder GameSceneBuilder::For(std::shared_ptr<const ContentPackage> content) {
    if (!content)
        content = ContentLoader::Embedded();
    // The lambda holds its own shared_ptr, so the content stays alive for as long as the builder
    // exists and can be used for several builds.
    return [content](Scene& scene) { BuildWith(scene, *content); };
}

void GameSceneBuilder::BuildWith(Scene& scene, const ContentPackage& content) {
    GameObject* controllers = scene.CreateObject("GameController");
    auto* game = controllers->AddComponent<GameController>();
    controllers->AddComponent<GameSounds>();
    GameObject* interface = BuildInterface(scene, *game);
    ContentSceneBuilder::Build(scene, content);
    // PlayerBag looks the bag up in the scene, so the content has to be built first.
    LootBarsBuilder::Build(scene, *interface, ContentSceneBuilder::PlayerBag(scene));
    FeedbackSceneBuilder::Build(scene, *interface);
    PlayerBuilder::Build(scene);
    IndicatorsBuilder::Build(scene, *interface);  // after the camera, which the ring projects through
    if (GameObject* character = FindTaggedRoot(scene, "Player")) {
        // The combat comes first in this block: the health link on the next line depends on it,
        // and FeverBuilder connects to the PlayerShooter only if the character already has one.
        CombatSceneBuilder::Build(scene, content.game.combat, *character, *interface);
        PlayerBuilder::LinkHealthToCombat(*character);
        ShopSceneBuilder::Build(scene, content.game, *character);
        character->AddComponent<PlayerStartPlacer>();
        FeverBuilder::Build(scene, *interface, *character, content.game.fever);
        LevelSceneBuilder::AddLevelControllers(scene, *character);
    }
    PauseMenuBuilder::Build(scene, *interface);
}

GameObject* GameSceneBuilder::BuildInterface(Scene& scene, GameController& game) {
    GameObject* interface = scene.CreateObject("Interface");
    interface->AddComponent<Canvas>();
    interface->AddComponent<MenusQueueController>();
    GameObject* loadingCover = scene.CreateObject("LoadingMenu", interface);
    // The cover starts hidden; GameController keeps the pointer to it.
    loadingCover->SetActive(false);
    game.loadingMenu = loadingCover;
    GameObject* fpsLabel = scene.CreateObject("FpsText", interface);
    game.fpsText = fpsLabel->AddComponent<TextLabel>();
    return interface;
}
