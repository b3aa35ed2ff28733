#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "loot/LootData.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/WeakRef.h"

class Chest;
class LootContainer;
class LootDropArea;
class RespawnPoint;

// Where the autoplay bot is heading and the way there.
struct AutoplayGoal {
    WeakRef<GameObject> target;
    NavMeshPath path;  // complete, from the character to the target
    // False once the goal is no longer worth walking to (picked up, gone, hidden).
    std::function<bool()> stillWanted;
    // The bot stays at the path's end until the goal is no longer wanted (paying, finishing).
    bool holdAtEnd = false;
};

// Picks what the autoplay bot does next, as a player would look round the screen: a target standing in
// sight, to walk toward until the character's radar lists it; once no drop area is left to pay, the
// world's bosses (where they come in), then the world's finish where it shows (by the path's nearest
// point when it is too far for one path search); else a shop nearby with something to buy
// (AutoplayShopping: bought when passing, not worth a walk back through the world); else a drop area the
// bag can pay in full; then what the drop areas are short of: an exchanger or a line exchanger's step that
// makes a kind no loot lying about gives, else the nearest loot of a short kind or the chest standing open
// that the shortest complete path over the navigation mesh reaches; then any other loot or chest, any
// exchange that makes what a drop area asks for beyond the bag, and a drop area the bag can pay some of.
// Goals the bot gave up on (it got stuck on the way) are left alone for a while. A badly hurt character
// backs off to the nearest open respawn point and waits there until its health is full.
class AutoplayGoalChooser {
  public:
    // The share of the character's health below which it backs off.
    static constexpr float kBackOffBelow = 0.35f;
    // World units round a respawn point within which a standing enemy makes it no place to heal.
    static constexpr float kQuietRadius = 10.0f;
    static constexpr float kSearchRadius = 500.0f;
    // World units (in a straight line) from a shop within which the bot turns aside to buy there.
    static constexpr float kShopDetourDistance = 40.0f;
    // Complete paths worked out per choice, nearest candidates (in a straight line) first.
    static constexpr size_t kPathsPerChoice = 8;
    static constexpr double kGiveUpSeconds = 10.0;
    // World units short of a boss's landing point where the bot waits for it.
    static constexpr float kBossMeetDistance = 6.0f;
    // Targets this close (world units) are walked at in a straight line, so that the character faces them.
    static constexpr float kFaceDistance = 6.0f;

    std::optional<AutoplayGoal> Choose(const glm::vec3& from, double now);
    // True when the character is alive with less than kBackOffBelow of its health.
    static bool IsBadlyHurt();
    // The way to the nearest open respawn point with no enemy within kQuietRadius (else the nearest),
    // wanted until the character is at full health or dead.
    static std::optional<AutoplayGoal> BackOff(const glm::vec3& from);
    static const RespawnPoint* PlaceToHeal(const glm::vec3& from);
    // Walking toward the nearest standing target in sight that the bot has not given up on, if any.
    std::optional<AutoplayGoal> TargetInSight(const glm::vec3& from, double now) const;
    // Leaves `goal`'s target out of the choices for kGiveUpSeconds from `now`.
    void GiveUp(const AutoplayGoal& goal, double now);

  private:
    using AreaTest = std::function<bool(const LootDropArea&, const LootContainer&)>;

    struct Candidate {
        GameObject* object;
        float distance;          // in a straight line
        Chest* chest = nullptr;  // the chest whose action area `object` is, or null for loot
    };

    std::optional<AutoplayGoal> VisitShop(const glm::vec3& from, double now) const;
    // The loot in `candidates` (lying about, nearest first) or the chest with the shortest path.
    std::optional<AutoplayGoal> NearestLootOrChest(const glm::vec3& from, double now,
                                                   std::vector<Candidate> candidates) const;
    std::optional<AutoplayGoal> NearestOf(const glm::vec3& from,
                                          const std::vector<Candidate>& candidates) const;
    // The candidates of loot of one of `kinds`, in their order.
    static std::vector<Candidate> OfKinds(const std::vector<Candidate>& lying,
                                          const std::vector<LootData::LootType>& kinds);
    // An exchange or a line step that makes a kind the areas are short of, other than the `skipped` ones.
    std::optional<AutoplayGoal> MakeWhatAreasLack(const std::vector<LootDropArea*>& areas, LootContainer& bag,
                                                  const glm::vec3& from, double now,
                                                  const std::vector<LootData::LootType>& skipped) const;
    std::optional<AutoplayGoal> UseExchanger(LootData::LootType kind, const std::vector<LootDropArea*>& areas,
                                             LootContainer& bag, const glm::vec3& from, double now) const;
    std::optional<AutoplayGoal> PayInto(const std::vector<LootDropArea*>& areas, LootContainer& bag,
                                        const glm::vec3& from, double now, const AreaTest& test) const;
    std::optional<AutoplayGoal> MeetTheBoss(const glm::vec3& from, double now) const;
    std::optional<AutoplayGoal> GoToFinish(const glm::vec3& from, double now) const;
    std::vector<Candidate> LootLyingAbout(const glm::vec3& from, double now) const;
    static LootData::LootType KindOf(const Candidate& loot);
    // The kinds of the loot lying about.
    static std::vector<LootData::LootType> KindsLyingAbout(const std::vector<Candidate>& lying);
    void AddChestsToOpen(const glm::vec3& from, double now, std::vector<Candidate>& candidates) const;
    bool IsGivenUp(const GameObject& object, double now) const;

    struct GivenUp {
        WeakRef<GameObject> target;
        double until;
    };
    std::vector<GivenUp> givenUp_;
};
