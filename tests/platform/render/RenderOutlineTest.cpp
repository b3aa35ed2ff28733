/*
 * Checks the smoothed normals that OutlineNormals::Bake writes into a mesh, one per vertex.
 * Vertices at the same place must get one shared direction, averaged over their distinct normals,
 * so that an outline pushed out along them does not tear open at hard edges. Some tests bake small
 * handmade meshes, others look at the built-in shapes as they are delivered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

#include "platform/render/Mesh.h"
#include "platform/render/OutlineNormals.h"
#include "platform/render/Shapes.h"

namespace {

using Place = std::tuple<float, float, float>;

// Rounds to a thousandth so that positions differing by float noise give the same key: 0.49996 and
// 0.5 both become 0.5.
Place PlaceOf(const glm::vec3& position) {
    auto snap = [](float value) { return std::round(value * 1000.0f) / 1000.0f; };
    return {snap(position.x), snap(position.y), snap(position.z)};
}

// Every vertex's baked normal, grouped by where the vertex sits.
std::multimap<Place, glm::vec3> BakedByPlace(const Mesh& mesh) {
    std::multimap<Place, glm::vec3> byPlace;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        byPlace.emplace(PlaceOf(mesh.vertices[i]), mesh.smoothNormals[i]);
    return byPlace;
}

// The built-in shape is shared and const, so this works on a copy. Clearing its smooth normals
// makes sure that the values checked come from the test's own Bake call.
Mesh Cube() {
    Mesh cube = *Shapes::Box();
    cube.smoothNormals.clear();
    return cube;
}

TEST(RenderOutline, BoxCornersGetTheAverageOfTheirThreeFaces) {
    Mesh cube = Cube();
    OutlineNormals::Bake(cube);
    ASSERT_EQ(cube.smoothNormals.size(), cube.vertices.size());
    ASSERT_EQ(cube.vertices.size(), 24u) << "a flat-shaded box: three vertices per corner";
    for (size_t i = 0; i < cube.vertices.size(); ++i) {
        // The box is centred, so the signs of a corner's coordinates give its diagonal: (0.5,
        // -0.5, 0.5) becomes (1, -1, 1) / sqrt(3), the average of the three face normals.
        const glm::vec3 expected = glm::normalize(glm::sign(cube.vertices[i]));
        EXPECT_NEAR(glm::distance(cube.smoothNormals[i], expected), 0.0f, 1e-5f) << "vertex " << i;
    }
}

TEST(RenderOutline, CoincidentVerticesOfEveryShapeShareOneNormal) {
    for (const auto& shape :
         {Shapes::Box(), Shapes::Sphere(), Shapes::Capsule(), Shapes::Cylinder(), Shapes::Cone()}) {
        ASSERT_EQ(shape->smoothNormals.size(), shape->vertices.size());
        const auto byPlace = BakedByPlace(*shape);
        // The multimap keeps equal places next to each other, so jumping to the end of each range
        // visits every group once.
        for (auto group = byPlace.begin(); group != byPlace.end();) {
            const auto [first, last] = byPlace.equal_range(group->first);
            for (auto vertex = first; vertex != last; ++vertex)
                EXPECT_NEAR(glm::distance(vertex->second, first->second), 0.0f, 1e-5f);
            group = last;
        }
    }
}

TEST(RenderOutline, RepeatedNormalsAtOnePlaceCountOnce) {
    // Two vertices facing up and one facing sideways at the same place: a naive sum would lean up.
    Mesh mesh;
    mesh.vertices = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    OutlineNormals::Bake(mesh);
    // Summing all three would give (1, 2, 0), about (0.45, 0.89, 0) once normalized; counting the
    // repeated normal once gives (0.71, 0.71, 0).
    const glm::vec3 expected = glm::normalize(glm::vec3(1, 1, 0));
    for (const glm::vec3& baked : mesh.smoothNormals)
        EXPECT_NEAR(glm::distance(baked, expected), 0.0f, 1e-5f);
}

TEST(RenderOutline, SeparateVerticesKeepTheirOwnNormals) {
    Mesh quad = *Shapes::Quad();
    OutlineNormals::Bake(quad);
    for (const glm::vec3& baked : quad.smoothNormals)
        EXPECT_EQ(baked, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST(RenderOutline, WithoutNormalsTheTrianglesDecide) {
    Mesh floor;
    // The cross product of the edges (0, 0, 1) and (1, 0, 0) is (0, 1, 0), so this winding faces
    // up.
    floor.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    floor.indices = {0, 1, 2};
    OutlineNormals::Bake(floor);
    for (const glm::vec3& baked : floor.smoothNormals)
        EXPECT_NEAR(glm::distance(baked, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
}

TEST(RenderOutline, OppositeNormalsAndBadInputDoNotBreakIt) {
    Mesh sheet;
    sheet.vertices = {glm::vec3(0.0f), glm::vec3(0.0f)};
    // These two sum to zero, which cannot be normalized without yielding NaN.
    sheet.normals = {{0, 1, 0}, {0, -1, 0}};
    OutlineNormals::Bake(sheet);
    EXPECT_EQ(sheet.smoothNormals[0], glm::vec3(0, 1, 0)) << "no average: each keeps its own";
    EXPECT_EQ(sheet.smoothNormals[1], glm::vec3(0, -1, 0));

    Mesh empty;
    OutlineNormals::Bake(empty);
    EXPECT_TRUE(empty.smoothNormals.empty());

    Mesh dangling;
    dangling.vertices = {glm::vec3(0.0f)};
    // Indices 7 and 9 lie past the single vertex; Bake must still deliver one normal per vertex.
    dangling.indices = {0, 7, 9};
    OutlineNormals::Bake(dangling);
    EXPECT_EQ(dangling.smoothNormals.size(), 1u);
}

}  // namespace
