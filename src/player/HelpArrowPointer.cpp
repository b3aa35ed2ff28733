/*
 * Collects the scene's help arrows once at start, then in each LateUpdate picks the nearest one
 * that shows and lays the pointer on the way to it. Distances and directions are measured on the
 * floor plane, so height differences do not count. The list holds weak references, so an arrow
 * destroyed later is skipped.
 */
#include "player/HelpArrowPointer.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(b.x - a.x, 0.0f, b.z - a.z));
}

}  // namespace

// Help arrows belong to the world's content, which is built with the scene and never made later.
void HelpArrowPointer::Start() {
    for (const auto& root : gameObject->scene().roots()) {
        // Hidden arrows are wanted too: the list is not refilled when one is shown later.
        for (HelpArrow* helpArrow : root->GetComponentsInChildren<HelpArrow>(true))
            helpArrows_.emplace_back(helpArrow);
    }
}

void HelpArrowPointer::LateUpdate() {
    if (!arrow)
        return;
    const glm::vec3 from = transform().position();
    const HelpArrow* target = NearestShown();
    const bool shows = target && FlatDistance(from, target->transform().position()) > kNearEnough;
    if (arrow->activeSelf() != shows)
        arrow->SetActive(shows);
    if (!shows)
        return;
    const glm::vec3 to = target->transform().position();
    // Cannot divide by zero, as a target within kNearEnough has already led to the return above.
    const glm::vec3 direction = glm::normalize(glm::vec3(to.x - from.x, 0.0f, to.z - from.z));
    // Heading is measured from +z towards +x, so a direction of (1, 0, 0) gives 90 degrees.
    const float heading = glm::degrees(std::atan2(direction.x, direction.z));
    arrow->transform.SetPositionAndRotation(from + direction * kLead, MathUtil::Euler({0.0f, heading, 0.0f}));
}

const HelpArrow* HelpArrowPointer::NearestShown() const {
    const HelpArrow* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const WeakRef<HelpArrow>& helpArrow : helpArrows_) {
        if (!helpArrow || !helpArrow->gameObject->activeInHierarchy())
            continue;
        const float distance = FlatDistance(transform().position(), helpArrow->transform().position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = helpArrow.get();
        }
    }
    return nearest;
}
