/*
 * Holds the GLSL text for drawing meshes, their outline hulls, sprites and ribbons. The sources
 * carry no version line, because GlProgram puts the preamble and the defines in front of them.
 * FILL_CUT and SOFT_DISC choose variants, and both stages of a program must see the same defines
 * for their inputs and outputs to match. The two mesh vertex shaders share one block of inputs and
 * helpers, so a mesh and its hull are placed and cut alike.
 */
#include "platform/render/gl/ShaderSources.h"

#include <string>

namespace {

// What both mesh passes read: the vertex, its instance's placement and paint, and the normal's way
// into the world.
const std::string kMeshInputs = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aSmoothNormal;
// The placement's top three rows: its bottom row is always 0 0 0 1.
layout(location = 4) in vec4 aModelRow0;
layout(location = 5) in vec4 aModelRow1;
layout(location = 6) in vec4 aModelRow2;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aOutlineColor;
layout(location = 10) in vec4 aParams;
uniform mat4 uViewProjection;
#ifdef FILL_CUT
out float vFillCut;
#endif

mat4 Model() {
    return transpose(mat4(aModelRow0, aModelRow1, aModelRow2, vec4(0.0, 0.0, 0.0, 1.0)));
}

// Through the inverse scale, so that stretched shapes keep their normals square.
vec3 WorldNormal(mat3 turn, vec3 normal) {
    vec3 scale2 = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
    return turn * (normal / max(scale2, vec3(1e-8)));
}

void PassFillCut() {
#ifdef FILL_CUT
    // The fill runs along local x from -0.5; above zero lies beyond it.
    vFillCut = aPosition.x + 0.5 - aParams.x;
#endif
}
)";

// The shared helpers do the subtle work here. For a shape stretched to twice its length along x,
// WorldNormal turns (1, 1, 0) into (0.25, 1, 0) and then (0.5, 1, 0), which stays square to the
// stretched surface; its length is left for the fragment shader to mend. With a fill of 0.3,
// PassFillCut crosses zero at local x = -0.2, so what lies beyond that is discarded.
const std::string kMeshVertexText = kMeshInputs + R"(
uniform vec3 uCameraPosition;
out vec3 vNormal;
// xyz: towards the eye; w: how far the flat colour replaces the shading. One interpolated value fewer
// than the two apart, which a software driver sets up for every triangle.
out vec4 vToEyeAndEmission;
// Both the same at every corner of a triangle. Declared flat they cost llvmpipe's vertex thread more,
// not less (about 2 ms a frame in bench_render).
out vec4 vColor;

void main() {
    mat4 model = Model();
    vec4 world = model * vec4(aPosition, 1.0);
    // Linear across a triangle, so interpolating it gives each pixel its own exact direction to the eye.
    vToEyeAndEmission = vec4(uCameraPosition - world.xyz, clamp(aParams.y, 0.0, 1.0));
    PassFillCut();
    vNormal = WorldNormal(mat3(model), aNormal);
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Keeps the outline equally wide on screen at any distance. The derivative of xy / w would also be
// divided by w squared, which is left out because it does not alter the direction. Clip space
// spans 2 across the viewport, so 3 pixels on a width of 600 move x by 0.01, and multiplying by
// clip.w cancels the later perspective divide. A normal that has no direction on screen leaves its
// vertex in place. The outline's alpha is multiplied by the paint's, so both fade together.
const std::string kHullVertexText = kMeshInputs + R"(
uniform vec2 uViewport;
uniform float uOutlineScale;
out vec4 vColor;

// Pushes a clip-space position out along a world direction by `pixels` on screen.
vec4 PushedOut(vec4 clip, vec3 worldDirection, float pixels) {
    vec4 clipDirection = uViewProjection * vec4(worldDirection, 0.0);
    // Which way the direction runs on screen, in pixels: the derivative of the projected position.
    vec2 onScreen = (clipDirection.xy * clip.w - clip.xy * clipDirection.w) * uViewport;
    float length2 = dot(onScreen, onScreen);
    vec2 direction = length2 > 1e-12 ? onScreen * inversesqrt(length2) : vec2(0.0);
    clip.xy += direction * pixels * 2.0 / uViewport * clip.w;
    return clip;
}

void main() {
    mat4 model = Model();
    PassFillCut();
    vColor = vec4(aOutlineColor.rgb, aOutlineColor.a * aColor.a);
    vec4 clip = uViewProjection * (model * vec4(aPosition, 1.0));
    gl_Position = PushedOut(clip, WorldNormal(mat3(model), aSmoothNormal), aParams.z * uOutlineScale);
}
)";

}  // namespace

