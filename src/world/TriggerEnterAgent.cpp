/*
 * Filters trigger entries by tag, then by component, and passes a match to the zone; a tagged
 * object without the component is ignored.
 */
#include "world/TriggerEnterAgent.h"

#include "platform/physics/Collider.h"

void TriggerEnterAgent::OnZoneENter(TriggerEnterZone& triggerEnterZone) {
    triggerEnterZone.OnAgentEnter();
}

void TriggerEnterAgent::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != targetTag)
        return;
    if (auto* zone = other.gameObject->GetComponent<TriggerEnterZone>())
        OnZoneENter(*zone);
}
