/*
 * Keeps a turret's rage state and carries out its destruction. Awake finds the settings that Start
 * needs for the starting health, and Start reads the saved kill flag before it either hides the
 * turret or fills its Health. OnKill sets that flag and then tells the radar, the fever, the
 * particles and the loot, passing over whichever of these has no instance.
 */
#include "combat/Turret.h"

#include "combat/DetectRadar.h"
#include "combat/Health.h"
#include "combat/TurretSettings.h"
#include "enemies/EnemiesDeathParticles.h"
#include "loot/GeneralLootDropController.h"
#include "platform/objects/GameObject.h"
#include "platform/render/ParticleBurst.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/FieldPanel.h"
#include "player/PlayerController.h"
#include "player/PlayerFeverController.h"

void Turret::LoadKilled() {
    // Only a stored 1 counts as destroyed; a missing key gives 0, so a turret never killed before
    // stands.
    isKilled = PreferenceStore::GetInt(key, 0) == 1;
}

void Turret::OnBecomeRaged() {
    rageState = RageState::Raged;
}

void Turret::OnStopRaged() {
    rageState = RageState::Normal;
}

void Turret::Awake() {
    turretSettings = GetComponent<TurretSettings>();
}

void Turret::Start() {
    LoadKilled();
    SetActiveOnStart();
}

void Turret::SetActiveOnStart() {
    if (isKilled)
        gameObject->SetActive(false);
    else
        GetComponent<Health>()->ResetHealth(turretSettings->healthAmount);
}

void Turret::OnKill() {
    gameObject->SetActive(false);
    isKilled = true;
    // Must write the same value under the same key that LoadKilled compares with.
    PreferenceStore::SetInt(key, 1);
    LeaveTheRadar();
    if (PlayerFeverController* fever = PlayerFeverController::instance)
        fever->OnEnemieKilled();
    PlayDeathParticle();
    if (GeneralLootDropController* drops = GeneralLootDropController::instance) {
        // The loot falls at the turret's own position when no drop point is set.
        const Transform& dropAt = lootDropTransform ? *lootDropTransform : transform();
        drops->DropLoot(dropAt.position(), turretSettings->dropLootDatas, true);
    }
}

// The burst all turrets share, moved to this one.
void Turret::PlayDeathParticle() {
    const EnemiesDeathParticles* particles = EnemiesDeathParticles::instance;
    ParticleBurst* burst = particles ? particles->turretDeathParticle : nullptr;
    if (!burst)
        return;
    burst->transform().SetPosition(transform().position());
    burst->Play();
}

void Turret::LeaveTheRadar() {
    const PlayerController* player = PlayerController::instance;
    // The list holds game objects, so the collider's object is what has to be erased, not the
    // turret's own.
    if (player && player->detectRadar && colliderTransform)
        std::erase(player->detectRadar->visibleTargets, colliderTransform->gameObject);
}

void Turret::Inspect(FieldPanel& inspector) {
    inspector.Note("key", key);
    inspector.Note("rage", isRaged() ? "raged" : "normal");
    inspector.Bool("killed", isKilled);
}
