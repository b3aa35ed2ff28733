#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

class GameObject;

// Position, rotation and scale of a game object relative to its parent. World values are derived from
// the parent chain on demand. Conventions: y up, z forward, x right.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        PoseChanged();
    }
    void SetLocalRotation(const glm::quat& rotation) {
        localRotation_ = rotation;
        PoseChanged();
    }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        PoseChanged();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    // Turns by Euler degrees around the object's own axes.
    void Rotate(const glm::vec3& degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const;
    // Moves this object under `newParent` (nullptr: to the scene root). With `worldPositionStays` the
    // world pose is kept; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    // This object's place among its parent's children (among the scene's roots for a root), from 0.
    int GetSiblingIndex() const;
    // Moves this object to `index` among its siblings, the others keeping their order; an index beyond
    // either end puts it at that end. The order of children is the order of drawing and of searches.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Changes whenever this transform's world pose may have changed: its own local values, an
    // ancestor's, or its parent. Readers that copy world poses (physics) compare it to skip the unchanged.
    uint64_t poseVersion() const { return poseVersion_; }
    // Forgets the cached world pose of this transform and of everything below it, telling each one's
    // object watcher; the local setters and the scene (when the object changes parent) call it.
    void PoseChanged();

  private:
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    // Brings this transform's cached world pose up to date, recomputing only the stale ancestors.
    const Transform& Cached() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // World poses are cached until this transform or an ancestor changes: physics, drawing and
    // navigation read the world pose of every collider and mesh each frame, and a moving object leaves
    // every other pose cached. A stale transform has only stale descendants, so marking stops at one.
    static inline uint64_t lastPoseVersion_ = 0;
    uint64_t poseVersion_ = ++lastPoseVersion_;
    mutable bool stale_ = true;
    mutable glm::mat4 cachedWorld_{1.0f};
    mutable glm::quat cachedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 cachedScale_{1.0f};
};
