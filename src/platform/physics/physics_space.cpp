#include "platform/physics/physics_space.h"

#include <algorithm>
#include <cmath>

#include "platform/core/node.h"
#include "platform/physics/collider.h"

namespace platform::physics_detail {

namespace {

// Smallest extent a shape may have in Box2D units: below it Box2D would weld the corners
// of a polygon together.
constexpr float kMinExtent = 0.01f;

// The index itself is packed into the tree's user pointer, so there is nothing to allocate or
// free, and the pointer must never be dereferenced.
void* proxyData(int32_t index) { return reinterpret_cast<void*>(static_cast<intptr_t>(index)); }
int32_t proxyIndex(const b2DynamicTree& tree, int32_t proxy) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(tree.GetUserData(proxy)));
}

// Column-major product: l = {1, 0, 0, -1} turns (2, 3) into (2, -3).
b2Vec2 apply(const float (&l)[4], b2Vec2 v) { return {l[0] * v.x + l[2] * v.y, l[1] * v.x + l[3] * v.y}; }

// Collects the colliders whose fat boxes overlap a moved collider's.
struct PairQuery {
  Space* space;
  int32_t moving;
  const b2DynamicTree* tree;
  bool QueryCallback(int32_t proxy) {
    space->considerPair(moving, proxyIndex(*tree, proxy));
    // Returning true continues the search; false would end it at the first hit.
    return true;
  }
};

}  // namespace

Space::Space(float unitsScale, b2Vec2 gravity)
    : scale(unitsScale), world(std::make_unique<b2World>(gravity)) {}

Space::~Space() = default;

// --- slots ------------------------------------------------------------------------------

int32_t Space::allocateBody() {
  if (!freeBodies.empty()) {
    const int32_t i = freeBodies.back();
    freeBodies.pop_back();
    return i;
  }
  bodies.emplace_back();
  return static_cast<int32_t>(bodies.size() - 1);
}

void Space::freeBody(int32_t index) {
  BodySlot& slot = bodies[static_cast<size_t>(index)];
  if (slot.body) edit().DestroyBody(slot.body);
  slot = BodySlot{};
  freeBodies.push_back(index);
}

int32_t Space::allocateCollider() {
  ++liveColliders;
  if (!freeColliders.empty()) {
    const int32_t i = freeColliders.back();
    freeColliders.pop_back();
    return i;
  }
  colliders.emplace_back();
  return static_cast<int32_t>(colliders.size() - 1);
}

void Space::freeCollider(int32_t index) {
  ColliderSlot& slot = colliders[static_cast<size_t>(index)];
  // Field by field: Box2D's shapes leave their unused vertices uninitialised, so the slot
  // is not reassigned as a whole.
  slot.collider = nullptr;
  slot.node = nullptr;
  // Counts on instead of being reset, so successive users of the slot carry different values.
  ++slot.generation;
  slot.live = false;
  slot.hasShape = false;
  slot.cache = FrameCache{};
  slot.proxy = b2_nullNode;
  slot.host = -1;
  slot.ownsHost = false;
  slot.fixture = nullptr;
  slot.changedStep = 0;
  slot.queryRound = 0;
  slot.queuedMove = false;
  // This empties just this side's list. The pairs must already have been removed, or their records
  // and the other colliders' lists would still point at a freed slot.
  slot.pairs.clear();
  freeColliders.push_back(index);
  --liveColliders;
}

bool Space::stepWouldChange() const {
  if (edited) return true;
  for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) return true;
  return false;
}

// --- shapes and proxies -------------------------------------------------------------------

