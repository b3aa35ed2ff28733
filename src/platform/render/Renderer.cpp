/*
 * Turns a collected RenderList into OpenGL draw calls. Draw gathers the scene through the main
 * camera, then DrawFrame uploads the mesh instances once and draws opaque meshes, shadows,
 * transparent meshes, sprites, ribbons and overlays, in that order. The passes share GL state:
 * depth writes, blending and culling are switched between them, so moving a pass changes how it
 * looks. Creating, using and destroying a Renderer all need a current GL context.
 */
#include "platform/render/Renderer.h"

#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/ShaderSources.h"

namespace {

// The trailing newline ends the directive, so that shader text placed after it starts on a line of
// its own.
constexpr const char* kFillCut = "#define FILL_CUT\n";
constexpr const char* kSoftDisc = "#define SOFT_DISC\n";

// A buffer refilled every frame; it grows to the largest frame seen.
class StreamBuffer {
  public:
    StreamBuffer() { glGenBuffers(1, &buffer_); }
    ~StreamBuffer() { glDeleteBuffers(1, &buffer_); }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Leaves the buffer bound to GL_ARRAY_BUFFER; DrawSprites and DrawRibbons rely on that when
    // they set their attribute pointers right afterwards.
    void Fill(const void* data, size_t bytes) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        if (bytes > capacity_) {
            // Growing at least twofold keeps reallocations rare: from 1000 bytes, a request for
            // 1200 gives 2000 and one for 5000 gives 5000.
            capacity_ = std::max(bytes, capacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        } else {
            // Orphans the storage the GPU may still be reading.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    GLuint id() const { return buffer_; }

  private:
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
};

// The pointer call records the buffer now bound to GL_ARRAY_BUFFER into the vertex array now
// bound, so both must be bound first. The divisor of 1 steps the attribute once per instance
// instead of once per vertex.
void InstanceAttribute(GLuint location, GLint floats, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// A mesh instance as the shaders read it: the placement's top three rows (its bottom row is always
// 0 0 0 1), so that every vertex fetches one vector fewer.
struct GpuMeshInstance {
    glm::vec4 modelRows[3];
    glm::vec4 color;
    glm::vec4 outlineColor;
    glm::vec4 params;

    // glm stores matrices by column, so glm::row picks one element from each column. The
    // translation ends up in the w of the three rows, and a dot product of a row with (x, y, z, 1)
    // gives one world coordinate.
    explicit GpuMeshInstance(const MeshInstance& instance)
        : modelRows{glm::row(instance.model, 0), glm::row(instance.model, 1), glm::row(instance.model, 2)},
          color(instance.color),
          outlineColor(instance.outlineColor),
          params(instance.params) {}
};

// Points mesh instance attributes 4..9 at the instances that start `first` instances into the buffer.
void BindMeshInstances(GLuint buffer, size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // OpenGL 3.3 and ES 3.0 have no base-instance draw, so a batch is selected by moving the
    // attribute pointers. With 96-byte instances, first = 10 starts at byte 960.
    const size_t base = first * sizeof(GpuMeshInstance);
    const GLsizei stride = sizeof(GpuMeshInstance);
    // The rows take locations 4, 5 and 6; colour, outline colour and params take 8, 9 and 10.
    // These numbers must agree with the inputs of the mesh and hull shaders.
    for (GLuint row = 0; row < 3; ++row)
        InstanceAttribute(4 + row, 4, stride,
                          base + offsetof(GpuMeshInstance, modelRows) + row * sizeof(glm::vec4));
    InstanceAttribute(8, 4, stride, base + offsetof(GpuMeshInstance, color));
    InstanceAttribute(9, 4, stride, base + offsetof(GpuMeshInstance, outlineColor));
    InstanceAttribute(10, 4, stride, base + offsetof(GpuMeshInstance, params));
}

GLuint MakeAtlasTexture() {
    const std::vector<uint32_t> pixels = SpriteAtlas::PaintAtlas();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteAtlas::width(), SpriteAtlas::height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // Must follow the upload, since the smaller levels are computed from level 0, and the
    // minifying filter below samples them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// Owns the GL objects and does the drawing. The atlas is painted and uploaded by a member
// initialiser, before the constructor body runs, so the context must be current before
// construction starts.
struct Renderer::Gpu {
    // The second of each pair cuts by fill amount; the first keeps early depth tests.
    GlProgram meshes[2] = {{ShaderSources::kMeshVertex, ShaderSources::kMeshFragment},
                           {ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, kFillCut}};
    GlProgram hulls[2] = {{ShaderSources::kHullVertex, ShaderSources::kHullFragment},
                          {ShaderSources::kHullVertex, ShaderSources::kHullFragment, kFillCut}};
    GlProgram sprite{ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment};
    GlProgram shadow{ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment, kSoftDisc};
    GlProgram ribbon{ShaderSources::kRibbonVertex, ShaderSources::kRibbonFragment};
    GpuMeshCache gpuMeshes;
    StreamBuffer meshInstances;
    StreamBuffer spriteInstances;
    StreamBuffer ribbonVertices;
    // The unit square shared by shadows, sprites and overlays; it is uploaded once and never
    // refilled.
    GLuint spriteCorners = 0;
    GLuint spriteArray = 0;
    GLuint ribbonArray = 0;
    GLuint atlas = MakeAtlasTexture();
    // Reset at the start of DrawFrame and counted up by the draw methods, so it describes the
    // latest drawn frame only.
    RenderStats stats;

    Gpu();
    ~Gpu();
    void DrawFrame(const RenderList& list, glm::ivec2 viewport);
    void Clear(glm::vec4 color, glm::ivec2 viewport);

  private:
    // Offsets of each batch's first instance in the frame's instance buffer.
    std::vector<size_t> UploadMeshInstances(const RenderList& list);
    // One instanced draw of a batch's mesh, or of its outline hull.
    void DrawBatch(const MeshBatch& batch, size_t first, bool hull);
    void DrawOpaqueBatches(const RenderList& list, const std::vector<size_t>& firsts);
    void DrawTransparentBatches(const RenderList& list, const std::vector<size_t>& firsts);
    void SetMeshUniforms(const RenderList& list, glm::ivec2 viewport);
    void DrawSprites(const GlProgram& program, const std::vector<SpriteInstance>& sprites,
                     const glm::mat4& viewProjection);
    void DrawRibbons(const RenderList& list);
};

Renderer::Gpu::Gpu() {
    // Two triangles covering -1 to 1 both ways, because a sprite's axes are half its width and
    // height. The six vertices match the count in DrawSprites.
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    glGenVertexArrays(1, &spriteArray);
    glBindVertexArray(spriteArray);
    glGenBuffers(1, &spriteCorners);
    glBindBuffer(GL_ARRAY_BUFFER, spriteCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    // The vertex array remembers this setting, so DrawSprites only sets the instance attributes 1
    // to 5. Location 0 keeps the default divisor of 0 and advances with each corner.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenVertexArrays(1, &ribbonArray);
    glBindVertexArray(0);
}

Renderer::Gpu::~Gpu() {
    glDeleteTextures(1, &atlas);
    glDeleteBuffers(1, &spriteCorners);
    glDeleteVertexArrays(1, &spriteArray);
    glDeleteVertexArrays(1, &ribbonArray);
}

void Renderer::Gpu::Clear(glm::vec4 color, glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    // glClear obeys the depth mask; if depth writes were off, the old depth values would survive
    // into the new frame.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<size_t> Renderer::Gpu::UploadMeshInstances(const RenderList& list) {
    std::vector<size_t> firsts;
    std::vector<GpuMeshInstance> all;
    all.reserve(list.meshInstanceCount());
    for (const MeshBatch& batch : list.batches()) {
        // Batches of 3, 2 and 4 instances get the firsts 0, 3 and 5. The result runs parallel to
        // list.batches(), so the draw methods index both with the same i.
        firsts.push_back(all.size());
        for (const MeshInstance& instance : batch.instances)
            all.emplace_back(instance);
    }
    meshInstances.Fill(all.data(), all.size() * sizeof(GpuMeshInstance));
    return firsts;
}

void Renderer::Gpu::SetMeshUniforms(const RenderList& list, glm::ivec2 viewport) {
    const RenderList::Sun& sun = list.sun();
    const glm::mat4& viewProjection = list.view().viewProjection;
    // Each program takes what it reads; the others' uniforms are not found and left alone.
    for (const GlProgram* program : {&meshes[0], &meshes[1], &hulls[0], &hulls[1]}) {
        // glUniform calls act on the program in use, so each program must be made current before
        // its values are set.
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(program->Uniform("uTowardSun"), 1, glm::value_ptr(sun.towardSun));
        glUniform3fv(program->Uniform("uSunColor"), 1, glm::value_ptr(sun.color));
        glUniform3fv(program->Uniform("uShadowColor"), 1, glm::value_ptr(sun.shadowColor));
        glUniform3fv(program->Uniform("uCameraPosition"), 1, glm::value_ptr(list.view().position));
        glUniform2f(program->Uniform("uViewport"), static_cast<float>(viewport.x),
                    static_cast<float>(viewport.y));
        // A viewport 1920 high gives a scale of 2. RenderList::OutlineReach applies the same ratio
        // with Screen::height, so the two heights must agree for culling to allow for the outline
        // as drawn.
        glUniform1f(program->Uniform("uOutlineScale"),
                    static_cast<float>(viewport.y) / RenderList::kOutlineReferenceHeight);
    }
}

void Renderer::Gpu::DrawBatch(const MeshBatch& batch, size_t first, bool hull) {
    const GpuMeshCache::Entry& gpuMesh = gpuMeshes.Get(batch.mesh);
    // A mesh without indices is skipped before any state changes and adds no draw call.
    if (gpuMesh.meshIndexCount == 0)
        return;
    (hull ? hulls : meshes)[batch.filled ? 1 : 0].Use();
    glBindVertexArray(gpuMesh.vertexArray);
    BindMeshInstances(meshInstances.id(), first);
    // The hull's indices follow the mesh's own in the same index buffer and are equal in number:
    // after 36 mesh indices of 4 bytes, the hull starts at byte 144.
    const size_t startByte = hull ? static_cast<size_t>(gpuMesh.meshIndexCount) * sizeof(uint32_t) : 0;
    glDrawElementsInstanced(GL_TRIANGLES, gpuMesh.meshIndexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(startByte),
                            static_cast<GLsizei>(batch.instances.size()));
    ++stats.drawCalls;
}

// Every mesh first, then every outline: the outlines' hidden pixels then fail the depth test early.
void Renderer::Gpu::DrawOpaqueBatches(const RenderList& list, const std::vector<size_t>& firsts) {
    for (const bool hull : {false, true}) {
        for (size_t i = 0; i < list.batches().size(); ++i) {
            const MeshBatch& batch = list.batches()[i];
            // The first pass takes each opaque batch, the second only the outlined ones.
            if (!batch.transparent && (batch.outlined || !hull))
                DrawBatch(batch, firsts[i], hull);
        }
    }
}

// In the list's order, each mesh with its outline right after it, so that they blend in turn.
void Renderer::Gpu::DrawTransparentBatches(const RenderList& list, const std::vector<size_t>& firsts) {
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const MeshBatch& batch = list.batches()[i];
        if (!batch.transparent)
            continue;
        DrawBatch(batch, firsts[i], false);
        if (batch.outlined)
            DrawBatch(batch, firsts[i], true);
    }
}

void Renderer::Gpu::DrawSprites(const GlProgram& program, const std::vector<SpriteInstance>& sprites,
                                const glm::mat4& viewProjection) {
    // Returning here spares the state changes and keeps empty lists out of the draw call count.
    if (sprites.empty())
        return;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The sampler holds a texture unit number, not a texture name; 0 matches GL_TEXTURE0, where
    // the atlas is bound below.
    glUniform1i(program.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(spriteArray);
    // This buffer is refilled for shadows, sprites and overlays within one frame. Fill's fresh
    // storage keeps the earlier draws' data intact. It must come before the attribute calls, which
    // take the buffer it binds.
    spriteInstances.Fill(sprites.data(), sprites.size() * sizeof(SpriteInstance));
    const GLsizei stride = sizeof(SpriteInstance);
    // SpriteInstance is uploaded byte for byte, so a change to its fields must be matched in these
    // locations, sizes and offsets.
    InstanceAttribute(1, 3, stride, offsetof(SpriteInstance, center));
    InstanceAttribute(2, 3, stride, offsetof(SpriteInstance, axisX));
    InstanceAttribute(3, 3, stride, offsetof(SpriteInstance, axisY));
    InstanceAttribute(4, 4, stride, offsetof(SpriteInstance, color));
    InstanceAttribute(5, 4, stride, offsetof(SpriteInstance, uv));
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sprites.size()));
    ++stats.drawCalls;
}

void Renderer::Gpu::DrawRibbons(const RenderList& list) {
    if (list.ribbons().empty())
        return;
    ribbon.Use();
    glUniformMatrix4fv(ribbon.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.view().viewProjection));
    // Ribbons have a vertex array of their own because location 1 advances per vertex here, but
    // per instance in the sprite array.
    glBindVertexArray(ribbonArray);
    ribbonVertices.Fill(list.ribbons().data(), list.ribbons().size() * sizeof(RibbonVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.ribbons().size()));
    ++stats.drawCalls;
}

void Renderer::Gpu::DrawFrame(const RenderList& list, glm::ivec2 viewport) {
    stats = {};
    Clear(list.view().background, viewport);
    // The upload must precede the mesh draws, which only point into this buffer. Opaque and
    // transparent passes share the one upload.
    const std::vector<size_t> firsts = UploadMeshInstances(list);
    SetMeshUniforms(list, viewport);
    // Triangles wind so that cross(b - a, c - a) points out of the front face, which on screen is
    // clockwise.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawOpaqueBatches(list, firsts);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: a source alpha of 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque meshes still hide what lies behind them, but blended
    // surfaces no longer write depth and cannot cut each other out.
    glDepthMask(GL_FALSE);
    // A flat square may show either side, depending on its axes, so culling could make it vanish.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the shadows slightly towards the camera, so that they win the depth
    // test against ground in the same plane instead of flickering.
    glPolygonOffset(-1.0f, -1.0f);
    DrawSprites(shadow, list.shadows(), list.view().viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Transparent meshes need culling again, or their far inner faces would blend through the near
    // ones.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawTransparentBatches(list, firsts);
    glDisable(GL_CULL_FACE);
    DrawSprites(sprite, list.sprites(), list.view().viewProjection);
    DrawRibbons(list);
    // Overlays come last and ignore depth, so nothing in the scene covers them.
    glDisable(GL_DEPTH_TEST);
    DrawSprites(sprite, list.overlays(), list.view().viewProjection);

    // Hands depth writes back switched on. Depth testing stays off and blending on, which
    // DrawFrame sets afresh before its next opaque pass.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.meshBatches = static_cast<int>(list.batches().size());
    stats.meshInstances = list.meshInstanceCount();
    stats.sprites = list.sprites().size() + list.shadows().size() + list.overlays().size();
}

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()), list_(std::make_unique<RenderList>()) {}

Renderer::~Renderer() = default;

RenderStats Renderer::Draw(Scene& scene, glm::ivec2 viewport) {
    Camera* camera = Camera::main();
    // The main camera may belong to another scene, and its view would not fit this one. A viewport
    // with no area leaves nothing to draw.
    if (!camera || &camera->gameObject->scene() != &scene || viewport.x <= 0 || viewport.y <= 0) {
        // Empties the list so that lastFrame() does not go on showing an earlier frame's contents.
        list_->Clear();
        // Negative sizes are raised to 0, because glViewport rejects them with an error. The
        // colour is that of a default-constructed Camera.
        gpu_->Clear(Camera{}.backgroundColor, glm::max(viewport, glm::ivec2(0)));
        return {};
    }
    list_->Collect(scene, *camera);
    gpu_->DrawFrame(*list_, viewport);
    // Runs while list_ still shares ownership of the meshes just drawn, so none of those can have
    // expired yet.
    gpu_->gpuMeshes.ForgetExpired();
    return gpu_->stats;
}

// The reference lasts as long as the renderer, but the next Draw replaces the contents.
const RenderList& Renderer::lastFrame() const {
    return *list_;
}
