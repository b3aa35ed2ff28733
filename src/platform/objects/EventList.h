#pragma once

#include <functional>
#include <utility>
#include <vector>

// An event list bound in content: the scene builder fills it with calls to other objects' operations
// (a drop area's completion calling a room's opening, say). Calls run synchronously in order.
template <class... Args>
class EventList {
  public:
    using Call = std::function<void(Args...)>;

    void AddListener(Call call) { calls_.push_back(std::move(call)); }
    void RemoveAllListeners() { calls_.clear(); }

    void Invoke(Args... args) const {
        auto current = calls_;
        for (const auto& call : current)
            call(args...);
    }

    size_t listenerCount() const { return calls_.size(); }

  private:
    std::vector<Call> calls_;
};
