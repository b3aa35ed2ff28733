#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "app/AutoplayEvent.h"

class GameObject;
struct SkinData;
class Upgrade;

// What the shops ask of the autoplay bot: a weapon level the world allows, and a hat while it wears none,
// each once the coins beyond what the next room still asks for (the cheapest of the showing drop areas)
// pay it, so that shopping never holds that room up. It walks onto the shop's spot, waits for the panel
// and presses the buy button as a finger would.
class AutoplayShopping {
  public:
    // The shop spot worth walking to now, or null.
    static GameObject* ShopToVisit(const glm::vec3& from, float radius);
    // True while the shop at `spot` still has what made it worth the walk.
    static std::function<bool()> WhileWorthIt(GameObject& spot, const glm::vec3& from, float radius);
    // With a panel open, presses the buy button of the first thing the bot would buy there. Returns
    // what the press bought (an Upgrade or Hat event without its time and world), or nothing.
    static std::optional<AutoplayEvent> BuyFromOpenPanel(const glm::vec3& from, float radius);

    // The first upgrade the world allows that the spare coins pay, or null.
    static Upgrade* UpgradeToBuy(const glm::vec3& from, float radius);
    // The first hat not yet bought that the spare coins pay while no hat is worn, or null.
    static SkinData* HatToBuy(const glm::vec3& from, float radius);
};
