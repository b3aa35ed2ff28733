#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/Mesh.h"
#include "platform/render/OutlineNormals.h"

namespace {

constexpr int kRoundSegments = 20;
constexpr int kSphereRings = 12;

uint32_t AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat four-cornered face; corners go round so that the face looks along `normal`.
void AddFace(Mesh& mesh, const glm::vec3& normal, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d) {
    const uint32_t first = AddVertex(mesh, a, normal);
    AddVertex(mesh, b, normal);
    AddVertex(mesh, c, normal);
    AddVertex(mesh, d, normal);
    if (glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f) {
        AddTriangle(mesh, first, first + 1, first + 2);
        AddTriangle(mesh, first, first + 2, first + 3);
    } else {
        AddTriangle(mesh, first, first + 2, first + 1);
        AddTriangle(mesh, first, first + 3, first + 2);
    }
}

// Joins consecutive rings of `columns + 1` vertices each (the last repeats the first for the seam).
void StitchRings(Mesh& mesh, uint32_t firstRing, int rings, int columns) {
    const uint32_t stride = static_cast<uint32_t>(columns + 1);
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t a = firstRing + ring * stride + column;
            const uint32_t b = a + 1;
            const uint32_t c = a + stride;
            const uint32_t d = c + 1;
            AddTriangle(mesh, a, d, b);
            AddTriangle(mesh, a, c, d);
        }
    }
}

glm::vec3 AroundY(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// A lathe: a profile of (radius, height, normal radius part, normal height part) points turned about y.
struct ProfilePoint {
    float radius;
    float height;
    glm::vec2 normal;  // (outward, up)
};

void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile) {
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (const ProfilePoint& point : profile) {
        for (int column = 0; column <= kRoundSegments; ++column) {
            const float angle = glm::two_pi<float>() * static_cast<float>(column) / kRoundSegments;
            const glm::vec3 outward = AroundY(angle, 1.0f, 0.0f);
            AddVertex(mesh, AroundY(angle, point.radius, point.height),
                      glm::normalize(outward * point.normal.x + glm::vec3(0, point.normal.y, 0)));
        }
    }
    // Profiles run from the top down, so the stitch order faces outwards.
    StitchRings(mesh, first, static_cast<int>(profile.size()), kRoundSegments);
}

// A flat round cap at height y facing up (+1) or down (-1).
void AddDisc(Mesh& mesh, float radius, float y, float facing) {
    const glm::vec3 normal(0.0f, facing, 0.0f);
    const uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal);
    for (int column = 0; column <= kRoundSegments; ++column) {
        const float angle = glm::two_pi<float>() * static_cast<float>(column) / kRoundSegments;
        AddVertex(mesh, AroundY(angle, radius, y), normal);
    }
    for (int column = 0; column < kRoundSegments; ++column) {
        const uint32_t a = centre + 1 + column;
        if (facing > 0.0f) {
            AddTriangle(mesh, centre, a, a + 1);
        } else {
            AddTriangle(mesh, centre, a + 1, a);
        }
    }
}

// Quarter-circle rows from the pole down to the equator of a hemisphere of `radius` centred at `centreY`.
std::vector<ProfilePoint> HemisphereProfile(float radius, float centreY, bool top) {
    std::vector<ProfilePoint> profile;
    const int rows = kSphereRings / 2;
    for (int row = 0; row <= rows; ++row) {
        const float fromPole = glm::half_pi<float>() * static_cast<float>(row) / rows;
        const float outward = std::sin(fromPole);
        const float up = std::cos(fromPole) * (top ? 1.0f : -1.0f);
        profile.push_back({outward * radius, centreY + up * radius, {outward, up}});
    }
    if (!top)
        std::reverse(profile.begin(), profile.end());
    return profile;
}

std::shared_ptr<const Mesh> Finish(Mesh mesh) {
    OutlineNormals::Bake(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

Mesh MakeBox() {
    Mesh mesh;
    const float h = 0.5f;
    AddFace(mesh, {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    AddFace(mesh, {-1, 0, 0}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
    AddFace(mesh, {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    AddFace(mesh, {0, -1, 0}, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    AddFace(mesh, {0, 0, 1}, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
    AddFace(mesh, {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    return mesh;
}

Mesh MakeSphere() {
    Mesh mesh;
    std::vector<ProfilePoint> profile = HemisphereProfile(0.5f, 0.0f, true);
    std::vector<ProfilePoint> lower = HemisphereProfile(0.5f, 0.0f, false);
    profile.insert(profile.end(), lower.begin() + 1, lower.end());
    AddLathe(mesh, profile);
    return mesh;
}

Mesh MakeCapsule() {
    Mesh mesh;
    std::vector<ProfilePoint> profile = HemisphereProfile(0.5f, 0.5f, true);
    std::vector<ProfilePoint> lower = HemisphereProfile(0.5f, -0.5f, false);
    profile.insert(profile.end(), lower.begin(), lower.end());
    AddLathe(mesh, profile);
    return mesh;
}

Mesh MakeCylinder() {
    Mesh mesh;
    AddLathe(mesh, {{0.5f, 1.0f, {1, 0}}, {0.5f, -1.0f, {1, 0}}});
    AddDisc(mesh, 0.5f, 1.0f, 1.0f);
    AddDisc(mesh, 0.5f, -1.0f, -1.0f);
    return mesh;
}

Mesh MakeCone() {
    Mesh mesh;
    // The side's normal leans up by the slope: rise 1 over run 0.5.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    AddLathe(mesh, {{0.0f, 0.5f, slope}, {0.5f, -0.5f, slope}});
    AddDisc(mesh, 0.5f, -0.5f, -1.0f);
    return mesh;
}

Mesh MakePlane() {
    Mesh mesh;
    AddFace(mesh, {0, 1, 0}, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return mesh;
}

Mesh MakeQuad() {
    Mesh mesh;
    AddFace(mesh, {0, 0, -1}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> Shapes::Box() {
    static const auto shared = Finish(MakeBox());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Sphere() {
    static const auto shared = Finish(MakeSphere());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Capsule() {
    static const auto shared = Finish(MakeCapsule());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Cylinder() {
    static const auto shared = Finish(MakeCylinder());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Cone() {
    static const auto shared = Finish(MakeCone());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Plane() {
    static const auto shared = Finish(MakePlane());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Quad() {
    static const auto shared = Finish(MakeQuad());
    return shared;
}
