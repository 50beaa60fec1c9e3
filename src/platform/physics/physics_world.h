// The physics of one engine: rigid bodies and trigger areas over Box2D, in two spaces that
// never meet:
//   - the world: world units, gravity (0, -9.81) unless a scene changes it;
//   - the canvas: every collider or body on a node under a platform::Canvas, in canvas
//     reference pixels, without gravity (the battle's cards block each other with it).
//
// One fixed step (Engine calls step(0.02) after the components' onPhysicsStep):
//   1. node poses that code or tweens changed are pushed to their bodies;
//   2. Box2D steps;
//   3. dynamic (and moving kinematic) bodies write x, y and their in-plane angle back to
//      their nodes, keeping the node's z and anything it has out of the plane;
//   4. trigger areas are tested against every collider of their space, whatever the body
//      types (see collider.h), and the enter / stay / exit contacts found are handed to the
//      components of both nodes, all at this one point after the step.
//
// Components find this object through PhysicsWorld::of(world), which reads the world's
// context (platform/core/world_context.h); an Engine creates one for its world. Bodies and
// colliders created while no PhysicsWorld exists stay inert data.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class World;
class Collider;
class PhysicsBody;

namespace physics_detail {
struct Impl;
}

enum class PhysicsSpace { World, Canvas };

struct RaycastHit {
  Collider* collider = nullptr;  // valid until the end of the frame
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float distance = 0;
};

// Counts for tests and diagnostics: what exists inside Box2D and the trigger layer now.
struct PhysicsStats {
  int bodies = 0;         // Box2D bodies, including the fixed bodies of body-less solid colliders
  int fixtures = 0;       // Box2D fixtures (solid colliders only; trigger areas have none)
  int colliders = 0;      // colliders taking part in the simulation
  int touchingPairs = 0;  // trigger contacts currently overlapping
};

class PhysicsWorld {
 public:
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};
  static constexpr float kStep = 0.02f;

  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  // Detaches every body and collider quietly; their components become inert.
  ~PhysicsWorld();

  // The physics world of `world`, or nullptr when it has none.
  [[nodiscard]] static PhysicsWorld* of(const World& world);

  // One fixed step of `dt` seconds (the engine always passes 0.02).
  void step(float dt);
  // Scene unload: starts from empty Box2D worlds with the default gravity. Bodies and
  // colliders that survive (on persistent nodes) are put back without exit calls; pairs of
  // them that still overlap report enter again.
  void clear();

  // World-space gravity in units per second squared. The canvas has none.
  [[nodiscard]] Vec2 gravity() const;
  void setGravity(Vec2 gravity);

  // --- queries (they see the poses of the last physics step) ---
  // Every collider whose shape overlaps the circle; trigger areas included.
  [[nodiscard]] std::vector<Collider*> overlapCircle(Vec2 center, float radius,
                                                     PhysicsSpace space = PhysicsSpace::World) const;
  // The nearest collider hit by the segment from `origin` along `direction` (need not be
  // normalised) for at most `maxDistance`.
  [[nodiscard]] std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                  bool includeTriggers = true,
                                                  PhysicsSpace space = PhysicsSpace::World) const;

  [[nodiscard]] PhysicsStats stats(PhysicsSpace space = PhysicsSpace::World) const;

 private:
  friend class Collider;
  friend class PhysicsBody;
  [[nodiscard]] physics_detail::Impl& impl() { return *impl_; }

  std::unique_ptr<physics_detail::Impl> impl_;
  WorldHandle world_;
  PhysicsWorld* previous_;  // the one this replaced in the world's context, if any
};

}  // namespace platform
