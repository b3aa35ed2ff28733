/*
 * Checks the built-in shapes for size, centring, winding and sharing. One table lists each shape
 * with its maker function, its full extent and whether it is closed, and two parameterized tests
 * run over all of it. The winding must agree with the stored normals, because back-face culling
 * and lighting would otherwise disagree about which side is the front.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"

namespace {

struct ShapeCase {
    const char* name;
    std::shared_ptr<const Mesh> (*make)();
    glm::vec3 extent;  // full size along each axis
    bool closed;
};

class RenderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RenderShapes, HaveTheEngineSizes) {
    const Mesh& mesh = *GetParam().make();
    // The bounds start inverted, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& vertex : mesh.vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    EXPECT_NEAR(glm::distance(high - low, GetParam().extent), 0.0f, 1e-4f);
    // The two opposite corners of the bounds cancel out exactly when their middle is the origin.
    EXPECT_NEAR(glm::distance(high + low, glm::vec3(0.0f)), 0.0f, 1e-4f) << "centred";
}

// Front faces are where cross(b - a, c - a) points; for a closed convex shape that is away from its middle,
// so face culling keeps the outside.
TEST_P(RenderShapes, TrianglesFaceOutwards) {
    const Mesh& mesh = *GetParam().make();
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int checked = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]];
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 facing = glm::cross(b - a, c - a);
        // A triangle without area has no direction, so the strict comparisons below would fail on
        // it.
        if (glm::length(facing) < 1e-7f)
            continue;  // the collapsed triangles at a pole
        const glm::vec3 middle = (a + b + c) / 3.0f;
        const glm::vec3 normal = mesh.normals[mesh.indices[i]];
        EXPECT_GT(glm::dot(facing, normal), 0.0f) << "triangle " << i / 3 << " against its normals";
        // Plane and Quad are flat and pass through the origin, so their triangles' middles lie in
        // their own plane and this dot product would be 0.
        if (GetParam().closed)
            EXPECT_GT(glm::dot(facing, middle), 0.0f) << "triangle " << i / 3 << " faces inwards";
        ++checked;
    }
    // Without this, a mesh that is empty or consists of collapsed triangles would pass unchecked.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Builtins, RenderShapes,
                         ::testing::Values(ShapeCase{"Box", Shapes::Box, {1, 1, 1}, true},
                                           ShapeCase{"Sphere", Shapes::Sphere, {1, 1, 1}, true},
                                           ShapeCase{"Capsule", Shapes::Capsule, {1, 2, 1}, true},
                                           ShapeCase{"Cylinder", Shapes::Cylinder, {1, 2, 1}, true},
                                           ShapeCase{"Cone", Shapes::Cone, {1, 1, 1}, true},
                                           ShapeCase{"Plane", Shapes::Plane, {10, 0, 10}, false},
                                           ShapeCase{"Quad", Shapes::Quad, {1, 1, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderShapesShared, EachShapeIsMadeOnce) {
    // This compares pointers, not contents. Tests that look for a shape in a batch by comparing
    // its mesh with Shapes::Sphere() depend on it.
    EXPECT_EQ(Shapes::Box(), Shapes::Box());
    EXPECT_NE(Shapes::Box(), Shapes::Sphere());
}

}  // namespace
