#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/objects/EventList.h"

class GameObject;
class Quest;
class Scene;
struct WorldContent;

// Makes a world's quests: "Quests" under the world's object carries the QuestsController, and each
// quest is a child "Quest_<key>" in file order, tied to the quests it requires. Completion is
// announced at once (no listener plays anything first).
class QuestSceneBuilder {
  public:
    using QuestsByKey = std::map<std::string, Quest*>;

    static constexpr const char* kQuestsObject = "Quests";

    static QuestsByKey Build(Scene& scene, GameObject& world, const WorldContent& content);
    // The quest `key` names, or null without one.
    static Quest* Find(const QuestsByKey& quests, const std::optional<std::string>& key);
    // `event` completes the quest `key` names, if it names one.
    static void CompleteOn(EventList<>& event, const QuestsByKey& quests,
                           const std::optional<std::string>& key);
};