void Space::buildShape(ColliderSlot& slot, const ColliderShape& local) const {
  const NodeFrame& f = slot.frame;
  const b2Vec2 center = apply(f.linear, {local.center.x, local.center.y});
  if (local.kind == ColliderShape::Kind::Circle) {
    const float sx = std::hypot(f.linear[0], f.linear[1]);
    const float sy = std::hypot(f.linear[2], f.linear[3]);
    // The column lengths are the axis scales without their signs. With scales 2 and -3 in the
    // canvas, a radius of 50 becomes 50 * 3 * 0.01 = 1.5.
    const float radius = std::abs(local.radius) * std::max(sx, sy) * scale;
    slot.circle = true;
    slot.circleShape.m_p = scale * center;
    slot.circleShape.m_radius = radius;
    slot.hasShape = 2 * radius >= kMinExtent;
    return;
  }
  slot.circle = false;
  // ex and ey are half edges: an unscaled, unturned 200 by 100 canvas box gives (1, 0) and (0,
  // 0.5).
  const b2Vec2 ex = scale * (0.5f * local.size.x) * b2Vec2(f.linear[0], f.linear[1]);
  const b2Vec2 ey = scale * (0.5f * local.size.y) * b2Vec2(f.linear[2], f.linear[3]);
  // The cross product of the half edges is a quarter of the area, hence the 4. The area test
  // catches a box sheared almost flat although both edges are long enough.
  const float area = std::abs(b2Cross(ex, ey)) * 4;
  if (2 * ex.Length() < kMinExtent || 2 * ey.Length() < kMinExtent || area < kMinExtent * kMinExtent) {
    slot.hasShape = false;
    return;
  }
  const b2Vec2 c = scale * center;
  const b2Vec2 corners[4] = {c - ex - ey, c + ex - ey, c + ex + ey, c - ex + ey};
  // Mirroring makes the corners run clockwise, which does no harm because Set computes the convex
  // hull itself.
  slot.polygonShape.Set(corners, 4);
  // Overlap tests are exact; the skin only matters to Box2D's collisions.
  slot.polygonShape.m_radius = 0;
  slot.hasShape = true;
}

void Space::updateProxy(int32_t index, b2Vec2 displacement) {
  ColliderSlot& slot = colliders[static_cast<size_t>(index)];
  if (!slot.hasShape) {
    destroyProxy(index);
    return;
  }
  b2AABB box;
  slot.shape().ComputeAABB(&box, slot.transform, 0);
  b2DynamicTree& tree = treeOf(slot);
  bool reinserted;
  if (slot.proxy == b2_nullNode) {
    slot.proxy = tree.CreateProxy(box, proxyData(index));
    reinserted = true;
  } else {
    // MoveProxy returns false while the box still fits its stored fat box; no new neighbour can
    // appear from that movement, so no search is queued. The displacement stretches a new fat box
    // in the direction of travel.
    reinserted = tree.MoveProxy(slot.proxy, box, displacement);
  }
  if (reinserted && !slot.queuedMove) {
    slot.queuedMove = true;
    moved.push_back(index);
  }
}

void Space::destroyProxy(int32_t index) {
  ColliderSlot& slot = colliders[static_cast<size_t>(index)];
  if (slot.proxy == b2_nullNode) return;
  // A proxy id is valid only in the tree that issued it, so whatever treeOf chooses by must not
  // change before the proxy is destroyed.
  treeOf(slot).DestroyProxy(slot.proxy);
  slot.proxy = b2_nullNode;
  endPairsOf(index);
}

// --- pairs ---------------------------------------------------------------------------------

namespace {
// Independent of argument order: (3, 7) and (7, 3) both give 7 in the high half and 3 in the low
// half.
uint64_t pairKey(int32_t a, int32_t b) {
  const auto lo = static_cast<uint32_t>(std::min(a, b));
  const auto hi = static_cast<uint32_t>(std::max(a, b));
  return (static_cast<uint64_t>(hi) << 32) | lo;
}

}  // namespace

void PairSet::insert(std::vector<Pair>& pairs, int32_t index, int32_t Pair::* at) {
  Pair& pair = pairs[static_cast<size_t>(index)];
  // Each pair stores its own place in the set, with -1 for absent, so membership tests and removal
  // need no search. `at` selects which set's place is meant.
  if (pair.*at >= 0) return;
  pair.*at = static_cast<int32_t>(items_.size());
  items_.push_back(index);
}

