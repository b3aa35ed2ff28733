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
class Shapes {
  public:
    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Capsule();
    static std::shared_ptr<const Mesh> Cylinder();
    static std::shared_ptr<const Mesh> Cone();
    static std::shared_ptr<const Mesh> Plane();
    static std::shared_ptr<const Mesh> Quad();
};
