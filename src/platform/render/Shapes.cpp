#include "platform/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/OutlineNormals.h"

namespace {

// How finely a round shape is cut: segments around its axis, and rings from pole to pole of a sphere.
struct Detail {
    int segments;
    int rings;
};

constexpr Detail kFull{20, 12};
constexpr Detail kMedium{10, 6};
constexpr Detail kCoarse{6, 4};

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

glm::vec3 AroundY(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

float SegmentAngle(int segment, const Detail& detail) {
    return glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(detail.segments);
}

// A lathe: a profile of points (radius, height, and the normal's outward and up parts) turned about y.
struct ProfilePoint {
    float radius;
    float height;
    glm::vec2 normal;
};

// One ring of a lathe: where its vertices start and whether it has shrunk to a point on the axis. Such
// a point is one shared vertex when it only faces along the axis (a pole); where its normal leans out (a
// cone's tip) it keeps a vertex per column, so that each side keeps its own normal.
struct Ring {
    uint32_t first;
    bool onAxis;
    bool shared;
};

uint32_t RingVertex(const Ring& ring, int column) {
    return ring.shared ? ring.first : ring.first + static_cast<uint32_t>(column);
}

Ring AddRing(Mesh& mesh, const ProfilePoint& point, const Detail& detail) {
    const bool onAxis = point.radius < 1e-6f;
    const bool shared = onAxis && std::abs(point.normal.x) < 1e-6f;
    const Ring ring{static_cast<uint32_t>(mesh.vertices.size()), onAxis, shared};
    if (shared) {
        AddVertex(mesh, {0.0f, point.height, 0.0f}, {0.0f, point.normal.y > 0.0f ? 1.0f : -1.0f, 0.0f});
        return ring;
    }
    // The last column repeats the first for the seam.
    for (int column = 0; column <= detail.segments; ++column) {
        const float angle = SegmentAngle(column, detail);
        const glm::vec3 outward = AroundY(angle, 1.0f, 0.0f);
        AddVertex(mesh, AroundY(angle, point.radius, point.height),
                  glm::normalize(outward * point.normal.x + glm::vec3(0, point.normal.y, 0)));
    }
    return ring;
}

// Joins each ring to the next one down with two triangles per column; next to a ring on the axis one of
// them would have no area, so it is left out.
void StitchRings(Mesh& mesh, const std::vector<Ring>& rings, int columns) {
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& upper = rings[i];
        const Ring& lower = rings[i + 1];
        for (int column = 0; column < columns; ++column) {
            const uint32_t a = RingVertex(upper, column);
            const uint32_t b = RingVertex(upper, column + 1);
            const uint32_t c = RingVertex(lower, column);
            const uint32_t d = RingVertex(lower, column + 1);
            if (!upper.onAxis)
                AddTriangle(mesh, a, d, b);
            if (!lower.onAxis)
                AddTriangle(mesh, a, c, d);
        }
    }
}

// A lathe: a profile of points, from the top down, turned about y.
void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, const Detail& detail) {
    std::vector<Ring> rings;
    for (const ProfilePoint& point : profile)
        rings.push_back(AddRing(mesh, point, detail));
    StitchRings(mesh, rings, detail.segments);
}

// A flat round cap at height y facing up (+1) or down (-1).
void AddDisc(Mesh& mesh, float radius, float y, float facing, const Detail& detail) {
    const glm::vec3 normal(0.0f, facing, 0.0f);
    const uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal);
    for (int column = 0; column <= detail.segments; ++column)
        AddVertex(mesh, AroundY(SegmentAngle(column, detail), radius, y), normal);
    for (int column = 0; column < detail.segments; ++column) {
        const uint32_t a = centre + 1 + column;
        if (facing > 0.0f) {
            AddTriangle(mesh, centre, a, a + 1);
        } else {
            AddTriangle(mesh, centre, a + 1, a);
        }
    }
}

