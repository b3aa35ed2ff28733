/*
 * Builds targets for the combat tests and logs what happens to them in one ordered list.
 * BuildTargets creates them inside a single scene build, and BuildOne lets the game's builder wire
 * each object before adding the logging listeners. Tests then act on the returned handles and
 * advance time with RunSeconds.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/EnemyHitable.h"
#include "combat/Health.h"
#include "combat/HealthBar.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/FloatingBar.h"
#include "scene/HitTargetBuilder.h"
#include "support/SceneFixture.h"

// A scene with shootable targets made by the game's builder. `events` records, in order, every hit
// notification ("hit") and every run of a death list ("die <name>").
class HitTargetFixture : public SceneFixture {
  protected:
    HitTarget BuildTarget(const HitTargetSettings& settings) { return BuildTargets(settings, 1).front(); }

    std::vector<HitTarget> BuildTargets(const HitTargetSettings& settings, int count) {
        std::vector<HitTarget> targets;
        // The lambda fills a local by reference, so this relies on Build running it before it
        // returns.
        Build([&](Scene& s) {
            for (int i = 0; i < count; ++i)
                targets.push_back(BuildOne(s, "Target" + std::to_string(i), settings));
        });
        return targets;
    }

    // The default delay of 0 keeps regeneration off, so tests that pass only a health see no
    // refill.
    static HitTargetSettings Settings(int32_t healthAmount, float restoreHPDelay = 0.0f,
                                      float restoreHPSpeed = 1.0f) {
        HitTargetSettings settings;
        settings.healthAmount = healthAmount;
        settings.restoreHPDelay = restoreHPDelay;
        settings.restoreHPSpeed = restoreHPSpeed;
        return settings;
    }

    // Runs frames for about `seconds`.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }

    std::vector<std::string> events;

  private:
    HitTarget BuildOne(Scene& s, const std::string& name, const HitTargetSettings& settings) {
        GameObject* object = s.CreateObject(name);
        object->AddComponent<CapsuleCollider>();
        HitTarget target = HitTargetBuilder::Build(s, *object, settings);
        target.hitable->onGetHit.Subscribe([this] { events.push_back("hit"); });
        // `name` is captured by copy because the caller passes a temporary string that is gone
        // when the target dies.
        target.health->onDie.AddListener([this, name] { events.push_back("die " + name); });
        return target;
    }
};
