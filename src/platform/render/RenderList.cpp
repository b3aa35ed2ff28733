#include "platform/render/RenderList.h"

#include <algorithm>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderable.h"

namespace {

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
    return std::hash<const Mesh*>()(key.mesh) ^ (key.transparent ? 0x9e3779b9u : 0u) ^
           (key.outlined ? 0x7f4a7c15u : 0u);
}

void RenderList::Clear() {
    view_ = View{};
    sun_ = Sun{};
    batches_.clear();
    batchIndex_.clear();
    shadows_.clear();
    sprites_.clear();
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
}

void RenderList::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                         const glm::mat4& model) {
    if (!mesh || mesh->vertices.empty() || mesh->indices.size() < 3)
        return;
    const glm::vec4 color = material.shadedColor();
    if (color.a <= 0.0f)
        return;
    const BatchKey key{mesh.get(), color.a<1.0f, material.outlineWidth> 0.0f};
    auto [slot, added] = batchIndex_.try_emplace(key, batches_.size());
    if (added)
        batches_.push_back({mesh, key.transparent, key.outlined, {}});
    const glm::vec4 params(material.GetFloat(Material::kFillAmount, 1.0f),
                           material.GetFloat(Material::kEmission, 0.0f),
                           std::max(material.outlineWidth, 0.0f), 0.0f);
    batches_[slot->second].instances.push_back({model, color, material.outlineColor, params});
}

void RenderList::AddRibbonTriangle(const RibbonVertex& a, const RibbonVertex& b, const RibbonVertex& c) {
    ribbons_.insert(ribbons_.end(), {a, b, c});
}

void RenderList::SortSprites() {
    const glm::vec3 eye = view_.position;
    const glm::vec3 forward = view_.forward;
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
