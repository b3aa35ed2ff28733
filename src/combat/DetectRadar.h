#pragma once

#include <memory>
#include <vector>

#include "combat/EdgeInfo.h"
#include "combat/ViewCastInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/LayerMask.h"

class MeshRenderer;
struct Mesh;

// The character's field of view. Five times a second it lists the target colliders within viewRadius,
// inside the cone of viewAngle degrees round its forward direction and not hidden behind an obstacle.
// It also builds the cone's fan mesh, cut cleanly where obstacles block the view: once for each frame that
// is drawn, when its renderer collects it, since only the screen shows it.
class DetectRadar : public Component {
  public:
    static constexpr double kScanInterval = 0.2;  // seconds between scans

    float viewRadius = 10.0f;
    float viewAngle = 90.0f;  // full opening, degrees
    LayerMask targetMask;
    LayerMask obstacleMask;
    std::vector<GameObject*> visibleTargets;  // target colliders' objects, as of the last scan
    float meshResolution = 0.5f;              // rays per degree of the view mesh
    int32_t edgeResolveIterations = 4;
    float edgeDstThreshold = 0.5f;
    float maskCutawayDst = 0.1f;
    MeshRenderer* viewMeshFilter = nullptr;
    std::shared_ptr<Mesh> viewMesh;
    bool isActive = true;
    EventList<const std::vector<GameObject*>&> onDetect;

    void Start() override;
    void OnDisable() override;
    // The view mesh follows the body's turn, which the player's LateUpdate makes.
    int ExecutionOrder() const override { return ExecutionOrders::kRadar; }
    // Marks the view mesh due for this frame.
    void LateUpdate() override;

    // Switches the scan and the view mesh on or off; off empties the list at once.
    void SetActiveRadar(bool state);
    Routine FindTargetsWithDelay();
    void FindVisibleTargets();
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;

  private:
    void DrawFieldOfViewIfDue();
    bool IsVisible(const GameObject& target, const glm::vec3& aimPoint) const;
    float Heading() const;
    bool IsEdgeBetween(const ViewCastInfo& previous, const ViewCastInfo& current) const;
    void BuildViewMesh(const std::vector<glm::vec3>& points);

    bool viewMeshDue_ = false;
};
