#pragma once

// The renderer's GLSL, without the version line and defines (GlProgram adds them).
//   Mesh      instanced meshes, toon-shaded: a soft band between sun and shadow tint, brighter tops, a
//             faint rim; "_Emission" blends to the flat colour. With FILL_CUT defined, fragments
//             beyond "_FillAmount" along local x are cut; only batches that need it pay for the
//             discard, which stops early depth tests.
//   Hull      the outline of outlined batches: the mesh's triangles wound the other way round
//             (GpuMeshCache keeps them after the mesh's own), pushed out along the baked smooth normal
//             by the outline width in pixels and painted in the outline colour; with the winding
//             reversed, back-face culling keeps only the rim around the silhouette. A pass of its own,
//             so that neither pass shades a vertex for the other's sake. FILL_CUT as for meshes.
//   Sprite    atlas pictures on instanced squares (billboards, particles). With SOFT_DISC defined,
//             the blob shadows: the square's soft disc (the atlas's "soft" fall-off) is worked out
//             from the corner instead of read from the atlas.
//   Ribbon    coloured triangles (trails).
struct ShaderSources {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kHullVertex;
    static const char* const kHullFragment;
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
    static const char* const kRibbonVertex;
    static const char* const kRibbonFragment;
};
