/*
 * Keeps nodes and two Box2D spaces, one for the world and one for canvases, in step with each
 * other and hands trigger events to components. Each step pushes node poses into Box2D, advances a
 * space only if the result could differ, writes the poses of awake bodies back, then pairs
 * triggers and queues events. The queue is delivered last, because handlers may register, remove
 * or clear anything. Components hold an index into their space's slot vectors, so a slot reference
 * must not be kept across a call that can grow those vectors or run game code. Queries read the
 * trigger and solid trees, not the Box2D world.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_impl.h"
#include "platform/ui/canvas.h"

namespace platform {

using physics_detail::BodySlot;
using physics_detail::ColliderSlot;
using physics_detail::Event;
using physics_detail::EventKind;
using physics_detail::Impl;
using physics_detail::Pair;
using physics_detail::Space;

namespace {

// At a scale of 0.01, a node x of 320 becomes 3.2 in Box2D; pullPoses divides by the same scale to
// get 320 back. Angles and normals have no length unit and are not scaled.
b2Vec2 toB2(Vec2 v, float scale) { return {v.x * scale, v.y * scale}; }

// The tree's user data pointer is not an address: it carries the collider's slot index itself.
int32_t proxyIndex(const b2DynamicTree& tree, int32_t proxy) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(tree.GetUserData(proxy)));
}

}  // namespace

// --- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world)
    : impl_(std::make_unique<Impl>(world, *this)), world_(world.handle()), previous_(world.context().physics) {
  // The initializer list has already saved the former pointer in previous_, so the destructor can
  // put it back.
  world.context().physics = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive this object, so their back pointers are cleared and their velocities
  // saved before the spaces go. Null lists mean that nothing will be registered again.
  impl_->detachAll(nullptr, nullptr);
  // The engine lets its world go first; a world that is gone has nothing to forget.
  if (World* world = resolveWorld(world_); world && world->context().physics == this)
    world->context().physics = previous_;
}

PhysicsWorld* PhysicsWorld::of(const World& world) { return world.context().physics; }

void PhysicsWorld::step(float dt) { impl_->step(dt); }

void PhysicsWorld::clear() { impl_->clear(); }

Vec2 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vec2 gravity) {
  impl_->gravity = gravity;
  // Only the world space has gravity; createSpaces gives the canvas space none. Going through
  // edit() marks the space as changed, so the next step is not skipped.
  impl_->space(physics_detail::kWorldSpace).edit().SetGravity({gravity.x, gravity.y});
}

PhysicsStats PhysicsWorld::stats(PhysicsSpace which) const {
  const Space& s = impl_->space(which == PhysicsSpace::Canvas ? physics_detail::kCanvasSpace
                                                              : physics_detail::kWorldSpace);
  PhysicsStats out;
  // This comes from Box2D, so it includes the static bodies made for colliders that have no
  // PhysicsBody.
  out.bodies = s.world->GetBodyCount();
  for (const b2Body* b = s.world->GetBodyList(); b; b = b->GetNext())
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++out.fixtures;
  out.colliders = s.liveColliders;
  out.touchingPairs = s.touchingPairs();
  return out;
}

// Works in two passes: the trees give candidates by box, then b2TestOverlap decides on the exact
// shapes. Poses are those held in the slots; nodes are not read again here.
std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 center, float radius, PhysicsSpace which) const {
  const Space& s = impl_->space(which == PhysicsSpace::Canvas ? physics_detail::kCanvasSpace
                                                              : physics_detail::kWorldSpace);
  b2CircleShape circle;
  circle.m_p = toB2(center, s.scale);
  circle.m_radius = std::abs(radius) * s.scale;
  // The circle's centre is already in the space's coordinates, so its own transform stays the
  // identity.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);

  struct Collect {
    const b2DynamicTree* tree;
    std::vector<int32_t>* hits;
    bool QueryCallback(int32_t proxy) {
      hits->push_back(proxyIndex(*tree, proxy));
      // Returning true keeps the tree query going; false would stop it at the first candidate.
      return true;
    }
  };
  // One list serves both queries without duplicates, since a collider's trigger flag puts it in
  // one tree or the other.
  std::vector<int32_t> hits;
  Collect triggers{&s.triggerTree, &hits};
  s.triggerTree.Query(&triggers, box);
  Collect solids{&s.solidTree, &hits};
  s.solidTree.Query(&solids, box);

  std::vector<Collider*> out;
  for (int32_t index : hits) {
    const ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
    // Tree boxes are larger than the shapes, so a candidate may be merely near. Colliders scaled
    // to nothing and nodes on their way out do not count.
    if (!slot.live || !slot.hasShape || slot.node->destroying()) continue;
    if (b2TestOverlap(&circle, 0, &slot.shape(), 0, identity, slot.transform)) out.push_back(slot.collider);
  }
  return out;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                bool includeTriggers, PhysicsSpace which) const {
  const Space& s = impl_->space(which == PhysicsSpace::Canvas ? physics_detail::kCanvasSpace
                                                              : physics_detail::kWorldSpace);
  const float length = glm::length(direction);
  // A direction without length cannot be normalised, and a ray without reach hits nothing.
  if (length <= 1e-6f || maxDistance <= 0) return std::nullopt;
  // Normalising makes the hit fraction a share of maxDistance. Direction (3, 4) with maxDistance
  // 10 ends at origin + (6, 8); a hit at fraction 0.25 is then at origin + (1.5, 2), distance 2.5.
  const Vec2 end = origin + direction / length * maxDistance;

  struct Cast {
    const Space* space;
    const b2DynamicTree* tree;
    int32_t best = -1;
    float fraction = 1;
    b2Vec2 normal{0, 0};
    // The tree clips the ray to the returned fraction. Returning input.maxFraction passes over a
    // collider without shortening the ray, while returning the hit's fraction spares the tree
    // whatever lies behind it.
    float RayCastCallback(const b2RayCastInput& input, int32_t proxy) {
      const int32_t index = proxyIndex(*tree, proxy);
      const ColliderSlot& slot = space->colliders[static_cast<size_t>(index)];
      if (!slot.live || !slot.hasShape || slot.node->destroying()) return input.maxFraction;
      b2RayCastOutput output;
      if (!slot.shape().RayCast(&output, input, slot.transform, 0)) return input.maxFraction;
      // The comparison is strict and starts at 1, so a shape first met exactly at the ray's end is
      // not a hit.
      if (output.fraction < fraction) {
        fraction = output.fraction;
        best = index;
        normal = output.normal;
      }
      return output.fraction;
    }
  };
  b2RayCastInput input;
  input.p1 = toB2(origin, s.scale);
  input.p2 = toB2(end, s.scale);
  input.maxFraction = 1;
  Cast cast{&s, &s.solidTree};
  s.solidTree.RayCast(&cast, input);
  if (includeTriggers) {
    // The trigger pass starts already clipped to the nearest solid hit, or to the full length if
    // there was none. A trigger wins only if it is strictly closer; on a tie the solid collider
    // stays.
    input.maxFraction = cast.fraction;
    cast.tree = &s.triggerTree;
    s.triggerTree.RayCast(&cast, input);
  }
  if (cast.best < 0) return std::nullopt;
  RaycastHit hit;
  hit.collider = s.colliders[static_cast<size_t>(cast.best)].collider;
  // Computed from the unscaled end points, so the fraction needs no conversion back from Box2D
  // units.
  hit.point = origin + (end - origin) * cast.fraction;
  hit.normal = {cast.normal.x, cast.normal.y};
  hit.distance = maxDistance * cast.fraction;
  return hit;
}

// --- Impl: spaces -----------------------------------------------------------------------------

namespace physics_detail {

Impl::Impl(World& w, PhysicsWorld& o) : world(w), owner(o) { createSpaces(); }

Impl::~Impl() = default;

// Replaces whatever spaces exist, together with their worlds and slots. Components still pointing
// into them must be detached first, as clear does.
void Impl::createSpaces() {
  spaces[kWorldSpace] = std::make_unique<Space>(1.0f, b2Vec2(gravity.x, gravity.y));
  spaces[kCanvasSpace] = std::make_unique<Space>(kCanvasScale, b2Vec2(0, 0));
}

int Impl::spaceFor(const Node& node) {
  return node.getInParent<Canvas>() != nullptr ? kCanvasSpace : kWorldSpace;
}

// --- Impl: bodies -----------------------------------------------------------------------------

namespace {

template <typename Fn>
void forEachCollider(Node& node, Fn&& fn) {
  // A callback may add components to the node; index instead of iterating.
  for (size_t i = 0; i < node.components().size(); ++i)
    if (auto* c = dynamic_cast<Collider*>(node.components()[i].get())) fn(*c);
}

}  // namespace

void Impl::registerBody(PhysicsBody& body) {
  // A second registration is ignored, so a body never holds two slots.
  if (body.physics_) return;
  Node& node = body.node();
  const int si = spaceFor(node);
  Space& s = space(si);
  const int32_t index = s.allocateBody();
  BodySlot& slot = s.bodies[static_cast<size_t>(index)];
  slot.node = &node;
  slot.owner = &body;
  slot.live = true;
  NodeFrame frame;
  readNodeFrame(node, slot.cache, frame);

  b2BodyDef def;
  def.type = toB2Type(body.type_);
  def.position.Set(frame.x * s.scale, frame.y * s.scale);
  def.angle = frame.angle;
  def.linearVelocity = b2Vec2(body.velocity_.x * s.scale, body.velocity_.y * s.scale);
  // The component keeps degrees per second, Box2D wants radians.
  def.angularVelocity = glm::radians(body.angularVelocity_);
  def.gravityScale = body.gravityScale_;
  def.fixedRotation = body.fixedRotation_;
  def.linearDamping = body.linearDamping_;
  def.enabled = body.simulated_;
  slot.body = s.edit().CreateBody(&def);
  // Remembering the starting pose as already exchanged keeps the next pushPoses from moving the
  // body to where it already is.
  slot.syncedPosition = slot.body->GetPosition();
  slot.syncedAngle = slot.body->GetAngle();

  // These must be set before the colliders are synced: syncCollider and attachFixture accept a
  // body as host only if its physics_ points here and its space matches.
  body.physics_ = &owner;
  body.space_ = si;
  body.slot_ = index;
  applyMass(s, index);
  syncNodeColliders(node);
}

void Impl::unregisterBody(PhysicsBody& body, bool quiet) {
  if (!body.physics_) return;
  const int si = body.space_;
  const int32_t index = body.slot_;
  Space& s = space(si);
  b2Body* b2 = s.bodies[static_cast<size_t>(index)].body;
  // Velocities go back to the component in node units, so registering the body again resumes with
  // them.
  body.velocity_ = {b2->GetLinearVelocity().x / s.scale, b2->GetLinearVelocity().y / s.scale};
  body.angularVelocity_ = glm::degrees(b2->GetAngularVelocity());
  // Cleared before the sync below, so the node's colliders no longer see this body as a host and
  // move to static bodies of their own.
  body.physics_ = nullptr;
  body.slot_ = -1;
  // A slot that is not live tells detachFixture to skip recomputing the mass of a body about to be
  // freed.
  s.bodies[static_cast<size_t>(index)].live = false;
  // Solid colliders of the node move to bodies of their own; colliders left out while the
  // body was not simulated come back.
  if (!quiet) syncNodeColliders(body.node());
  // Takes off the fixtures still here, which after a quiet removal is all of them. Destroying a
  // Box2D body destroys its fixtures too, so the slots would otherwise keep dangling pointers.
  for (size_t i = 0; i < s.colliders.size(); ++i) {
    ColliderSlot& c = s.colliders[i];
    if (c.live && c.host == index && !c.ownsHost) detachFixture(s, static_cast<int32_t>(i));
  }
  s.freeBody(index);
}

b2Body* Impl::bodyOf(const PhysicsBody& body) {
  if (!body.physics_) return nullptr;
  Space& s = space(body.space_);
  // The caller gets a body it can change, so the space counts as edited. Pure reads go through
  // readBody, which does not force a step.
  s.edited = true;
  return s.bodies[static_cast<size_t>(body.slot_)].body;
}

const b2Body* Impl::readBody(const PhysicsBody& body) const {
  if (!body.physics_) return nullptr;
  return space(body.space_).bodies[static_cast<size_t>(body.slot_)].body;
}

void Impl::applyMass(Space& s, int32_t bodyIndex) {
  const BodySlot& slot = s.bodies[static_cast<size_t>(bodyIndex)];
  if (!slot.owner || slot.body->GetType() != b2_dynamicBody) return;
  s.edited = true;
  // Starts again from the mass the fixtures give, so an earlier override is not scaled a second
  // time.
  slot.body->ResetMassData();
  const float wanted = slot.owner->mass_;
  b2MassData data;
  slot.body->GetMassData(&data);
  // Box2D 2.4 leaves a body without dense fixtures at mass 0, and such a body ignores
  // gravity and forces; it weighs 1 here.
  if (wanted <= 0 && data.mass > 0) return;
  const float target = wanted > 0 ? wanted : 1.0f;
  // Rotational inertia scales with the mass. Fixtures giving mass 3 and inertia 2 with a wanted
  // mass of 6 make k = 2, hence mass 6 and inertia 4. With no fixture mass, k is 1 and the inertia
  // is left alone.
  const float k = data.mass > 0 ? target / data.mass : 1.0f;
  data.mass = target;
  data.I *= k;
  slot.body->SetMassData(&data);
}

void Impl::syncNodeColliders(Node& node) {
  forEachCollider(node, [this](Collider& c) { syncCollider(c); });
}

// --- Impl: colliders ----------------------------------------------------------------------------

void Impl::syncCollider(Collider& c) {
  // A collider registered with another PhysicsWorld is left to that one.
  if (c.physics_ && c.physics_ != &owner) return;
  bool want = c.isActiveAndEnabled();
  PhysicsBody* body = c.attachedBody();
  const bool bodyHere = body && body->physics_ == &owner;
  // Colliders of a body that is not simulated are taken out entirely, so they cause no trigger
  // events either.
  if (bodyHere && !body->simulated_) want = false;
  if (!want) {
    if (c.physics_) unregisterCollider(c, false);
    return;
  }
  if (!c.physics_) {
    registerCollider(c);
    return;
  }
  Space& s = space(c.space_);
  ColliderSlot& slot = s.colliders[static_cast<size_t>(c.slot_)];
  // The trigger flag decides both the tree and whether there is a fixture, so a change means
  // registering afresh.
  if (slot.trigger != c.isTrigger_) {
    unregisterCollider(c, false);
    syncCollider(c);  // the exits may have changed anything
    return;
  }
  if (slot.trigger) return;
  // -1 stands for a static body of the collider's own, on both sides of the comparison. Such a
  // collider without a PhysicsBody compares -1 with -1 and stays; once a body registers in slot 3,
  // 3 differs from -1 and the fixture moves there.
  const int32_t wantedHost = bodyHere && body->space_ == c.space_ ? body->slot_ : -1;
  const int32_t currentHost = slot.ownsHost ? -1 : slot.host;
  if (wantedHost != currentHost) {
    detachFixture(s, c.slot_);
    attachFixture(s, c.slot_);
  }
}

void Impl::registerCollider(Collider& c) {
  Node& node = c.node();
  const int si = spaceFor(node);
  Space& s = space(si);
  const int32_t index = s.allocateCollider();
  ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
  slot.collider = &c;
  slot.node = &node;
  slot.live = true;
  slot.trigger = c.isTrigger_;
  slot.filter = c.filter_;
  readNodeFrame(node, slot.cache, slot.frame);
  slot.transform.Set(b2Vec2(slot.frame.x * s.scale, slot.frame.y * s.scale), slot.frame.angle);
  s.buildShape(slot, c.localShape());
  // Dated one step ahead, so the next trigger detection treats the new collider as changed:
  // registered at step count 7, it is marked 8.
  slot.changedStep = s.stepCount + 1;
  c.physics_ = &owner;
  c.space_ = si;
  c.slot_ = index;
  if (!slot.trigger) attachFixture(s, index);
  s.updateProxy(index, {0, 0});
}

void Impl::unregisterCollider(Collider& c, bool quiet) {
  if (!c.physics_) return;
  Space& s = space(c.space_);
  const int32_t index = c.slot_;
  struct PendingExit {
    Collider* other;
    bool toOther;
    bool toSelf;
  };
  // Collected before the pairs are removed, because the reported flags go with them. A side is
  // owed an exit only if it was told of the enter; a quiet removal owes none.
  std::vector<PendingExit> exits;
  // In the order the pairs were found, so that exits come out in that order.
  const std::vector<int32_t> pairs = s.pairsInOrder(index);
  for (int32_t p : pairs) {
    const Pair& pair = s.pairs[static_cast<size_t>(p)];
    const bool selfIsA = pair.a == index;
    const bool reportedSelf = selfIsA ? pair.reportedA : pair.reportedB;
    const bool reportedOther = selfIsA ? pair.reportedB : pair.reportedA;
    if (!quiet && (reportedSelf || reportedOther))
      exits.push_back({s.colliders[static_cast<size_t>(selfIsA ? pair.b : pair.a)].collider, reportedOther,
                       reportedSelf});
    s.removePair(p);
  }
  s.destroyProxy(index);
  detachFixture(s, index);
  s.freeCollider(index);
  c.physics_ = nullptr;
  c.slot_ = -1;

  // Everything is consistent again before any game code runs.
  for (const PendingExit& e : exits) {
    // These exits are called directly rather than queued, since the pair an event would refer to
    // no longer exists. The other side hears first, then the collider being removed.
    if (e.toOther) {
      Node& otherNode = e.other->node();
      if (!otherNode.destroying())
        for (size_t i = 0; i < otherNode.components().size(); ++i) {
          Component* comp = otherNode.components()[i].get();
          if (comp->isActiveAndEnabled()) comp->onTriggerExit(c);
        }
    }
    if (e.toSelf) {
      Node& selfNode = c.node();
      if (!selfNode.destroying() && !e.other->node().destroying())
        for (size_t i = 0; i < selfNode.components().size(); ++i) {
          Component* comp = selfNode.components()[i].get();
          if (comp->isActiveAndEnabled()) comp->onTriggerExit(*e.other);
        }
    }
  }
}

void Impl::rebuildCollider(Collider& c) {
  if (!c.physics_) return;
  Space& s = space(c.space_);
  const int32_t index = c.slot_;
  ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
  const bool had = slot.hasShape;
  s.buildShape(slot, c.localShape());
  // A shape that vanished can touch nothing. Its pairs are only ended here; their exits come with
  // the next events.
  if (had && !slot.hasShape) s.endPairsOf(index);
  // Re-test its pairs at the next step even if the node stays put.
  slot.changedStep = s.stepCount + 1;
  s.updateProxy(index, {0, 0});
  // The fixture holds its own copy of the shape, so a solid collider needs a new one.
  if (!slot.trigger) rebuildFixture(s, index);
}

void Impl::updateMaterial(Collider& c) {
  if (!c.physics_) return;
  Space& s = space(c.space_);
  ColliderSlot& slot = s.colliders[static_cast<size_t>(c.slot_)];
  // Without a fixture there is nothing to update; rebuildFixture reads the current values from the
  // collider when it makes one.
  if (!slot.fixture) return;
  s.edited = true;
  slot.fixture->SetDensity(c.density_);
  slot.fixture->SetFriction(c.friction_);
  slot.fixture->SetRestitution(c.restitution_);
  // SetDensity alone does not change the body's mass, so it is worked out again.
  applyMass(s, slot.host);
}

void Impl::refilterCollider(Collider& c) {
  if (!c.physics_) return;
  Space& s = space(c.space_);
  ColliderSlot& slot = s.colliders[static_cast<size_t>(c.slot_)];
  // The filter exists twice: the slot's copy serves the trigger pairs, the fixture's serves
  // Box2D's contacts.
  slot.filter = c.filter_;
  // Box2D re-checks the fixture's contacts at its next step.
  if (slot.fixture) {
    s.edited = true;
    slot.fixture->SetFilterData(toB2Filter(slot.filter));
  }
  s.refilter(c.slot_);
}

void Impl::attachFixture(Space& s, int32_t index) {
  ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
  PhysicsBody* body = slot.collider->attachedBody();
  // The comparison yields 1 for the canvas space and 0 otherwise, which matches space_ only while
  // kWorldSpace is 0 and kCanvasSpace is 1.
  const int si = static_cast<int>(&s == spaces[kCanvasSpace].get());
  if (body && body->physics_ == &owner && body->space_ == si) {
    slot.host = body->slot_;
    slot.ownsHost = false;
  } else {
    // A collider without a body is a static body that follows its node.
    const int32_t host = s.allocateBody();
    ColliderSlot& again = s.colliders[static_cast<size_t>(index)];
    // Taken after allocateBody, which may grow the vector and move its elements.
    BodySlot& b = s.bodies[static_cast<size_t>(host)];
    b.node = again.node;
    // The slot has no owner, so pushPoses moves this body with its node while pullPoses and
    // applyMass pass it over.
    b.live = true;
    NodeFrame frame;
    readNodeFrame(*b.node, b.cache, frame);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(frame.x * s.scale, frame.y * s.scale);
    def.angle = frame.angle;
    b.body = s.edit().CreateBody(&def);
    b.syncedPosition = b.body->GetPosition();
    b.syncedAngle = b.body->GetAngle();
    again.host = host;
    again.ownsHost = true;
  }
  rebuildFixture(s, index);
}

void Impl::detachFixture(Space& s, int32_t index) {
  ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
  if (slot.host < 0) return;
  BodySlot& host = s.bodies[static_cast<size_t>(slot.host)];
  s.edited = true;
  if (slot.fixture) host.body->DestroyFixture(slot.fixture);
  slot.fixture = nullptr;
  const int32_t hostIndex = slot.host;
  slot.host = -1;
  // A body made for this collider alone goes with its fixture; a shared body stays and only has
  // its mass recomputed.
  if (slot.ownsHost) {
    slot.ownsHost = false;
    s.freeBody(hostIndex);
  } else if (host.live) {
    applyMass(s, hostIndex);
  }
}

void Impl::rebuildFixture(Space& s, int32_t index) {
  ColliderSlot& slot = s.colliders[static_cast<size_t>(index)];
  if (slot.host < 0) return;
  b2Body* body = s.bodies[static_cast<size_t>(slot.host)].body;
  s.edited = true;
  if (slot.fixture) body->DestroyFixture(slot.fixture);
  slot.fixture = nullptr;
  if (slot.hasShape) {
    b2PolygonShape polygon;
    b2FixtureDef def;
    if (slot.circle) {
      def.shape = &slot.circleShape;
    } else {
      // The skin goes on a copy, because the slot's polygon must stay without it for the exact
      // overlap tests. CreateFixture clones the shape, so the local may go out of scope.
      polygon = slot.polygonShape;
      polygon.m_radius = b2_polygonRadius;  // Box2D's collisions want their skin
      def.shape = &polygon;
    }
    def.density = slot.collider->density_;
    def.friction = slot.collider->friction_;
    def.restitution = slot.collider->restitution_;
    def.filter = toB2Filter(slot.filter);
    slot.fixture = body->CreateFixture(&def);
  }
  // Adding or destroying a fixture can make Box2D reset the mass from densities, which would lose
  // the mass set on the component.
  if (s.bodies[static_cast<size_t>(slot.host)].owner) applyMass(s, slot.host);
}

// --- Impl: the step -------------------------------------------------------------------------------

void Impl::pushPoses(Space& s) {
  for (BodySlot& slot : s.bodies) {
    if (!slot.live) continue;
    NodeFrame frame;
    if (!readNodeFrame(*slot.node, slot.cache, frame)) continue;
    const b2Vec2 position(frame.x * s.scale, frame.y * s.scale);
    // Exact comparison is intended: both poses come from the same conversion, and a body the node
    // did not move must not be teleported or woken.
    if (position == slot.syncedPosition && frame.angle == slot.syncedAngle) continue;
    s.edited = true;
    slot.body->SetTransform(position, frame.angle);
    // Box2D does not wake a body it is told to move; a moved dynamic body must react.
    if (slot.body->GetType() == b2_dynamicBody) slot.body->SetAwake(true);
    slot.syncedPosition = position;
    slot.syncedAngle = frame.angle;
  }
}

void Impl::pullPoses(Space& s) {
  for (BodySlot& slot : s.bodies) {
    if (!slot.live || !slot.owner) continue;
    const b2Body* body = slot.body;
    // Static, sleeping and disabled bodies were not moved by the step, so their nodes are left
    // alone.
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
    const b2Vec2 position = body->GetPosition();
    const float angle = body->GetAngle();
    if (position == slot.syncedPosition && angle == slot.syncedAngle) continue;
    writeNodePose(*slot.node, position.x / s.scale, position.y / s.scale, angle, slot.syncedAngle,
                  slot.cache);
    slot.syncedPosition = position;
    slot.syncedAngle = angle;
  }
}

void Impl::step(float dt) {
  // A call made while a step is already running is ignored.
  if (stepping) return;
  stepping = true;
  for (auto& s : spaces) pushPoses(*s);
  for (auto& s : spaces)
    if (s->world->GetBodyCount() > 0 && s->stepWouldChange()) {
      // 8 velocity and 3 position iterations.
      s->world->Step(dt, 8, 3);
      s->edited = false;
    }
  // Must come before trigger detection, which reads the nodes and would otherwise see the poses
  // from before the step.
  for (auto& s : spaces) pullPoses(*s);
  for (auto& s : spaces) {
    s->detectTriggers();
    // Swapped out so the space's list is empty for the next step. The rebuilt fixtures first take
    // part in that step, and rebuildFixture marks the space so it is not skipped.
    std::vector<int32_t> reshaped;
    reshaped.swap(s->reshapedSolids);
    for (int32_t index : reshaped)
      if (s->colliders[static_cast<size_t>(index)].live) rebuildFixture(*s, index);
  }
  stepping = false;
  dispatch();
}

void Impl::dispatch() {
  // A handler may call clear, which replaces both spaces and raises the epoch. The remaining
  // events then refer to pairs that are gone, so delivery stops without sweeping.
  const uint64_t startEpoch = epoch;
  for (int si = 0; si < 2; ++si) {
    dispatching.clear();
    // The batch is moved out first, so whatever handlers add to the space's queue does not disturb
    // this loop.
    dispatching.swap(space(si).events);
    for (const Event& e : dispatching) {
      deliverEvent(si, e);
      if (epoch != startEpoch) return;
    }
    // Swept only after delivery, since a pair that is over must last until its exits are out.
    space(si).sweepPairs();
  }
  dispatching.clear();
}

void Impl::deliverEvent(int si, const Event& e) {
  const uint64_t startEpoch = epoch;
  // Looks the pair up afresh each time, as handlers can remove pairs and their slots can be
  // reused. An event queued for slot 5 with generation 2 is dropped if that slot now holds
  // generation 3.
  auto valid = [&] {
    if (epoch != startEpoch) return false;
    const Space& s = space(si);
    const Pair& pair = s.pairs[static_cast<size_t>(e.pair)];
    return pair.live && pair.generation == e.generation;
  };
  // Side 0 tells a about b, side 1 tells b about a. Each side has its own reported flag, so one
  // can be up to date while the other is not.
  for (int side = 0; side < 2; ++side) {
    if (!valid()) return;
    Space& s = space(si);
    Pair& pair = s.pairs[static_cast<size_t>(e.pair)];
    const int32_t self = side == 0 ? pair.a : pair.b;
    const int32_t other = side == 0 ? pair.b : pair.a;
    Node& selfNode = *s.colliders[static_cast<size_t>(self)].node;
    // The slot's node is the collider's own: no need to read the collider unless it is handed on.
    const ColliderSlot& otherSlot = s.colliders[static_cast<size_t>(other)];
    Collider& otherCollider = *otherSlot.collider;
    if (selfNode.destroying() || otherSlot.node->destroying()) return;
    bool& reported = side == 0 ? pair.reportedA : pair.reportedB;
    switch (e.kind) {
      case EventKind::Enter:
        // The state may have changed since the event was queued, so it is checked again: enter
        // needs contact not yet reported, stay needs reported contact, exit needs a reported
        // contact that ended.
        if (!pair.touching || reported) continue;
        // Set before any handler runs, and even if the node has none. If a handler removes the
        // collider, unregisterCollider then knows that this side is owed an exit.
        reported = true;
        break;
      case EventKind::Stay:
        if (!pair.touching || !reported) continue;
        break;
      case EventKind::Exit:
        if (pair.touching || !reported) continue;
        reported = false;
        break;
    }
    const Component::Step handler = e.kind == EventKind::Enter  ? Component::kTriggerEnter
                                    : e.kind == EventKind::Stay ? Component::kTriggerStay
                                                                : Component::kTriggerExit;
    // Most nodes in contact have no handler for the event at all (a shot's sprite and collider).
    if (!selfNode.anyDefines(handler)) continue;
    for (size_t i = 0; i < selfNode.components().size(); ++i) {
      Component* comp = selfNode.components()[i].get();
      // Most components (sprites, texts, colliders) have no trigger handler at all.
      if (!comp->definesStep(handler) || !comp->isActiveAndEnabled()) continue;
      switch (e.kind) {
        case EventKind::Enter:
          comp->onTriggerEnter(otherCollider);
          break;
        case EventKind::Stay:
          comp->onTriggerStay(otherCollider);
          break;
        case EventKind::Exit:
          comp->onTriggerExit(otherCollider);
          break;
      }
      // The handler may have ended this pair or cleared everything, after which the references
      // held here may no longer be valid.
      if (!valid()) return;
    }
  }
}

// Cuts the components loose and saves body velocities, but sends no exits and leaves the slots
// marked live. The caller must therefore discard the spaces afterwards. Non-null lists receive
// what was attached.
void Impl::detachAll(std::vector<PhysicsBody*>* bodies, std::vector<Collider*>* colliders) {
  for (auto& s : spaces) {
    for (BodySlot& slot : s->bodies) {
      if (!slot.live || !slot.owner) continue;
      PhysicsBody& b = *slot.owner;
      b.velocity_ = {slot.body->GetLinearVelocity().x / s->scale,
                     slot.body->GetLinearVelocity().y / s->scale};
      b.angularVelocity_ = glm::degrees(slot.body->GetAngularVelocity());
      b.physics_ = nullptr;
      b.slot_ = -1;
      if (bodies) bodies->push_back(&b);
    }
    for (ColliderSlot& slot : s->colliders) {
      if (!slot.live) continue;
      slot.collider->physics_ = nullptr;
      slot.collider->slot_ = -1;
      if (colliders) colliders->push_back(slot.collider);
    }
  }
}

void Impl::clear() {
  // Tells a delivery in progress, further up the call stack, to stop.
  ++epoch;
  std::vector<PhysicsBody*> bodies;
  std::vector<Collider*> colliders;
  detachAll(&bodies, &colliders);
  // Reset before createSpaces, which reads it for the new world space.
  gravity = PhysicsWorld::kDefaultGravity;
  createSpaces();
  // What survives the unload (persistent nodes) starts again in the fresh spaces.
  for (PhysicsBody* b : bodies)
    if (b->isActiveAndEnabled()) registerBody(*b);
  // Registering a body has already synced its node's colliders, and those pass through here
  // unchanged. The loop is for the rest, such as colliders without a body.
  for (Collider* c : colliders) syncCollider(*c);
}

}  // namespace physics_detail
}  // namespace platform
