/*
 * Builds the quest objects from content and wires their dependencies. Build returns a map from key
 * to quest, and that map is what Find and CompleteOn later use to turn an optional content key
 * into a quest. A missing or unknown key yields null in Find, so CompleteOn then adds no listener.
 */
#include "scene/QuestSceneBuilder.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/WeakRef.h"
#include "scene/WorldContent.h"
#include "world/Quest.h"
#include "world/QuestsController.h"

QuestSceneBuilder::QuestsByKey QuestSceneBuilder::Build(Scene& scene, GameObject& world,
                                                        const WorldContent& content) {
    GameObject* parent = scene.CreateObject(kQuestsObject, &world);
    parent->AddComponent<QuestsController>();
    QuestsByKey quests;
    for (const QuestContent& entry : content.quests) {
        auto* quest = scene.CreateObject("Quest_" + entry.key, parent)->AddComponent<Quest>();
        quest->key = entry.key;
        quest->initDelay = entry.initDelay;
        quest->onCompleteAction.AddListener([](const Quest::Callback& announce) { announce(); });
        quests[entry.key] = quest;
    }
    // A second pass, because a quest may require one that stands later in the file; by now every
    // key is in the map. A required key that no quest has makes at() throw.
    for (const QuestContent& entry : content.quests) {
        for (const std::string& required : entry.reqQuests)
            quests[entry.key]->reqQuests.push_back(quests.at(required));
    }
    return quests;
}

Quest* QuestSceneBuilder::Find(const QuestsByKey& quests, const std::optional<std::string>& key) {
    if (!key)
        return nullptr;
    const auto found = quests.find(*key);
    return found == quests.end() ? nullptr : found->second;
}

void QuestSceneBuilder::CompleteOn(EventList<>& event, const QuestsByKey& quests,
                                   const std::optional<std::string>& key) {
    // The listener holds a weak reference, so an event raised after the quest is gone does
    // nothing.
    if (Quest* quest = Find(quests, key))
        event.AddListener([ref = WeakRef<Quest>(quest)] {
            if (ref)
                ref->OnComplete();
        });
}