// Quarter-circle rows from the pole down to the equator of a hemisphere of `radius` centred at `centreY`
// (from the equator down for the lower one).
std::vector<ProfilePoint> HemisphereProfile(float radius, float centreY, bool top, const Detail& detail) {
    std::vector<ProfilePoint> profile;
    const int rows = std::max(detail.rings / 2, 1);
    for (int row = 0; row <= rows; ++row) {
        const float fromPole = glm::half_pi<float>() * static_cast<float>(row) / static_cast<float>(rows);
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

Mesh MakeSphere(const Detail& detail) {
    Mesh mesh;
    std::vector<ProfilePoint> profile = HemisphereProfile(0.5f, 0.0f, true, detail);
    std::vector<ProfilePoint> lower = HemisphereProfile(0.5f, 0.0f, false, detail);
    profile.insert(profile.end(), lower.begin() + 1, lower.end());
    AddLathe(mesh, profile, detail);
    return mesh;
}

Mesh MakeCapsule(const Detail& detail) {
    Mesh mesh;
    std::vector<ProfilePoint> profile = HemisphereProfile(0.5f, 0.5f, true, detail);
    std::vector<ProfilePoint> lower = HemisphereProfile(0.5f, -0.5f, false, detail);
    profile.insert(profile.end(), lower.begin(), lower.end());
    AddLathe(mesh, profile, detail);
    return mesh;
}

Mesh MakeCylinder(const Detail& detail) {
    Mesh mesh;
    AddLathe(mesh, {{0.5f, 1.0f, {1, 0}}, {0.5f, -1.0f, {1, 0}}}, detail);
    AddDisc(mesh, 0.5f, 1.0f, 1.0f, detail);
    AddDisc(mesh, 0.5f, -1.0f, -1.0f, detail);
    return mesh;
}

Mesh MakeCone(const Detail& detail) {
    Mesh mesh;
    // The side's normal leans up by the slope: rise 1 over run 0.5.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    AddLathe(mesh, {{0.0f, 0.5f, slope}, {0.5f, -0.5f, slope}}, detail);
    AddDisc(mesh, 0.5f, -0.5f, -1.0f, detail);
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

Shapes::DetailLevels MakeLevels(Mesh (*make)(const Detail&)) {
    return {Finish(make(kFull)), Finish(make(kMedium)), Finish(make(kCoarse))};
}

const Shapes::DetailLevels& SphereLevels() {
    static const Shapes::DetailLevels levels = MakeLevels(MakeSphere);
    return levels;
}

const Shapes::DetailLevels& CapsuleLevels() {
    static const Shapes::DetailLevels levels = MakeLevels(MakeCapsule);
    return levels;
}

const Shapes::DetailLevels& CylinderLevels() {
    static const Shapes::DetailLevels levels = MakeLevels(MakeCylinder);
    return levels;
}

const Shapes::DetailLevels& ConeLevels() {
    static const Shapes::DetailLevels levels = MakeLevels(MakeCone);
    return levels;
}

}  // namespace

const std::shared_ptr<const Mesh>& Shapes::DetailLevels::ForPixelsAcross(float pixels) const {
    if (pixels < kCoarseBelowPixels)
        return coarse;
    return pixels < kMediumBelowPixels ? medium : full;
}

const Shapes::DetailLevels* Shapes::DetailLevelsOf(const Mesh* mesh) {
    for (const DetailLevels* levels : {&SphereLevels(), &CapsuleLevels(), &CylinderLevels(), &ConeLevels()}) {
        if (levels->full.get() == mesh)
            return levels;
    }
    return nullptr;
}

std::shared_ptr<const Mesh> Shapes::Box() {
    static const auto shared = Finish(MakeBox());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Sphere() {
    return SphereLevels().full;
}

std::shared_ptr<const Mesh> Shapes::Capsule() {
    return CapsuleLevels().full;
}

std::shared_ptr<const Mesh> Shapes::Cylinder() {
    return CylinderLevels().full;
}

std::shared_ptr<const Mesh> Shapes::Cone() {
    return ConeLevels().full;
}

std::shared_ptr<const Mesh> Shapes::Plane() {
    static const auto shared = Finish(MakePlane());
    return shared;
}

std::shared_ptr<const Mesh> Shapes::Quad() {
    static const auto shared = Finish(MakeQuad());
    return shared;
}