void PairSet::erase(std::vector<Pair>& pairs, int32_t index, int32_t Pair::* at) {
  Pair& pair = pairs[static_cast<size_t>(index)];
  const int32_t place = pair.*at;
  if (place < 0) return;
  const int32_t last = items_.back();
  items_[static_cast<size_t>(place)] = last;
  pairs[static_cast<size_t>(last)].*at = place;
  items_.pop_back();
  // Must come last: if the pair was itself the last item, the swap has just written its place
  // back.
  pair.*at = -1;
}

void PairSet::clear(std::vector<Pair>& pairs, int32_t Pair::* at) {
  for (int32_t index : items_) pairs[static_cast<size_t>(index)].*at = -1;
  items_.clear();
}

int32_t Space::findPair(int32_t a, int32_t b) const {
  const auto it = pairIndex.find(pairKey(a, b));
  return it == pairIndex.end() ? -1 : it->second;
}

void Space::considerPair(int32_t moving, int32_t other) {
  if (other == moving) return;
  ColliderSlot& m = colliders[static_cast<size_t>(moving)];
  ColliderSlot& o = colliders[static_cast<size_t>(other)];
  if (!m.trigger && !o.trigger) return;
  if (!m.filter.meets(o.filter)) return;
  if (m.node == o.node) return;
  // Both moved: the search from the lower index reports the pair.
  if (o.queryRound == queryRound && other < moving) return;
  const int32_t existing = findPair(moving, other);
  if (existing >= 0) {
    // A doomed pair that is found again before being swept is revived with its serial and reported
    // sides. If both sides are still reported and it touches, it continues with a stay and gets no
    // second enter.
    Pair& pair = pairs[static_cast<size_t>(existing)];
    if (pair.doomed) {
      pair.doomed = false;
      pair.fresh = true;
      doomed.erase(pairs, existing, &Pair::atDoomed);
      freshPairs.push_back(existing);
    }
    return;
  }
  int32_t index;
  if (!freePairs.empty()) {
    index = freePairs.back();
    freePairs.pop_back();
  } else {
    pairs.emplace_back();
    index = static_cast<int32_t>(pairs.size() - 1);
  }
  // Taken after the possible emplace_back, which can move the array and leave earlier references
  // dangling.
  Pair& pair = pairs[static_cast<size_t>(index)];
  // Carried over the reset so that events queued for the slot's previous pair do not match the new
  // one.
  const uint32_t generation = pair.generation;
  pair = Pair{};
  pair.generation = generation;
  pair.a = moving;
  pair.b = other;
  pair.live = true;
  pair.fresh = true;
  pair.serial = ++pairSerial;
  pair.atA = static_cast<int32_t>(m.pairs.size());
  m.pairs.push_back(index);
  pair.atB = static_cast<int32_t>(o.pairs.size());
  o.pairs.push_back(index);
  pairIndex.emplace(pairKey(moving, other), index);
  freshPairs.push_back(index);
}

namespace {
// Takes the pair out of one collider's list by moving the list's last pair into its place.
void unlink(std::vector<Pair>& pairs, std::vector<int32_t>& list, int32_t place, int32_t owner) {
  const int32_t last = list.back();
  list[static_cast<size_t>(place)] = last;
  list.pop_back();
  // A pair sits in two colliders' lists and has a place in each, so the owner decides which of the
  // two to correct.
  Pair& moved = pairs[static_cast<size_t>(last)];
  (moved.a == owner ? moved.atA : moved.atB) = place;
}
}  // namespace

void Space::removePair(int32_t index) {
  Pair& pair = pairs[static_cast<size_t>(index)];
  if (!pair.live) return;
  unlink(pairs, colliders[static_cast<size_t>(pair.a)].pairs, pair.atA, pair.a);
  unlink(pairs, colliders[static_cast<size_t>(pair.b)].pairs, pair.atB, pair.b);
  active.erase(pairs, index, &Pair::atActive);
  doomed.erase(pairs, index, &Pair::atDoomed);
  pairIndex.erase(pairKey(pair.a, pair.b));
  pair.live = false;
  // Events that still hold this index now carry an outdated generation.
  ++pair.generation;
  freePairs.push_back(index);
}

