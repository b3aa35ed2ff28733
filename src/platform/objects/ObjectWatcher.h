#pragma once

class GameObject;

// Told when a watched object's copies elsewhere may have gone out of date: the physics world watches the
// objects of its colliders, so that a step reads only the colliders that changed.
class ObjectWatcher {
  public:
    // The object's world pose may have changed: its transform, an ancestor's or its parent did. The call
    // comes when the transform's cached pose goes stale, so it comes again only after the pose is read.
    virtual void PoseStale(GameObject& object) = 0;
    virtual void LayerChanged(GameObject& object) = 0;

  protected:
    ~ObjectWatcher() = default;
};
