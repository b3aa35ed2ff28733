#pragma once

// The renderer's GLSL, without the version line and defines (GlProgram adds them).
//   Mesh      instanced meshes. A vertex of the mesh itself is toon-shaded: a soft band between sun
//             and shadow tint, brighter tops, a faint rim; "_Emission" blends to the flat colour. A
//             vertex of the outline hull (aHull = 1; GpuMeshCache adds the hull after the mesh's own
//             triangles, wound the other way round) is pushed out along the baked smooth normal by the
//             outline width in pixels and painted in the outline colour; with its winding reversed,
//             back-face culling keeps only the rim around the silhouette. So one draw paints a batch
//             and its outline. With FILL_CUT defined, fragments beyond "_FillAmount" along local x are
//             cut; only batches that need it pay for the discard, which stops early depth tests.
//   Sprite    atlas pictures on instanced squares (billboards, particles). With SOFT_DISC defined,
//             the blob shadows: the square's soft disc (the atlas's "soft" fall-off) is worked out
//             from the corner instead of read from the atlas.
//   Ribbon    coloured triangles (trails).
struct ShaderSources {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
    static const char* const kRibbonVertex;
    static const char* const kRibbonFragment;
};
