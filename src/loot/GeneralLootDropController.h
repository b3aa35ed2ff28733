#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "loot/DropLootData.h"
#include "loot/DropLootSettings.h"
#include "loot/MinMaxSlider.h"
#include "platform/math/BezierPath.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// Scatters the loot of drop tables (enemy deaths, turret kills, chests) and holds what every loot
// flight shares: the drop arc, the pick-up arc and the pick-up flight time. The two arcs are shared by
// all flights at once; each flight step moves their anchors and reads its point in one go.
class GeneralLootDropController : public Component, public SingleInstance<GeneralLootDropController> {
  public:
    // World units around a scatter target within which the navigation mesh is searched for a landing point.
    static constexpr float kNavMeshSampleDistance = 5.0f;

    DropLootSettings dropLootSettings;  // scatter of enemy and turret drops
    // The arc of scatter flights: its first two anchors go to each flight's start and landing point;
    // the anchors' handles shape the arc. By default a straight line.
    BezierPath dropBazierCurve{std::vector<BezierPath::Anchor>(2)};
    float plusY = 0.0f;  // world units added to the height of every landing point
    MinMaxSlider playerCollectTimeRange{0.3f, 0.45f};  // seconds of a pick-up flight, drawn per flight
    // The arc of pick-up flights, placed at the flyer's start (its first anchor at the curve's own
    // origin) and turned towards the target, which its second anchor follows. By default a straight line.
    BezierPath collectBazierCurve{std::vector<BezierPath::Anchor>(2)};

    void Awake() override;

    // Scatters every row of the table from `startPos` with dropLootSettings; `hasTimer` gives the
    // dropped objects (quest loot aside) the disappearance timer.
    void DropLoot(const glm::vec3& startPos, const std::vector<DropLootData>& dropLootDatas, bool hasTimer);
    void DropLoot(const glm::vec3& startPos, const std::vector<DropLootData>& dropLootDatas,
                  const DropLootSettings& settings, bool hasTimer);

    // The point at `fraction` of the drop arc from `startPos` to `dropPos`.
    glm::vec3 DropCurvePoint(const glm::vec3& startPos, const glm::vec3& dropPos, float fraction);
    // Flies `flyer` onto `target` along the collect arc in `flightTime` seconds, one step per frame. The
    // arc keeps the flyer's starting offset from the moving target and always ends on the target.
    Routine FlyAlongCollectCurve(Transform* flyer, Transform* target, float flightTime);

  private:
    void DropRow(const glm::vec3& startPos, const DropLootData& row, const DropLootSettings& settings,
                 bool hasTimer);
    // Where one object of a drop lands: a random direction of the fan at a random distance, moved onto
    // the navigation mesh when it is near, then raised by plusY.
    glm::vec3 LandingPoint(const glm::vec3& startPos, const DropLootSettings& settings) const;
};
