#pragma once

#include <memory>

struct Mesh;

// The built-in shapes, made by code once and shared by every renderer that draws them. Each comes with
// its outline normals baked. Sizes follow the usual engine primitives:
//   Box       1 x 1 x 1, centred;                 Sphere    diameter 1, centred;
//   Capsule   diameter 1, height 2 along y;       Cylinder  diameter 1, height 2 along y;
//   Cone      base diameter 1 at y = -0.5, tip at y = 0.5;
//   Plane     10 x 10 in the xz plane, facing up; Quad      1 x 1 in the xy plane, facing -z (towards a
//                                                           camera that looks along +z).
//
// The round shapes (sphere, capsule, cylinder, cone) also come in coarser versions, which the renderer
// draws instead when a copy is small on screen: a coin 20 pixels across needs no 20-sided rim, and
// thousands of loot objects would otherwise cost more triangles than the whole room.
class Shapes {
  public:
    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Capsule();
    static std::shared_ptr<const Mesh> Cylinder();
    static std::shared_ptr<const Mesh> Cone();
    static std::shared_ptr<const Mesh> Plane();
    static std::shared_ptr<const Mesh> Quad();

    // The versions of one round shape, from the full one down.
    struct DetailLevels {
        // Below these sizes across (screen pixels), the medium and the coarse version are drawn.
        static constexpr float kMediumBelowPixels = 90.0f;
        static constexpr float kCoarseBelowPixels = 30.0f;

        std::shared_ptr<const Mesh> full;
        std::shared_ptr<const Mesh> medium;
        std::shared_ptr<const Mesh> coarse;

        const std::shared_ptr<const Mesh>& ForPixelsAcross(float pixels) const;
    };
    // The detail levels of a built-in round shape (given its full mesh), or nullptr for any other mesh.
    static const DetailLevels* DetailLevelsOf(const Mesh* mesh);
};
