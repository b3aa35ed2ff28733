/*
 * Runs a coroutine that samples the curve once per frame at the elapsed fraction of the trip and
 * places the object there.
 */
#include "components/MoveByBazier.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void MoveByBazier::BeginMovement() {
    StopAllCoroutines();
    StartCoroutine(Move());
}

Routine MoveByBazier::Move() {
    float elapsed = 0.0f;
    glm::vec3 lastPoint = bezierCurve.GetPointAtFraction(0.0f);
    while (elapsed < time) {
        // Capping at the full time makes the last step sample exactly 1, so the object ends on the
        // path's end however long the frame was.
        elapsed = std::min(elapsed + Time::deltaTime(), time);
        const glm::vec3 point = bezierCurve.GetPointAtFraction(elapsed / time);
        transform().SetPosition(point);
        const glm::vec3 heading = point - lastPoint;
        // A zero heading has no direction to look along, so the previous rotation is kept.
        if (lookAtDirection && glm::dot(heading, heading) > 0.0f)
            transform().SetRotation(MathUtil::LookRotation(heading, lookDir));
        lastPoint = point;
        co_await NextFrame();
    }
}
