#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "app/AutoplayEvent.h"

class GameObject;
struct SkinData;
class Upgrade;

// What the shops ask of the autoplay bot: a weapon level to buy whenever the bag pays it and the world
// allows it, and a hat once the coins beyond what the showing drop areas still ask for pay it, while it
// wears none. It walks onto the shop's spot, waits for the panel and presses the buy button as a finger
// would.
class AutoplayShopping {
  public:
    // The shop spot worth walking to now, or null.
    static GameObject* ShopToVisit(const glm::vec3& from, float radius);
    // True while the shop at `spot` still has what made it worth the walk.
    static std::function<bool()> WhileWorthIt(GameObject& spot, const glm::vec3& from, float radius);
    // With a panel open, presses the buy button of the first thing the bot would buy there. Returns
    // what the press bought (an Upgrade or Hat event without its time and world), or nothing.
    static std::optional<AutoplayEvent> BuyFromOpenPanel(const glm::vec3& from, float radius);

    // The first upgrade the bag pays and the world allows, or null.
    static Upgrade* UpgradeToBuy();
    // The first hat not yet bought that the spare coins pay while no hat is worn, or null.
    static SkinData* HatToBuy(const glm::vec3& from, float radius);
};
