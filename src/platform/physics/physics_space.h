// Internal to the physics layer (the only headers besides the .cpp files that include
// Box2D). One simulation space: a Box2D world for the solid colliders and the bodies, and
// the trigger layer: two AABB trees (trigger areas, solid colliders) and the pairs between
// them that involve a trigger area.
//
// Why the trigger layer is our own: Box2D 2.4 updates a sensor contact only while one of
// the two bodies is dynamic and awake, so a trigger on a static floor never sees a
// tween-moved or kinematic missile, nor a dynamic body that fell asleep. Keeping trigger
// areas out of Box2D altogether and pairing them here, with the same fat-AABB tree and the
// same exact shape test (b2TestOverlap) that Box2D uses, reports every pair whatever the
// body types, and also means a body type switch (which makes Box2D drop and rebuild all
// contacts of a body) cannot produce a spurious exit / enter.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/node_frame.h"

namespace platform {
class Node;
class PhysicsBody;
}  // namespace platform

namespace platform::physics_detail {

enum class EventKind : uint8_t { Enter, Stay, Exit };

struct BodySlot {
  Node* node = nullptr;
  PhysicsBody* owner = nullptr;  // null: the static body of a collider without a PhysicsBody
  b2Body* body = nullptr;
  FrameCache cache;
  b2Vec2 syncedPosition{0, 0};  // the pose last exchanged with the node, Box2D units
  float syncedAngle = 0;
  bool live = false;
};

struct ColliderSlot {
  Collider* collider = nullptr;
  Node* node = nullptr;
  uint32_t generation = 1;
  bool live = false;
  bool trigger = false;
  bool circle = false;
  bool hasShape = false;  // false while scaled to nothing
  CollisionFilter filter;
  b2CircleShape circleShape;
  b2PolygonShape polygonShape;  // node frame, Box2D units, no skin radius
  NodeFrame frame;              // the frame the shape was built for
  FrameCache cache;
  b2Transform transform;
  int32_t proxy = b2_nullNode;  // in triggerTree or solidTree
  int32_t host = -1;            // body slot that carries the fixture (solid colliders)
  bool ownsHost = false;        // that body exists for this collider alone
  b2Fixture* fixture = nullptr;
  uint32_t changedStep = 0;  // last step in which pose or shape changed
  uint32_t queryRound = 0;   // marks colliders that moved in the current pair search
  bool queuedMove = false;
  std::vector<int32_t> pairs;  // unordered; each pair knows its place here

  [[nodiscard]] const b2Shape& shape() const {
    return circle ? static_cast<const b2Shape&>(circleShape) : static_cast<const b2Shape&>(polygonShape);
  }
};

struct Pair {
  int32_t a = -1;
  int32_t b = -1;
  int32_t atA = -1;  // place in a's pair list
  int32_t atB = -1;
  int32_t atActive = -1;  // place in Space::active, or -1
  int32_t atDoomed = -1;  // place in Space::doomed, or -1
  uint64_t serial = 0;    // creation order, for handing out a collider's exits in order
  uint32_t generation = 1;
  uint32_t visited = 0;  // the step whose work list holds it
  bool live = false;
  bool touching = false;
  bool doomed = false;     // fat boxes apart or a shape gone: removed once no side is reported
  bool fresh = false;      // found this step, not yet tested
  bool reportedA = false;  // side a got enter and no exit since
  bool reportedB = false;
};

// Pair indices with insert and erase in constant time; each pair keeps its own place.
class PairSet {
 public:
  void insert(std::vector<Pair>& pairs, int32_t index, int32_t Pair::* at);
  void erase(std::vector<Pair>& pairs, int32_t index, int32_t Pair::* at);
  void clear(std::vector<Pair>& pairs, int32_t Pair::* at);
  [[nodiscard]] const std::vector<int32_t>& items() const { return items_; }

 private:
  std::vector<int32_t> items_;
};

struct Event {
  int32_t pair;
  uint32_t generation;
  EventKind kind;
};

class Space {
 public:
  // `scale`: Box2D units per node unit (the canvas works in hundreds of pixels inside Box2D,
  // where Box2D's tolerances are tuned).
  Space(float scale, b2Vec2 gravity);
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;
  ~Space();

