// Internal to the physics layer: what PhysicsWorld is made of, and the operations the
// components (PhysicsBody, Collider) call on it. Components keep only a slot index into a
// space; every Box2D object stays in here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/physics_body.h"
#include "platform/physics/physics_space.h"
#include "platform/physics/physics_world.h"

namespace platform {
class World;
class Node;
}  // namespace platform

namespace platform::physics_detail {

inline constexpr int kWorldSpace = 0;
inline constexpr int kCanvasSpace = 1;
// Box2D is tuned for objects of 0.1 to 10 of its units: canvas pixels go in as hundredths.
inline constexpr float kCanvasScale = 0.01f;

inline b2Filter toB2Filter(const CollisionFilter& f) {
  b2Filter out;
  out.categoryBits = f.category;
  out.maskBits = f.mask;
  out.groupIndex = f.group;
  return out;
}

inline b2BodyType toB2Type(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

struct Impl {
  Impl(World& world, PhysicsWorld& owner);
  ~Impl();

  World& world;
  PhysicsWorld& owner;
  std::array<std::unique_ptr<Space>, 2> spaces;
  Vec2 gravity = PhysicsWorld::kDefaultGravity;
  uint64_t epoch = 0;  // changes when clear() drops every pair
  bool stepping = false;
  std::vector<Event> dispatching;

  [[nodiscard]] Space& space(int index) { return *spaces[static_cast<size_t>(index)]; }
  [[nodiscard]] const Space& space(int index) const { return *spaces[static_cast<size_t>(index)]; }
  static int spaceFor(const Node& node);
  void createSpaces();

  // --- bodies ---
  void registerBody(PhysicsBody& body);
  // quiet: no trigger exits and the node's colliders are not revisited (teardown).
  void unregisterBody(PhysicsBody& body, bool quiet);
  // For a change to the body: the space then steps Box2D next time even if nothing is awake.
  [[nodiscard]] b2Body* bodyOf(const PhysicsBody& body);
  [[nodiscard]] const b2Body* readBody(const PhysicsBody& body) const;
  [[nodiscard]] float scaleOf(const PhysicsBody& body) const { return space(body.space_).scale; }
  void applyMass(Space& space, int32_t bodyIndex);
  void syncNodeColliders(Node& node);

  // --- colliders ---
  // Brings a collider's registration in line with its state: joins, leaves (with exits),
  // changes between trigger and solid, or moves its fixture to the right body.
  void syncCollider(Collider& collider);
  void registerCollider(Collider& collider);
  void unregisterCollider(Collider& collider, bool quiet);
  void rebuildCollider(Collider& collider);
  void updateMaterial(Collider& collider);
  void refilterCollider(Collider& collider);
  void attachFixture(Space& space, int32_t colliderIndex);
  void detachFixture(Space& space, int32_t colliderIndex);
  void rebuildFixture(Space& space, int32_t colliderIndex);

  // --- the step ---
  void step(float dt);
  void pushPoses(Space& space);
  void pullPoses(Space& space);
  void dispatch();
  void deliverEvent(int spaceIndex, const Event& event);
  void detachAll(std::vector<PhysicsBody*>* bodies, std::vector<Collider*>* colliders);
  void clear();
};

}  // namespace platform::physics_detail
