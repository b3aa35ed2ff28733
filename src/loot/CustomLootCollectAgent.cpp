/*
 * Hands collectTRansform to a custom collector: OnTriggerEnter looks the collector up on a tagged
 * object, while OnZoneENter takes it directly with no tag check; both ignore a missing one.
 */
#include "loot/CustomLootCollectAgent.h"

#include "loot/LootCustomCollector.h"
#include "platform/physics/Collider.h"

void CustomLootCollectAgent::OnTriggerEnter(Collider& other) {
    if (!other.gameObject->CompareTag(targetTag))
        return;
    if (auto* collector = other.gameObject->GetComponent<LootCustomCollector>())
        collector->Collect(collectTRansform);
}

void CustomLootCollectAgent::OnZoneENter(LootCustomCollector* lootCustomCollector) {
    if (lootCustomCollector)
        lootCustomCollector->Collect(collectTRansform);
}
