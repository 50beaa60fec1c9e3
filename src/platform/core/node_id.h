// Small value handles for scene nodes: an index into the world's node table plus the
// generation of that slot. A handle whose node was destroyed no longer matches its slot,
// so every stale use can be detected instead of dangling.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct NodeId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a node

  [[nodiscard]] bool isNull() const { return generation == 0; }
  friend bool operator==(NodeId, NodeId) = default;
};

}  // namespace platform

template <>
struct std::hash<platform::NodeId> {
  size_t operator()(platform::NodeId id) const noexcept {
    return std::hash<uint64_t>{}((uint64_t{id.generation} << 32) | id.index);
  }
};