// Marks the pair without unlinking it, which lets callers loop over a collider's list while ending
// its pairs. The reported flags stay as they are, because they decide whether an exit is due.
void Space::endPair(int32_t index) {
  Pair& pair = pairs[static_cast<size_t>(index)];
  pair.touching = false;
  pair.doomed = true;
  pair.fresh = false;
  doomed.insert(pairs, index, &Pair::atDoomed);
}

void Space::endPairsOf(int32_t collider) {
  for (int32_t p : colliders[static_cast<size_t>(collider)].pairs) endPair(p);
}

void Space::refilter(int32_t collider) {
  // The slot's filter must already hold the new value here, since that is what the pairs are
  // checked against.
  ColliderSlot& slot = colliders[static_cast<size_t>(collider)];
  for (int32_t p : slot.pairs) {
    const Pair& pair = pairs[static_cast<size_t>(p)];
    const int32_t other = pair.a == collider ? pair.b : pair.a;
    if (!slot.filter.meets(colliders[static_cast<size_t>(other)].filter)) endPair(p);
  }
  // The pairs it now allows are found by the next search, as for a collider that moved.
  if (slot.proxy != b2_nullNode && !slot.queuedMove) {
    slot.queuedMove = true;
    moved.push_back(collider);
  }
}

std::vector<int32_t> Space::pairsInOrder(int32_t collider) const {
  // Sorts a copy; swap removal shuffles the slot's own list, so its order says nothing about age.
  std::vector<int32_t> out = colliders[static_cast<size_t>(collider)].pairs;
  std::sort(out.begin(), out.end(), [this](int32_t x, int32_t y) {
    return pairs[static_cast<size_t>(x)].serial < pairs[static_cast<size_t>(y)].serial;
  });
  return out;
}

bool Space::overlaps(const ColliderSlot& a, const ColliderSlot& b) const {
  if (a.circle && b.circle) {
    const b2Vec2 d = b2Mul(a.transform, a.circleShape.m_p) - b2Mul(b.transform, b.circleShape.m_p);
    const float r = a.circleShape.m_radius + b.circleShape.m_radius;
    // Squared lengths avoid a root, and exact contact counts: radii 1 and 2 with centres 3 apart
    // give 9 <= 9.
    return b2Dot(d, d) <= r * r;
  }
  return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.transform, b.transform);
}

// --- the step ---------------------------------------------------------------------------------

