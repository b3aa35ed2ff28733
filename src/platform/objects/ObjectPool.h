#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

// Idle objects kept for reuse, one queue per kind (`Key`), so that things made and hidden many times a
// minute (loot, bullets, enemies) are made once. `T` is a component of the pooled object.
//
// Take hands out the oldest idle object of a kind, or asks the factory for a new one when none is idle.
// Return hides an object, moves it under the pool's home (so that hiding or destroying its last parent
// cannot reach it) and queues it; returning an object the pool did not make adopts it. A kind's queue is
// made on first use; the last used one is tried first, then the others in the order they were made.
template <typename Key, typename T>
class ObjectPool {
  public:
    // Makes a new object of the kind, hidden, or null when the kind cannot be made.
    using Factory = std::function<T*(const Key& kind)>;

    explicit ObjectPool(Factory factory) : factory_(std::move(factory)) {}

    // An object of the kind, in whatever state it was left; null when none is idle and none can be made.
    T* Take(const Key& kind) {
        std::deque<T*>& idle = QueueOf(kind).idle;
        T* object = nullptr;
        if (idle.empty()) {
            object = factory_(kind);
        } else {
            object = idle.front();
            idle.pop_front();
        }
        if (object)
            MarkInUse(*object);
        return object;
    }

    // Hides the object, moves it under `home` and queues it as idle for the kind.
    void Return(const Key& kind, T& object, Transform& home) {
        object.gameObject->SetActive(false);
        if (object.transform().parent() != &home)
            object.transform().SetParent(&home);
        inUse_.erase(&object);
        QueueOf(kind).idle.push_back(&object);
    }

    // The kinds that have a queue, in the order their queues were made.
    std::vector<Key> kinds() const {
        std::vector<Key> made;
        made.reserve(queues_.size());
        for (const auto& queue : queues_)
            made.push_back(queue->kind);
        return made;
    }
    // The kind whose queue was used last, if any was.
    std::optional<Key> lastUsedKind() const {
        return lastUsed_ ? std::optional<Key>(lastUsed_->kind) : std::nullopt;
    }
    std::size_t idleCount(const Key& kind) const {
        const auto found = std::find_if(queues_.begin(), queues_.end(),
                                        [&kind](const auto& queue) { return queue->kind == kind; });
        return found == queues_.end() ? 0 : (*found)->idle.size();
    }
    // Objects taken and not yet returned (destroyed ones included), and the most there ever were at once.
    std::size_t inUseCount() const { return inUse_.size(); }
    std::size_t peakInUse() const { return peakInUse_; }

  private:
    struct Queue {
        Key kind;
        std::deque<T*> idle;  // oldest first
    };

    Queue& QueueOf(const Key& kind) {
        if (lastUsed_ && lastUsed_->kind == kind)
            return *lastUsed_;
        const auto found = std::find_if(queues_.begin(), queues_.end(),
                                        [&kind](const auto& queue) { return queue->kind == kind; });
        lastUsed_ = found != queues_.end()
                        ? found->get()
                        : queues_.emplace_back(std::make_unique<Queue>(Queue{kind, {}})).get();
        return *lastUsed_;
    }

    void MarkInUse(const T& object) {
        inUse_.insert(&object);
        peakInUse_ = std::max(peakInUse_, inUse_.size());
    }

    Factory factory_;
    std::vector<std::unique_ptr<Queue>> queues_;  // in the order they were made
    Queue* lastUsed_ = nullptr;
    std::unordered_set<const T*> inUse_;
    std::size_t peakInUse_ = 0;
};
