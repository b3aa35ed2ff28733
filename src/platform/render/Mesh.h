#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

// Triangle geometry in an object's local space, shared by drawing, static collision and navigation.
// A triangle (a, b, c) faces the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;  // three per triangle
    // A texture-coordinate channel for the outline pass: per vertex, the average of the normals of every
    // vertex at the same place, so that the outline hull stays closed at hard edges. Empty until baked
    // (OutlineNormals::Bake); the outline then follows `normals`.
    std::vector<glm::vec3> smoothNormals;
};
