/*
 * Builds the shared ring of horizontal unit directions once; with a count of 8 the step is 45
 * degrees and the headings run 0, 45, 90 and on to 315.
 */
#include "enemies/EnemiesWalkController.h"

#include "platform/math/MathUtil.h"

void EnemiesWalkController::Awake() {
    RegisterInstance();
    checkNormals.clear();
    const float step = 360.0f / static_cast<float>(checkNormalsCount);
    for (int32_t i = 0; i < checkNormalsCount; ++i)
        checkNormals.push_back(MathUtil::Euler({0.0f, step * static_cast<float>(i), 0.0f}) *
                               glm::vec3(0.0f, 0.0f, 1.0f));
}
