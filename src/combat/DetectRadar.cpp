/*
 * Scans for targets and draws the area it can see, as two loops that run apart. The scan is a
 * coroutine that Start and SetActiveRadar launch; each pass refills visibleTargets from a sphere
 * overlap, keeping what passes the cone and obstacle tests, and tells the onDetect listeners. The
 * drawing starts in LateUpdate, which only raises viewMeshDue_; the renderer's beforeCollect
 * callback then casts the rays, refines the edges and swaps in a new fan mesh. Both read the
 * radar's transform, viewRadius, viewAngle and obstacleMask.
 */
#include "combat/DetectRadar.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/EnemyHitable.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/objects/WeakRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float kShortest = 1e-5f;
constexpr float kSamePointSquared = 1e-10f;

glm::vec3 NormalizedOrZero(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec3(0.0f);
}

// Angle 0 gives +z and 90 gives +x, the convention Heading's atan2(x, z) also uses, so angles
// built from Heading can be passed here.
glm::vec3 DirectionOf(float globalAngle) {
    const float radians = glm::radians(globalAngle);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

bool IsZero(const glm::vec3& point) {
    return glm::dot(point, point) < kSamePointSquared;
}

// The point the radar looks at on a target: its hit point, or the collider's own object without one.
glm::vec3 AimPointOf(const GameObject& target) {
    const EnemyHitable* hitable = target.GetComponentInParent<EnemyHitable>();
    const Transform* aim = hitable && hitable->hitTransform ? hitable->hitTransform : &target.transform;
    return aim->position();
}

}  // namespace

void DetectRadar::Start() {
    viewMesh = std::make_shared<Mesh>();
    if (viewMeshFilter) {
        viewMeshFilter->mesh = viewMesh;
        // The renderer keeps this callback, so it holds the radar weakly and does nothing once the
        // radar is gone.
        viewMeshFilter->beforeCollect = [radar = WeakRef<DetectRadar>(this)] {
            if (radar)
                radar->DrawFieldOfViewIfDue();
        };
    }
    StartCoroutine(FindTargetsWithDelay());
}

void DetectRadar::OnDisable() {
    StopAllCoroutines();
}

void DetectRadar::LateUpdate() {
    if (isActive && viewMeshFilter)
        viewMeshDue_ = true;
}

void DetectRadar::DrawFieldOfViewIfDue() {
    // A second collection in the same frame finds the flag down and reuses the mesh already built.
    if (!viewMeshDue_)
        return;
    viewMeshDue_ = false;
    DrawFieldOfView();
}

void DetectRadar::SetActiveRadar(bool state) {
    isActive = state;
    if (viewMeshFilter)
        viewMeshFilter->SetEnabled(state);
    if (state) {
        StartCoroutine(FindTargetsWithDelay());
    } else {
        StopAllCoroutines();
        visibleTargets.clear();
    }
}

Routine DetectRadar::FindTargetsWithDelay() {
    // A random first wait of up to 0.2 s makes radars that start together less likely to scan in
    // the same frame.
    co_await WaitForSeconds(Random::Range(0.0f, static_cast<float>(kScanInterval)));
    while (true) {
        FindVisibleTargets();
        co_await WaitForSeconds(kScanInterval);
    }
}

void DetectRadar::FindVisibleTargets() {
    visibleTargets.clear();
    const glm::vec3 origin = transform().position();
    for (Collider* collider : Physics::OverlapSphere(origin, viewRadius, targetMask)) {
        GameObject& target = *collider->gameObject;
        if (IsVisible(target, AimPointOf(target)))
            visibleTargets.push_back(&target);
    }
    if (onDetect.listenerCount() > 0)
        onDetect.Invoke(visibleTargets);
}

// Inside the cone (strictly below half its opening) with nothing on obstacleMask on the way. The sight
// line points at the aim point but reaches only as far as the collider's own object.
bool DetectRadar::IsVisible(const GameObject& target, const glm::vec3& aimPoint) const {
    const glm::vec3 origin = transform().position();
    const glm::vec3 direction = NormalizedOrZero(aimPoint - origin);
    // With viewAngle 90 a target 44 degrees off passes and one at 45 fails. The negated less-than
    // also turns away a NaN angle.
    if (!(MathUtil::Angle(direction, transform().forward()) < viewAngle * 0.5f))
        return false;
    const float distance = glm::distance(origin, target.transform.position());
    return !Physics::Raycast(origin, direction, distance, obstacleMask);
}

