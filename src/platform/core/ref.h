// Weak references to nodes and components. A Ref answers "alive?" through the world's
// node table: once its node is destroyed (at the end of the frame that asked for it),
// get() returns nullptr everywhere, however many copies were handed out.
// Components live exactly as long as their node.
#pragma once

#include "platform/core/node_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class World;
class Node;

// Worlds are numbered like nodes, so a reference that outlives its world (a static
// `Instance` kept past the engine that made it) reads as gone instead of dangling.
struct WorldHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
};
WorldHandle handleOf(const World* world);
World* resolveWorld(WorldHandle handle);

// What a handle reads to tell whether its node is alive, one entry per world slot, so
// that the check (made on every use of a handle) is a few loads and no call: the slot's
// generation, and per node slot the generation of the node living there (0 while empty).
// Only the world writes it: its own entry's node fields from its own thread, and the
// world and generation fields under a lock as worlds come and go, so worlds on several
// threads never share what they write. The table has a fixed size, so that making a world
// never moves an entry another thread is reading.
struct WorldLiveness {
  World* world = nullptr;
  uint32_t generation = 1;
  uint32_t nodeSlots = 0;
  const uint32_t* nodeGenerations = nullptr;
};
inline constexpr uint32_t kMaxWorlds = 4096;  // alive at once
inline std::array<WorldLiveness, kMaxWorlds> worldLiveness{};

inline bool worldHasNode(WorldHandle world, NodeId id) {
  if (world.index >= kMaxWorlds) return false;
  const WorldLiveness& w = worldLiveness[world.index];
  return w.generation == world.generation && w.world != nullptr && id.index < w.nodeSlots &&
         id.generation != 0 && w.nodeGenerations[id.index] == id.generation;
}

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const World* world, NodeId id, T* object) : world_(handleOf(world)), id_(id), object_(object) {}
  // Converts Ref<Derived> to Ref<Base>.
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : world_(other.worldHandle()), id_(other.id()), object_(other.raw()) {}

  [[nodiscard]] T* get() const { return object_ && worldHasNode(world_, id_) ? object_ : nullptr; }
  [[nodiscard]] bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  // Only on a reference known to be alive; a dead one is a programming error.
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }

  void reset() { *this = Ref(); }
  [[nodiscard]] NodeId id() const { return id_; }
  [[nodiscard]] const World* world() const { return resolveWorld(world_); }
  [[nodiscard]] WorldHandle worldHandle() const { return world_; }
  [[nodiscard]] T* raw() const { return object_; }  // no liveness check; for identity only

  friend bool operator==(const Ref& a, const Ref& b) {
    return a.world_.index == b.world_.index && a.world_.generation == b.world_.generation && a.id_ == b.id_ &&
           a.object_ == b.object_;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

 private:
  T* checked() const;
  WorldHandle world_;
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
