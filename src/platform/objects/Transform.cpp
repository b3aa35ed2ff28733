/*
 * Stores a pose relative to the parent and works out the world pose when it is read. The local
 * setters end in PoseChanged, which marks this transform and those below it stale; world readers
 * go through Cached, which recomputes what is stale. World setters first convert their value into
 * the parent's space and then use the local setters. Changes of parent go through the scene, which
 * owns the object lists and runs the activation steps.
 */
#include "platform/objects/Transform.h"

#include <algorithm>

#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

glm::vec3 Transform::localEulerAngles() const {
    return MathUtil::EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(MathUtil::Euler(degrees));
}

// Stopping at a stale transform keeps repeated moves cheap, but it also means that two moves with
// no world read between them raise the version once. A reader that keeps the version should
// therefore read the pose at the same time.
void Transform::PoseChanged() {
    if (stale_)
        return;
    stale_ = true;
    poseVersion_ = ++lastPoseVersion_;
    if (gameObject->watcher_)
        gameObject->watcher_->PoseStale(*gameObject);
    for (const auto& child : gameObject->children_)
        child->transform.PoseChanged();
}

const Transform& Transform::Cached() const {
    if (!stale_)
        return *this;
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (const Transform* above = parent()) {
        // The recursion climbs to the nearest ancestor that is up to date and refreshes the ones
        // on the way, so a fresh transform has only fresh ancestors, as PoseChanged relies on.
        const Transform& parentPose = above->Cached();
        cachedWorld_ = parentPose.cachedWorld_ * local;
        cachedRotation_ = parentPose.cachedRotation_ * localRotation_;
        // A plain product per axis, which ignores rotation: under a parent scaled (2, 1, 1), an
        // unscaled child turned 90 degrees about z still reports (2, 1, 1), although the matrix
        // stretches its local y axis.
        cachedScale_ = parentPose.cachedScale_ * localScale_;
    } else {
        cachedWorld_ = local;
        cachedRotation_ = localRotation_;
        cachedScale_ = localScale_;
    }
    stale_ = false;
    return *this;
}

glm::vec3 Transform::position() const {
    return glm::vec3(Cached().cachedWorld_[3]);
}

glm::quat Transform::rotation() const {
    return Cached().cachedRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return MathUtil::EulerAngles(rotation());
}

glm::vec3 Transform::lossyScale() const {
    return Cached().cachedScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
    Transform* above = parent();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    Transform* above = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(above ? glm::inverse(above->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(MathUtil::Euler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return Cached().cachedWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(Cached().cachedWorld_ * glm::vec4(point, 1.0f));
}

// Undoes one level at a time from the root down: position, then rotation, then scale. With local
// position (10, 0, 0), scale 2 and no rotation or parent, (14, 0, 0) becomes (4, 0, 0) and then
// (2, 0, 0). Scales must be nonzero.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    Transform* above = parent();
    glm::vec3 inParent = above ? above->InverseTransformPoint(point) : point;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::Rotate(const glm::vec3& degrees) {
    SetLocalRotation(localRotation_ * MathUtil::Euler(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (glm::dot(direction, direction) > 0.0f)
        SetRotation(MathUtil::LookRotation(direction, worldUp));
}

Transform* Transform::parent() const {
    GameObject* above = gameObject->parent();
    return above ? &above->transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Moving an object under itself or one of its descendants would close a loop in the parent
    // chain, so such calls do nothing.
    if (newParent == parent() || newParent == this || (newParent && newParent->IsChildOf(*this)))
        return;
    // The world values have to be read before the move, because afterwards they follow the new
    // parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    gameObject->scene().Reparent(*gameObject, newParent ? newParent->gameObject : nullptr);
    if (!worldPositionStays)
        return;
    Transform* above = parent();
    SetLocalScale(above ? worldScale / above->lossyScale() : worldScale);
    SetPositionAndRotation(worldPosition, worldRotation);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject->children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return &children[index]->transform;
}

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : gameObject->children()) {
        if (child->name == name)
            return &child->transform;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->parent()) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

std::vector<std::unique_ptr<GameObject>>& Transform::siblings() const {
    GameObject* above = gameObject->parent_;
    return above ? above->children_ : gameObject->scene().roots_;
}

int Transform::GetSiblingIndex() const {
    const auto& all = siblings();
    const auto found =
        std::find_if(all.begin(), all.end(), [this](const auto& owned) { return owned.get() == gameObject; });
    return static_cast<int>(found - all.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& all = siblings();
    const int last = static_cast<int>(all.size()) - 1;
    const auto from = all.begin() + GetSiblingIndex();
    const auto to = all.begin() + std::clamp(index, 0, last);
    // Rotating just the span between the two places keeps the others in order. In A B C D, moving
    // D to 1 gives A D B C, and moving A to 2 gives B C A D.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()) - 1);
}
