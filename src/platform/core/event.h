// A multicast event, for the game's static events. Handlers subscribe with a key (the
// subscriber's address) so that the same subscriber can unsubscribe without holding a token.
// Raising iterates over a copy, so a handler may unsubscribe itself or others while it runs.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void subscribe(const void* key, Handler handler) { handlers_.push_back({key, std::move(handler), true}); }
  void unsubscribe(const void* key) {
    for (auto& h : handlers_)
      if (h.key == key) h.live = false;
    // While raising, the entries stay (dead) until the raise ends, so the loop stays valid.
    if (!raising_) std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
  }
  void clear() {
    for (auto& h : handlers_) h.live = false;
    if (!raising_) handlers_.clear();
  }
  [[nodiscard]] int subscriberCount() const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.live; }));
  }

  void raise(Args... args) {
    const auto snapshot = handlers_;
    ++raising_;
    for (const auto& h : snapshot) {
      if (isLive(h.key)) h.handler(args...);
    }
    --raising_;
    if (!raising_) std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
  }

 private:
  struct Entry {
    const void* key;
    Handler handler;
    bool live;
  };
  bool isLive(const void* key) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [key](const Entry& e) { return e.key == key && e.live; });
  }
  std::vector<Entry> handlers_;
  int raising_ = 0;
};

}  // namespace platform