// These pointers borrow from the strings above, which are built first because they are defined
// first in the same file. Static initialisers in other files must not read them, as the order
// between files is not fixed.
const char* const ShaderSources::kMeshVertex = kMeshVertexText.c_str();
const char* const ShaderSources::kHullVertex = kHullVertexText.c_str();

// Light changes from shadow to sun over a narrow band, halfway at a dot product of 0.07, so
// uTowardSun must have unit length. Upward normals are brightened to 1.02 and downward ones dimmed
// to 0.72. Back faces turn their normal round so that both sides of a thin surface are lit
// properly. The rim is scaled by the same lit value, so it stays off the shadowed side, and full
// emission replaces light and rim with the plain colour.
const char* const ShaderSources::kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec4 vToEyeAndEmission;
in vec4 vColor;
#ifdef FILL_CUT
in float vFillCut;
#endif
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uShadowColor;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef FILL_CUT
    if (vFillCut > 0.0) discard;
#endif
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float lit = smoothstep(-0.08, 0.22, dot(normal, uTowardSun));
    vec3 light = mix(uShadowColor, uSunColor, lit) * (0.87 + 0.15 * normal.y);
    float facingEye = clamp(dot(normal, normalize(vToEyeAndEmission.xyz)), 0.0, 1.0);
    // The fourth power by two squarings: software drivers make pow() an exp2 of a log2 per pixel.
    float edge = (1.0 - facingEye) * (1.0 - facingEye);
    float rim = edge * edge * 0.22 * lit;
    vec3 shaded = vColor.rgb * light + vec3(rim);
    fragColor = vec4(mix(shaded, vColor.rgb, vToEyeAndEmission.w), vColor.a);
}
)";

// Unlit, and cut by the same value as the mesh so that the outline ends where the fill does.
const char* const ShaderSources::kHullFragment = R"(
precision highp float;
in vec4 vColor;
#ifdef FILL_CUT
in float vFillCut;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef FILL_CUT
    if (vFillCut > 0.0) discard;
#endif
    fragColor = vColor;
}
)";

// Corners run from -1 to 1, so each axis spans half the sprite. The v coordinate is flipped: the
// corner (-1, 1) takes aUv.xy and (1, -1) takes aUv.zw. A soft disc passes the corner itself on,
// as its distance from the centre is all the fragment shader needs.
const char* const ShaderSources::kSpriteVertex = R"(
precision highp float;
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCenter;
layout(location = 2) in vec3 aAxisX;
layout(location = 3) in vec3 aAxisY;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 world = aCenter + aAxisX * aCorner.x + aAxisY * aCorner.y;
#ifdef SOFT_DISC
    vUv = aCorner;
#else
    vUv = mix(aUv.xy, aUv.zw, vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5));
#endif
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The disc is solid out to 0.4 and gone by 0.97, just short of the quad's edge at 1, so no
// straight border shows.
const char* const ShaderSources::kSpriteFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef SOFT_DISC
    // Worked out per pixel, which costs a software driver far less than a filtered texture read.
    float fade = smoothstep(0.4, 0.97, length(vUv));
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - fade));
#else
    fragColor = texture(uAtlas, vUv) * vColor;
#endif
}
)";

// Positions arrive in world space with the ribbon's width already applied by TrailRenderer, so
// only the projection is left to do.
const char* const ShaderSources::kRibbonVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Interpolating the colour between a segment's two ends makes the fade with age smooth along the
// ribbon.
const char* const ShaderSources::kRibbonFragment = R"(
precision highp float;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";
