#pragma once

#include <memory>

// Shared between an object and the weak references to it; expires when the object is destroyed.
using LifeToken = std::shared_ptr<const bool>;

// A reference to an object that can be destroyed. It reads as empty once the object is gone, so holders
// never touch a dangling pointer.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), life_(object ? object->lifeToken() : LifeToken{}) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> life_;
};
