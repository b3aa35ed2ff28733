/*
 * Gathers one frame's drawing work by walking the scene's object tree and letting active
 * renderables add to the list. The view must be set before the walk, because the Add methods test
 * bounds against its frustum and pick mesh detail from its scale. Meshes join batches found
 * through an index map, pictures go into flat vectors, and the sprites are sorted once the walk is
 * over.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/application/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"
#include "platform/render/Shapes.h"

namespace {

// An inactive object ends the walk for its whole subtree. A parent's components come before its
// children's, which fixes the order of overlays and of new batches.
void CollectFrom(const GameObject& object, RenderList& list) {
    if (!object.activeSelf())
        return;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (const auto* renderable = dynamic_cast<const Renderable*>(component.get()))
            renderable->CollectInto(list);
    }
    for (const auto& child : object.children())
        CollectFrom(*child, list);
}

}  // namespace

size_t RenderList::BatchKeyHash::operator()(const BatchKey& key) const {
    const size_t flags = (key.transparent ? 1u : 0u) | (key.outlined ? 2u : 0u) | (key.filled ? 4u : 0u);
    return std::hash<const Mesh*>()(key.mesh) ^ (flags * 0x9e3779b97f4a7c15ull);
}

void RenderList::Clear() {
    view_ = View{};
    sun_ = Sun{};
    // batchIndex_ holds positions in batches_, so the two must be emptied together.
    batches_.clear();
    batchIndex_.clear();
    // Bounds are cached by mesh address; keeping them would give old spheres to changed meshes or
    // reused addresses.
    meshBounds_.clear();
    shadows_.clear();
    sprites_.clear();
    overlays_.clear();
    ribbons_.clear();
}

void RenderList::Collect(Scene& scene, const Camera& camera) {
    Clear();
    SetView(camera);
    for (const auto& root : scene.roots())
        CollectFrom(*root, *this);
    SortSprites();
}

void RenderList::SetView(const Camera& camera) {
    const Transform& pose = camera.transform();
    view_.viewProjection = camera.viewProjectionMatrix();
    view_.position = pose.position();
    view_.forward = pose.forward();
    view_.right = pose.right();
    view_.up = pose.up();
    view_.background = camera.backgroundColor;
    // For a 60 degree vertical field of view and a height of 960 this is 1.732 * 960 * 0.5, about
    // 831.
    view_.pixelsPerUnit = camera.projectionMatrix()[1][1] * static_cast<float>(Screen::height) * 0.5f;
    view_.frustum = ViewFrustum::Of(view_.viewProjection);
}

const BoundingSphere& RenderList::BoundsOf(const Mesh& mesh) {
    auto [slot, added] = meshBounds_.try_emplace(&mesh);
    if (added)
        slot->second = BoundingSphere::Around(mesh.vertices);
    return slot->second;
}

float RenderList::OutlineReach(float pixels, float depth) const {
    const float screenPixels = pixels * static_cast<float>(Screen::height) / kOutlineReferenceHeight;
    // Width 4 on a screen 1920 high is 8 pixels; at depth 10 with 1600 pixels per unit it reaches
    // 8 * 10 / 1600 = 0.05 units. A centre behind the camera gets no reach.
    return screenPixels * std::max(depth, 0.0f) / std::max(view_.pixelsPerUnit, 1e-6f);
}

const std::shared_ptr<const Mesh>& RenderList::DetailFor(const std::shared_ptr<const Mesh>& mesh,
                                                         const BoundingSphere& placed, float depth) const {
    const Shapes::DetailLevels* levels = Shapes::DetailLevelsOf(mesh.get());
    // At zero or negative depth the size on screen has no meaning, so the full mesh is kept and
    // the division avoided.
    if (!levels || depth <= 0.0f)
        return mesh;
    return levels->ForPixelsAcross(2.0f * placed.radius * view_.pixelsPerUnit / depth);
}

void RenderList::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                         const glm::mat4& model) {
    if (!mesh || mesh->vertices.empty() || mesh->indices.size() < 3)
        return;
    const glm::vec4 color = material.shadedColor();
    if (color.a <= 0.0f)
        return;
    const float outlineWidth = std::max(material.outlineWidth, 0.0f);
    const BoundingSphere placed = BoundsOf(*mesh).Placed(model);
    const float depth = glm::dot(placed.center - view_.position, view_.forward);
    if (!view_.frustum.Overlaps({placed.center, placed.radius + OutlineReach(outlineWidth, depth)}))
        return;
    const std::shared_ptr<const Mesh>& drawn = DetailFor(mesh, placed, depth);
    const bool transparent = color.a < 1.0f;
    const bool outlined = outlineWidth > 0.0f;
    const float fill = material.GetFloat(Material::kFillAmount, 1.0f);
    // Written as a negation so that a NaN fill also counts as filled.
    const bool filled = !(fill >= 1.0f);
    const BatchKey key{drawn.get(), transparent, outlined, filled};
    // The map stores an index, not a pointer, because push_back may move the batches. The size
    // taken here is the slot the new batch gets below.
    auto [slot, added] = batchIndex_.try_emplace(key, batches_.size());
    if (added)
        batches_.push_back({drawn, transparent, outlined, filled, {}});
    const glm::vec4 params(fill, material.GetFloat(Material::kEmission, 0.0f), outlineWidth, 0.0f);
    batches_[slot->second].instances.push_back({model, color, material.outlineColor, params});
}

bool RenderList::InView(const SpriteInstance& sprite) const {
    // The sum of both half-axis lengths is at least the distance to a corner: half axes 3 and 4
    // give radius 7, while a right-angled corner lies 5 away.
    return view_.frustum.Overlaps({sprite.center, glm::length(sprite.axisX) + glm::length(sprite.axisY)});
}

void RenderList::AddShadow(const SpriteInstance& shadow) {
    if (InView(shadow))
        shadows_.push_back(shadow);
}

void RenderList::AddSprite(const SpriteInstance& sprite) {
    if (InView(sprite))
        sprites_.push_back(sprite);
}

void RenderList::AddOverlay(const SpriteInstance& sprite) {
    if (InView(sprite))
        overlays_.push_back(sprite);
}

void RenderList::AddRibbonTriangle(const RibbonVertex& a, const RibbonVertex& b, const RibbonVertex& c) {
    ribbons_.insert(ribbons_.end(), {a, b, c});
}

void RenderList::SortSprites() {
    const glm::vec3 eye = view_.position;
    const glm::vec3 forward = view_.forward;
    // Compares depth along the view direction, not distance from the eye; the stable sort keeps
    // sprites of equal depth in the order added.
    std::stable_sort(sprites_.begin(), sprites_.end(), [&](const SpriteInstance& a, const SpriteInstance& b) {
        return glm::dot(a.center - eye, forward) > glm::dot(b.center - eye, forward);
    });
}

size_t RenderList::meshInstanceCount() const {
    size_t count = 0;
    for (const MeshBatch& batch : batches_)
        count += batch.instances.size();
    return count;
}
