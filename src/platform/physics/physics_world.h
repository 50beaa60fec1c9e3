// Placeholder: the physics layer owns this file.
#pragma once
namespace platform {
class World;
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world) : world_(world) {}
  // One fixed step: push node poses to bodies, step, write back, report triggers.
  void step(float dt) {}
  // Scene unload: forget every body that belonged to the old scene.
  void clear() {}
 private:
  World& world_;
};
}  // namespace platform
