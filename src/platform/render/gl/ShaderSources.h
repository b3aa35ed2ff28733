#pragma once

// The renderer's GLSL, without the version line (GlProgram adds it).
//   Mesh      toon-shaded instanced meshes: a soft band between sun and shadow tint, brighter tops, a
//             faint rim; "_FillAmount" cuts along local x; "_Emission" blends to the flat colour.
//   Outline   the same instances pushed out along their baked smooth normals by a width in pixels,
//             drawn with front faces culled so that only the rim around the silhouette shows.
//   Sprite    atlas pictures on instanced squares (billboards, particles, blob shadows).
//   Ribbon    coloured triangles (trails).
struct ShaderSources {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kOutlineVertex;
    static const char* const kOutlineFragment;
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
    static const char* const kRibbonVertex;
    static const char* const kRibbonFragment;
};
