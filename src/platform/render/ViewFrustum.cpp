/*
 * Derives the six planes that bound a camera's view and tests spheres against them, so that things
 * out of sight can be skipped.
 */
#include "platform/render/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

ViewFrustum::ViewFrustum() {
    // Any point scores 0 + 1 against this plane, so no sphere of non-negative radius is rejected.
    planes_.fill(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

ViewFrustum ViewFrustum::Of(const glm::mat4& viewProjection) {
    // A point is inside where row3 +- row_i >= 0 for the rows x, y, z of the clip transform.
    const glm::mat4 rows = glm::transpose(viewProjection);
    ViewFrustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        frustum.planes_[axis * 2] = rows[3] + rows[axis];
        frustum.planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : frustum.planes_) {
        // Unit normals make the plane test a distance in world units, comparable with a sphere's
        // radius.
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f)
            plane /= length;
    }
    return frustum;
}

bool ViewFrustum::Overlaps(const BoundingSphere& sphere) const {
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), sphere.center) + plane.w < -sphere.radius)
            return false;
    }
    return true;
}
