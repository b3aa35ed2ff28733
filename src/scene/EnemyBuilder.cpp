/*
 * Turns the content of an enemy kind into a template that builds a finished enemy each time it is
 * run. A run picks the look, builds the shared character body, puts the attack and hit states on
 * its animator, makes it a hit target and adds the enemy components. The death listeners come
 * last, because they join the health made by the hit target to components that must already exist.
 * The look's scale reaches past the body: it also sets the heights of the aim point and the health
 * bar.
 */
#include "scene/EnemyBuilder.h"

#include <algorithm>

#include "combat/EnemyHitable.h"
#include "combat/Health.h"
#include "components/CharacterStateMachine.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieAnims.h"
#include "enemies/EnemieAttack.h"
#include "enemies/EnemiePlayerFollower.h"
#include "enemies/EnemieRaging.h"
#include "enemies/EnemieWalking.h"
#include "enemies/EnemyLayer.h"
#include "enemies/EnemySpawn.h"
#include "loot/EnemyLootDroper.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/objects/Scene.h"
#include "scene/CharacterBuilder.h"
#include "scene/HitTargetBuilder.h"

namespace {

// The part of a look that follows from the build alone; the shirt colour comes from content.
struct BuildLook {
    float scale;
    float bulk;
    float outlineWidth;
    glm::vec4 outlineColor;
};

// Upper limit of the aim point in HitSettings: a boss of scale 1.7 is aimed at 1.2, a small enemy
// of scale 0.8 at 0.8.
constexpr float kHighestAimPoint = 1.2f;
constexpr glm::vec4 kInkOutline{0.2f, 0.17f, 0.27f, 1.0f};
constexpr glm::vec4 kSteelOutline{0.32f, 0.36f, 0.42f, 1.0f};
constexpr glm::vec4 kBossOutline{0.62f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kEnemySkin{0.6f, 0.56f, 0.74f, 1.0f};
constexpr glm::vec4 kArmourTrousers{0.45f, 0.48f, 0.54f, 1.0f};

// Small leaves the switch and shares the last return, so a value outside the enum also gets the
// small body.
BuildLook LookOf(EnemyBuild build) {
    switch (build) {
        case EnemyBuild::Large:
            return {1.2f, 1.25f, 2.5f, kInkOutline};
        case EnemyBuild::Armoured:
            return {1.05f, 1.5f, 4.0f, kSteelOutline};
        case EnemyBuild::Boss:
            return {1.7f, 1.4f, 5.0f, kBossOutline};
        case EnemyBuild::Small:
            break;
    }
    return {0.8f, 0.9f, 2.0f, kInkOutline};
}

// Without looping the state reaches its end, which is where the transition back to rest takes
// over.
Animator::State PlayedOnce(const char* name, float length) {
    Animator::State state;
    state.name = name;
    state.length = length;
    state.loop = false;
    return state;
}

// The enemy's attack and hit states on top of the shared machine, each falling back when played.
void AddEnemyStates(Animator& anims, const EnemieData& data) {
    Animator::State attack = PlayedOnce(EnemieAnims::kAttackState, data.attackTime);
    attack.speedParameter = EnemieAnims::kAttackSpeedParameter;
    anims.AddState(EnemieAnims::kAttackLayer, attack);
    anims.AddState(EnemyHitable::kHitAnimLayer, PlayedOnce(EnemyBuilder::kHitState, 0.3f));
    // The rest states are only named here, so the shared machine must already have "Hold" and
    // "Aim" on these layers.
    for (const auto& [layer, state, rest] :
         {std::tuple{EnemieAnims::kAttackLayer, EnemieAnims::kAttackState, "Hold"},
          std::tuple{EnemyHitable::kHitAnimLayer, EnemyBuilder::kHitState, "Aim"}}) {
        Animator::Transition back;
        back.from = state;
        back.to = rest;
        back.exitTime = 1.0f;
        anims.AddTransition(layer, back);
    }
}

HitTargetSettings HitSettings(const EnemyKindContent& kind, float scale) {
    HitTargetSettings settings;
    settings.healthAmount = kind.enemieData.healthAmount;
    settings.restoreHPDelay = kind.restoreHPDelay;
    settings.restoreHPSpeed = kind.restoreHPSpeed;
    settings.hitTime = kind.hitTime;
    // Must be the name of the state that AddEnemyStates adds, so both take it from kHitState.
    settings.hitAnimName = EnemyBuilder::kHitState;
    // The chest of small and large builds; a boss is aimed at no higher, so that it stays in the
    // character's view up close.
    settings.hitPointHeight = std::min(scale, kHighestAimPoint);
    // Grows with the body and has no upper limit, unlike the aim point: 1.84 for a small enemy,
    // 3.91 for a boss.
    settings.barHeight = 2.3f * scale;
    return settings;
}

// The enemy's own components, in the order their start-up steps subscribe to each other.
Enemie* AddEnemyComponents(GameObject& root, const EnemyKindContent& kind, ParticleBurst* deathParticles) {
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = kind.enemieData.agentRadius;
    auto* enemie = root.AddComponent<Enemie>();
    enemie->enemieData = kind.enemieData;
    enemie->colliderTransform = &root.transform;
    // One particle burst is shared by all enemies of the template, so no enemy owns it.
    enemie->deathParticleSystem = deathParticles;
    root.AddComponent<EnemieAnims>();
    root.AddComponent<EnemieWalking>();
    root.AddComponent<EnemiePlayerFollower>();
    root.AddComponent<EnemieAttack>();
    root.AddComponent<EnemieRaging>();
    root.AddComponent<EnemySpawn>();
    root.AddComponent<EnemyLayer>()->layeredObjects = {&root};
    root.AddComponent<EnemyLootDroper>()->lootDropTransform = &root.transform;
    return enemie;
}

GameObject* BuildEnemy(Scene& scene, GameObject* parent, const EnemyKindContent& kind,
                       ParticleBurst* deathParticles) {
    const CharacterLook look = EnemyBuilder::Look(kind.look);
    const std::string name = EnemieData::EnemieTypeName(kind.enemieData.enemieType);
    CharacterBuilder::Parts parts = CharacterBuilder::BuildBody(scene, name.c_str(), "Enemy", look);
    GameObject& root = *parts.root;
    if (parent)
        root.transform.SetParent(&parent->transform, false);
    CharacterBuilder::AddAnimation(parts, look);
    // Needs the animator, so it follows the shared animation set-up.
    AddEnemyStates(*parts.anims, kind.enemieData);
    const HitTarget target = HitTargetBuilder::Build(scene, root, HitSettings(kind, look.scale));
    Enemie* enemie = AddEnemyComponents(root, kind, deathParticles);
    auto* spawn = root.GetComponent<EnemySpawn>();
    // The listeners keep plain pointers to components of this enemy, so they hold only while its
    // root exists. The death step is registered ahead of the respawn request.
    target.health->onDie.AddListener([enemie] { enemie->OnDie(); });
    target.health->onDie.AddListener([spawn] { spawn->AddToRespawn(); });
    return &root;
}

}  // namespace

CharacterLook EnemyBuilder::Look(const EnemyLookContent& content) {
    const BuildLook build = LookOf(content.build);
    CharacterLook look;
    look.shirt = glm::vec4(content.colour, 1.0f);
    look.skin = kEnemySkin;
    // Other builds keep the default trousers of CharacterLook.
    if (content.build == EnemyBuild::Armoured)
        look.trousers = kArmourTrousers;
    look.scale = build.scale;
    look.bulk = build.bulk;
    look.outlineWidth = build.outlineWidth;
    look.outlineColor = build.outlineColor;
    look.gun = false;
    return look;
}

// The kind is copied into the template, so the content it came from may go away. The particle
// burst is held by pointer and must outlive the template and its enemies.
Prefab EnemyBuilder::Template(const EnemyKindContent& kind, ParticleBurst* deathParticles) {
    return Prefab([kind, deathParticles](Scene& scene, GameObject* parent) {
        return BuildEnemy(scene, parent, kind, deathParticles);
    });
}
