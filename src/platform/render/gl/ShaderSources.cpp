#include "platform/render/gl/ShaderSources.h"

// The instance inputs and helpers that the mesh and outline vertex stages share.
#define BRICKHAUL_MESH_INPUTS                                                                        \
    "precision highp float;\n"                                                                       \
    "layout(location = 0) in vec3 aPosition;\n"                                                      \
    "layout(location = 1) in vec3 aNormal;\n"                                                        \
    "layout(location = 2) in vec3 aSmoothNormal;\n"                                                  \
    "layout(location = 3) in vec4 aModel0;\n"                                                        \
    "layout(location = 4) in vec4 aModel1;\n"                                                        \
    "layout(location = 5) in vec4 aModel2;\n"                                                        \
    "layout(location = 6) in vec4 aModel3;\n"                                                        \
    "layout(location = 7) in vec4 aColor;\n"                                                         \
    "layout(location = 8) in vec4 aOutlineColor;\n"                                                  \
    "layout(location = 9) in vec4 aParams;\n"                                                        \
    "uniform mat4 uViewProjection;\n"                                                                \
    "mat4 InstanceModel() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"                    \
    "// Through the inverse scale, so that stretched shapes keep their normals square.\n"            \
    "vec3 WorldNormal(mat4 model, vec3 normal) {\n"                                                  \
    "    mat3 turn = mat3(model);\n"                                                                 \
    "    vec3 scale2 = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));\n" \
    "    return turn * (normal / max(scale2, vec3(1e-8)));\n"                                        \
    "}\n"                                                                                            \
    "// Above zero beyond the fill: the fill runs along local x from -0.5.\n"                        \
    "float FillCut() { return aPosition.x + 0.5 - aParams.x; }\n"

const char* const ShaderSources::kMeshVertex = BRICKHAUL_MESH_INPUTS R"(
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out float vEmission;
out float vFillCut;
void main() {
    mat4 model = InstanceModel();
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = WorldNormal(model, aNormal);
    vColor = aColor;
    vEmission = aParams.y;
    vFillCut = FillCut();
    gl_Position = uViewProjection * world;
}
)";

const char* const ShaderSources::kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in float vEmission;
in float vFillCut;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uShadowColor;
uniform vec3 uCameraPosition;
layout(location = 0) out vec4 fragColor;
void main() {
    if (vFillCut > 0.0) discard;
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float lit = smoothstep(-0.08, 0.22, dot(normal, uTowardSun));
    vec3 light = mix(uShadowColor, uSunColor, lit) * (0.87 + 0.15 * normal.y);
    float facingEye = clamp(dot(normal, normalize(uCameraPosition - vWorld)), 0.0, 1.0);
    float rim = pow(1.0 - facingEye, 4.0) * 0.22 * lit;
    vec3 shaded = vColor.rgb * light + vec3(rim);
    fragColor = vec4(mix(shaded, vColor.rgb, clamp(vEmission, 0.0, 1.0)), vColor.a);
}
)";

const char* const ShaderSources::kOutlineVertex = BRICKHAUL_MESH_INPUTS R"(
uniform vec2 uViewport;
uniform float uOutlineScale;
out vec4 vColor;
out float vFillCut;
void main() {
    mat4 model = InstanceModel();
    vec4 clip = uViewProjection * (model * vec4(aPosition, 1.0));
    vec4 clipNormal = uViewProjection * vec4(normalize(WorldNormal(model, aSmoothNormal)), 0.0);
    // Which way the normal runs on screen, in pixels (the derivative of the projected position).
    vec2 onScreen = (clipNormal.xy * clip.w - clip.xy * clipNormal.w) * uViewport;
    float length2 = dot(onScreen, onScreen);
    vec2 direction = length2 > 1e-12 ? onScreen * inversesqrt(length2) : vec2(0.0);
    clip.xy += direction * aParams.z * uOutlineScale * 2.0 / uViewport * clip.w;
    gl_Position = clip;
    vColor = aOutlineColor;
    vFillCut = FillCut();
}
)";

const char* const ShaderSources::kOutlineFragment = R"(
precision highp float;
in vec4 vColor;
in float vFillCut;
layout(location = 0) out vec4 fragColor;
void main() {
    if (vFillCut > 0.0) discard;
    fragColor = vColor;
}
)";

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
    vUv = mix(aUv.xy, aUv.zw, vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5));
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const ShaderSources::kSpriteFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 color = texture(uAtlas, vUv) * vColor;
    if (color.a < 0.004) discard;
    fragColor = color;
}
)";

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

const char* const ShaderSources::kRibbonFragment = R"(
precision highp float;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

#undef BRICKHAUL_MESH_INPUTS
