/*
 * Passes a component's enabling and routine calls on to the scene that holds its object. All of it
 * goes through `gameObject`, which GameObject::Attach sets after construction, so a component's
 * constructor must not call these methods.
 */
#include "platform/objects/Component.h"

#include "platform/application/Log.h"
#include "platform/objects/Scene.h"

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject->transform;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before Awake or on a hidden object only the flag changes; showing the object later reaches
    // the scene through GameObject::PropagateActivation.
    if (!awoken_ || !gameObject->activeInHierarchy())
        return;
    if (enabled) {
        gameObject->scene().EnableComponent(*this);
    } else {
        gameObject->scene().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabledInScene_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject->activeInHierarchy()) {
        Log::Info("routine not started: object '" + gameObject->name + "' is hidden");
        return {};
    }
    return gameObject->scene().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    gameObject->scene().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    gameObject->scene().routines().StopAll(*this);
}
