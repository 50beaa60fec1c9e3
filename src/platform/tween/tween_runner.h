// Placeholder: the tween library owns this file.
#pragma once
#include "platform/core/node_id.h"
namespace platform {
class World;
class TweenRunner {
 public:
  explicit TweenRunner(World& world) : world_(world) {}
  // Advances every running tween by dt seconds of game time; completions run after.
  void advance(float dt) {}
  // Kills every tween whose target or owner node is `id`, calling nothing back.
  void onNodeDestroyed(NodeId id) {}
  void clear() {}
 private:
  World& world_;
};
}  // namespace platform
