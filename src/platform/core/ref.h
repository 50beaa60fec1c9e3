// Weak references to nodes and components. A Ref answers "alive?" through the world's
// node table: once its node is destroyed (at the end of the frame that asked for it),
// get() returns nullptr everywhere, however many copies were handed out.
// Components live exactly as long as their node.
#pragma once

#include "platform/core/node_id.h"

#include <cstddef>
#include <type_traits>

namespace platform {

class World;
class Node;
bool worldHasNode(const World* world, NodeId id);

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const World* world, NodeId id, T* object) : world_(world), id_(id), object_(object) {}
  // Converts Ref<Derived> to Ref<Base>.
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : world_(other.world()), id_(other.id()), object_(other.raw()) {}

  [[nodiscard]] T* get() const { return object_ && worldHasNode(world_, id_) ? object_ : nullptr; }
  [[nodiscard]] bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  // Only on a reference known to be alive; a dead one is a programming error.
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }

  void reset() { *this = Ref(); }
  [[nodiscard]] NodeId id() const { return id_; }
  [[nodiscard]] const World* world() const { return world_; }
  [[nodiscard]] T* raw() const { return object_; }  // no liveness check; for identity only

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_ && a.object_ == b.object_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

 private:
  T* checked() const;
  const World* world_ = nullptr;
  NodeId id_;
  T* object_ = nullptr;
};

[[noreturn]] void reportDeadReference();

template <typename T>
T* Ref<T>::checked() const {
  T* p = get();
  if (!p) reportDeadReference();
  return p;
}

using NodeRef = Ref<Node>;

}  // namespace platform