ViewCastInfo DetectRadar::ViewCast(float globalAngle) const {
    const glm::vec3 origin = transform().position();
    const glm::vec3 direction = DirectionOf(globalAngle);
    RaycastHit hit;
    if (Physics::Raycast(origin, direction, hit, viewRadius, obstacleMask))
        return {true, hit.point, hit.distance, globalAngle};
    // A miss reports the point at viewRadius with that same distance, so the outline stays a full
    // arc where nothing blocks it.
    return {false, origin + direction * viewRadius, viewRadius, globalAngle};
}

// Bisects between two rays that differ: a middle ray unlike the first one pulls maxAngle in, and a
// similar one moves minAngle up. Rays 2 degrees apart narrow to 0.125 after 4 rounds. A side that
// never moved leaves its point zero, which DrawFieldOfView skips.
EdgeInfo DetectRadar::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (int32_t i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) * 0.5f;
        const ViewCastInfo cast = ViewCast(angle);
        const bool crossed =
            cast.hit != minViewCast.hit || std::abs(minViewCast.dst - cast.dst) > edgeDstThreshold;
        if (crossed) {
            maxAngle = angle;
            edge.pointB = cast.point;
        } else {
            minAngle = angle;
            edge.pointA = cast.point;
        }
    }
    return edge;
}

// The radar's turn about the vertical, in degrees from world forward toward world right.
float DetectRadar::Heading() const {
    const glm::vec3 forward = transform().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

bool DetectRadar::IsEdgeBetween(const ViewCastInfo& previous, const ViewCastInfo& current) const {
    return previous.hit != current.hit ||
           (previous.hit && current.hit && std::abs(previous.dst - current.dst) > edgeDstThreshold);
}

void DetectRadar::DrawFieldOfView() {
    // An opening of 90 at 0.5 rays per degree gives 45 steps of 2 degrees; the loop includes both
    // ends and so casts 46 rays, from heading - 45 to heading + 45.
    const int32_t stepCount = MathUtil::RoundToInt(viewAngle * meshResolution);
    if (stepCount < 1)
        return BuildViewMesh({});
    const float stepAngle = viewAngle / static_cast<float>(stepCount);
    const float firstAngle = Heading() - viewAngle * 0.5f;
    std::vector<glm::vec3> points;
    ViewCastInfo previous;
    for (int32_t i = 0; i <= stepCount; ++i) {
        const ViewCastInfo cast = ViewCast(firstAngle + stepAngle * static_cast<float>(i));
        if (i > 0 && IsEdgeBetween(previous, cast)) {
            const EdgeInfo edge = FindEdge(previous, cast);
            if (!IsZero(edge.pointA))
                points.push_back(edge.pointA);
            if (!IsZero(edge.pointB))
                points.push_back(edge.pointB);
        }
        points.push_back(cast.point);
        previous = cast;
    }
    BuildViewMesh(points);
}

// A fan from the radar's origin through `points` (world space), in the radar's own space; every vertex
// but the apex is pushed maskCutawayDst forward. The fan lies flat and faces up.
void DetectRadar::BuildViewMesh(const std::vector<glm::vec3>& points) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(points.size() + 1);
    mesh->vertices.emplace_back(0.0f);
    for (const glm::vec3& point : points)
        mesh->vertices.push_back(transform().InverseTransformPoint(point) +
                                 glm::vec3(0.0f, 0.0f, maskCutawayDst));
    // k + 2 stays on the left because size() - 2 would wrap round for the lone apex of an empty
    // fan. Four vertices give the triangles 0, 1, 2 and 0, 2, 3.
    for (uint32_t k = 0; k + 2 < mesh->vertices.size(); ++k)
        mesh->indices.insert(mesh->indices.end(), {0u, k + 1, k + 2});
    mesh->normals.assign(mesh->vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    viewMesh = mesh;
    if (viewMeshFilter)
        viewMeshFilter->mesh = viewMesh;
}
