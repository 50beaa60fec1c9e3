// A multicast event, for the game's static events. subscribe() returns the subscription as
// an owned Connection: it ends when the connection is destroyed, disconnected or moved
// from, so a component that keeps its connection as a member is unsubscribed when it goes,
// and nobody can drop another subscriber's handler. Raising iterates over a copy, so a
// handler may end its own or other subscriptions while it runs. A connection that outlives
// its event (statics torn down at exit) does nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct EventCore {
  virtual ~EventCore() = default;
  virtual void remove(uint64_t id) = 0;
  [[nodiscard]] virtual bool has(uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      core_ = std::move(other.core_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Connection() { disconnect(); }

  void disconnect() {
    if (auto core = core_.lock()) core->remove(id_);
    core_.reset();
    id_ = 0;
  }
  [[nodiscard]] bool connected() const {
    auto core = core_.lock();
    return core && core->has(id_);
  }

 private:
  std::weak_ptr<detail::EventCore> core_;
  uint64_t id_ = 0;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // Subscriptions move with the event; the moved-from event starts empty.
  Event(Event&& other) : core_(std::exchange(other.core_, std::make_shared<Core>())) {}
  Event& operator=(Event&& other) {
    core_ = std::exchange(other.core_, std::make_shared<Core>());
    return *this;
  }

  Connection subscribe(Handler handler) {
    const uint64_t id = core_->nextId++;
    core_->handlers.push_back({id, std::move(handler), true});
    return Connection(core_, id);
  }
  // Ends every subscription (a test's reset of the game's statics); their connections then
  // read as disconnected.
  void clear() {
    for (auto& h : core_->handlers) h.live = false;
    core_->sweep();
  }
  [[nodiscard]] int subscriberCount() const {
    return static_cast<int>(std::count_if(core_->handlers.begin(), core_->handlers.end(),
                                          [](const Entry& e) { return e.live; }));
  }

  void raise(Args... args) {
    // The core is held for the raise: a handler may do anything, even end the last
    // connection.
    const std::shared_ptr<Core> core = core_;
    const auto snapshot = core->handlers;
    ++core->raising;
    for (const auto& h : snapshot)
      if (core->has(h.id)) h.handler(args...);
    --core->raising;
    core->sweep();
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
    bool live;
  };
  struct Core : detail::EventCore {
    std::vector<Entry> handlers;
    int raising = 0;
    uint64_t nextId = 1;
    void remove(uint64_t id) override {
      for (auto& h : handlers)
        if (h.id == id) h.live = false;
      sweep();
    }
    [[nodiscard]] bool has(uint64_t id) const override {
      return std::any_of(handlers.begin(), handlers.end(), [id](const Entry& e) { return e.id == id && e.live; });
    }
    // While raising, dead entries stay until the raise ends, so the loop stays valid.
    void sweep() {
      if (!raising) std::erase_if(handlers, [](const Entry& e) { return !e.live; });
    }
  };
  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace platform