  float scale;
  std::unique_ptr<b2World> world;
  b2DynamicTree triggerTree;
  b2DynamicTree solidTree;
  std::vector<BodySlot> bodies;
  std::vector<int32_t> freeBodies;
  std::vector<ColliderSlot> colliders;
  std::vector<int32_t> freeColliders;
  std::vector<Pair> pairs;
  std::vector<int32_t> freePairs;
  // Live pairs by their two colliders (lower index in the high half), so finding one does
  // not scan a collider's pair list.
  std::unordered_map<uint64_t, int32_t> pairIndex;
  // Pairs that need a look every step: touching, or with a side that still waits for its
  // exit. A pair that is neither is looked at only when one of its colliders changed.
  PairSet active;
  PairSet doomed;                  // pairs to drop once no side is reported
  std::vector<int32_t> freshPairs;  // found or revived in this step's search
  std::vector<int32_t> changed;     // colliders whose pose or shape changed this step
  std::vector<std::pair<uint64_t, int32_t>> work;  // this step's pairs (serial, index)
  std::vector<int32_t> sweep;
  uint64_t pairSerial = 0;
  std::vector<int32_t> moved;  // colliders whose fat box was re-inserted since the last search
  std::vector<Event> events;
  std::vector<int32_t> reshapedSolids;  // solid colliders whose Box2D fixture must be rebuilt
  uint32_t stepCount = 1;
  // Whether anything in `world` changed since its last step (bodies, fixtures, poses,
  // filters, velocities, forces, gravity). Whoever changes it says so (`edit`).
  bool edited = true;
  uint32_t queryRound = 0;
  int liveColliders = 0;

  b2World& edit() {
    edited = true;
    return *world;
  }
  // A Box2D step with no body awake and nothing changed since the last one leaves every
  // body, contact and broad-phase proxy as it was (it would only run Box2D's timers and
  // walk its lists), so such a step is not taken.
  [[nodiscard]] bool stepWouldChange() const;

  // --- bodies ---
  int32_t allocateBody();
  void freeBody(int32_t index);

  // --- colliders ---
  int32_t allocateCollider();
  void freeCollider(int32_t index);
  // Builds the shape from the collider's local shape and the slot's frame; `hasShape` tells
  // whether it is big enough to exist.
  void buildShape(ColliderSlot& slot, const ColliderShape& local) const;
  // Brings the tree proxy in line with the slot's shape and transform.
  void updateProxy(int32_t index, b2Vec2 displacement);
  void destroyProxy(int32_t index);
  [[nodiscard]] b2DynamicTree& treeOf(const ColliderSlot& slot) {
    return slot.trigger ? triggerTree : solidTree;
  }
  [[nodiscard]] const b2DynamicTree& treeOf(const ColliderSlot& slot) const {
    return slot.trigger ? triggerTree : solidTree;
  }

  // --- trigger pairs ---
  [[nodiscard]] int32_t findPair(int32_t a, int32_t b) const;
  void considerPair(int32_t moving, int32_t other);
  void removePair(int32_t index);
  // The pair stops touching and is dropped once its exits are out (they come with the
  // next events).
  void endPair(int32_t index);
  // Every pair of the collider is ended.
  void endPairsOf(int32_t collider);
  // After a filter change: ends the pairs the filter rules out and searches again.
  void refilter(int32_t collider);
  // The collider's pairs in the order they were found.
  [[nodiscard]] std::vector<int32_t> pairsInOrder(int32_t collider) const;

  // After the Box2D step and the write-back: re-reads every collider's node, updates the
  // trees, finds new pairs, tests the pairs of colliders that changed and fills `events`
  // (in pair index order) for the active pairs.
  void detectTriggers();
  // After the events were handed out: drops pairs that are over.
  void sweepPairs();

  [[nodiscard]] bool overlaps(const ColliderSlot& a, const ColliderSlot& b) const;
  [[nodiscard]] int touchingPairs() const;
};

}  // namespace platform::physics_detail
