#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A code notification: subscribers are called synchronously, in the order they subscribed. Subscribing
// returns a token for unsubscribing; a subscriber may unsubscribe (itself or others) while being called.
template <class... Args>
class Notification {
  public:
    using Callback = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Callback callback) {
        subscribers_.push_back({++lastToken_, std::move(callback)});
        return lastToken_;
    }

    void Unsubscribe(Token token) {
        for (auto& subscriber : subscribers_) {
            if (subscriber.token == token)
                subscriber.callback = nullptr;
        }
        std::erase_if(subscribers_, [](const Subscriber& s) { return !s.callback; });
    }

    void Invoke(Args... args) const {
        // A copy, so that subscribing or unsubscribing inside a callback does not disturb this call.
        auto current = subscribers_;
        for (const auto& subscriber : current)
            subscriber.callback(args...);
    }

    size_t subscriberCount() const { return subscribers_.size(); }
    void Clear() { subscribers_.clear(); }

  private:
    struct Subscriber {
        Token token;
        Callback callback;
    };
    std::vector<Subscriber> subscribers_;
    Token lastToken_ = 0;
};
