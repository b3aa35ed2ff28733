#pragma once

struct Mesh;

// Bakes the outline pass's normals into a mesh (Mesh::smoothNormals). Vertices that sit at the same
// place (a box corner is three vertices, one per face) get one normal: the normalised sum of the
// distinct normals found there, so that the outline hull pushed out along them has no gaps at hard edges.
class OutlineNormals {
  public:
    // Positions closer than this on every axis count as the same place.
    static constexpr float kWeldDistance = 1e-4f;

    // A mesh without per-vertex normals uses the normals of the triangles around each vertex.
    static void Bake(Mesh& mesh);
};