void Space::detectTriggers() {
  ++stepCount;
  // 1. Poses and shapes of every collider, from their nodes.
  changed.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderSlot& slot = colliders[i];
    if (!slot.live) continue;
    NodeFrame frame;
    if (readNodeFrame(*slot.node, slot.cache, frame)) {
      const bool reshaped = !sameLinear(frame, slot.frame);
      const b2Vec2 before = slot.transform.p;
      slot.frame = frame;
      slot.transform.Set(b2Vec2(frame.x * scale, frame.y * scale), frame.angle);
      slot.changedStep = stepCount;
      if (reshaped) {
        const bool had = slot.hasShape;
        buildShape(slot, slot.collider->localShape());
        if (!slot.trigger) reshapedSolids.push_back(static_cast<int32_t>(i));
        if (had && !slot.hasShape) endPairsOf(static_cast<int32_t>(i));
      }
      updateProxy(static_cast<int32_t>(i), slot.transform.p - before);
    }
    // Also set ahead of the step by a shape change or a new registration.
    if (slot.changedStep == stepCount) changed.push_back(static_cast<int32_t>(i));
  }

  // 2. New pairs, from the colliders whose fat boxes moved.
  ++queryRound;
  freshPairs.clear();
  for (int32_t index : moved) colliders[static_cast<size_t>(index)].queryRound = queryRound;
  for (size_t k = 0; k < moved.size(); ++k) {
    const int32_t index = moved[k];
    ColliderSlot& slot = colliders[static_cast<size_t>(index)];
    slot.queuedMove = false;
    if (!slot.live || slot.proxy == b2_nullNode) continue;
    const b2AABB fat = treeOf(slot).GetFatAABB(slot.proxy);
    const bool trigger = slot.trigger;
    PairQuery query{this, index, &triggerTree};
    triggerTree.Query(&query, fat);
    if (trigger) {
      query.tree = &solidTree;
      solidTree.Query(&query, fat);
    }
  }
  moved.clear();

  // 3. This step's pairs: the active ones, the new ones and those of changed colliders,
  // each once, oldest first. Game code may care which of two contacts of one step comes
  // first; the order the pairs were found in does not depend on storage, nor on pairs that
  // the filters leave out.
  work.clear();
  auto visit = [this](int32_t p) {
    Pair& pair = pairs[static_cast<size_t>(p)];
    if (pair.visited == stepCount) return;
    pair.visited = stepCount;
    work.push_back({pair.serial, p});
  };
  for (int32_t p : active.items()) visit(p);
  for (int32_t p : freshPairs) visit(p);
  for (int32_t c : changed)
    for (int32_t p : colliders[static_cast<size_t>(c)].pairs) visit(p);
  // The active set keeps its order from step to step unless a pair left it: most steps the
  // list is already in order, and checking costs a fraction of sorting it.
  if (!std::is_sorted(work.begin(), work.end())) std::sort(work.begin(), work.end());

  // 4. Exact tests for the pairs that moved, then their events. Every active pair is in
  // this step's list, so the active set is filled again as the list goes, oldest first:
  // the next step's list then starts out in order.
  active.clear(pairs, &Pair::atActive);
  for (const auto& [serial, index] : work) {
    Pair& pair = pairs[static_cast<size_t>(index)];
    if (!pair.live) continue;
    const ColliderSlot& a = colliders[static_cast<size_t>(pair.a)];
    const ColliderSlot& b = colliders[static_cast<size_t>(pair.b)];
    if (!pair.doomed && (pair.fresh || a.changedStep == stepCount || b.changedStep == stepCount)) {
      pair.fresh = false;
      if (a.proxy == b2_nullNode || b.proxy == b2_nullNode ||
          !b2TestOverlap(treeOf(a).GetFatAABB(a.proxy), treeOf(b).GetFatAABB(b.proxy))) {
        endPair(index);
      } else {
        pair.touching = overlaps(a, b);
      }
    }
    if (pair.touching) {
      if (!pair.reportedA || !pair.reportedB) events.push_back({index, pair.generation, EventKind::Enter});
      events.push_back({index, pair.generation, EventKind::Stay});
    } else if (pair.reportedA || pair.reportedB) {
      events.push_back({index, pair.generation, EventKind::Exit});
    }
    // Reported sides only appear with an enter, which needs touching: a pair that is
    // neither now stays out of the active set until it touches again.
    if (pair.touching || pair.reportedA || pair.reportedB)
      active.insert(pairs, index, &Pair::atActive);
    else
      active.erase(pairs, index, &Pair::atActive);
  }
}

void Space::sweepPairs() {
  // A copy: removing a pair takes it out of the set.
  sweep.assign(doomed.items().begin(), doomed.items().end());
  for (int32_t p : sweep) {
    const Pair& pair = pairs[static_cast<size_t>(p)];
    // A doomed pair with a reported side is left for a later sweep, because its exit is still
    // outstanding.
    if (pair.live && pair.doomed && !pair.reportedA && !pair.reportedB) removePair(p);
  }
}

int Space::touchingPairs() const {
  int n = 0;
  // The active set is enough, as detectTriggers puts every pair it finds touching into it.
  for (int32_t p : active.items())
    if (pairs[static_cast<size_t>(p)].touching) ++n;
  return n;
}

}  // namespace platform::physics_detail
