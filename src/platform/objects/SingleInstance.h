#pragma once

// Base of a controller that the scene holds exactly once and others reach through `T::instance`.
// The controller calls RegisterInstance() in its Awake; the slot empties when that object is destroyed.
template <class T>
class SingleInstance {
  public:
    static inline T* instance = nullptr;

  protected:
    SingleInstance() = default;
    ~SingleInstance() {
        if (instance == static_cast<T*>(this))
            instance = nullptr;
    }
    void RegisterInstance() { instance = static_cast<T*>(this); }
};
