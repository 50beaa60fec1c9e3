/*
 * Keeps one world's node tree and takes its components through creation, enabling, start, frame
 * steps and destruction. Nodes sit in reusable slots whose generation tells an old id from the
 * present occupant. Awakening waits while a batch is open, so creation steps see a finished tree.
 * destroy() only marks nodes and queues the request; flushDestroyed() frees them later, while
 * destroyScene() frees the non-persistent roots at once. Step lists hold raw component pointers
 * that destroyNow() sets to null in place, and compactComponents() closes the gaps afterwards.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {
std::mutex worldSlotsLock;
size_t worldSlotsUsed = 0;  // slots below this have been handed out at least once

// Every world has a slot in `worldLiveness`; its generation moves on when its world goes,
// and the slot is handed out again.
WorldHandle registerWorld(World* world) {
  const std::lock_guard lock(worldSlotsLock);
  auto& slots = worldLiveness;
  for (uint32_t i = 0; i < worldSlotsUsed; ++i)
    if (!slots[i].world) {
      // The generation was already moved on by unregisterWorld. The first world in slot 0 gets {0,
      // 1}; the next one there gets {0, 2}, so handles to the first no longer match.
      slots[i].world = world;
      return {i, slots[i].generation};
    }
  if (worldSlotsUsed == kMaxWorlds) {
    std::fprintf(stderr, "stackfire: more than %u worlds at once\n", kMaxWorlds);
    std::abort();
  }
  const auto index = static_cast<uint32_t>(worldSlotsUsed++);
  slots[index] = {world, 1, 0, nullptr};
  return {index, 1};
}

void unregisterWorld(WorldHandle handle) {
  const std::lock_guard lock(worldSlotsLock);
  if (handle.index >= kMaxWorlds) return;
  WorldLiveness& slot = worldLiveness[handle.index];
  // The destructor calls this while the world's liveGenerations_ still exists, so the published
  // pointer is withdrawn before the array behind it is freed.
  slot.world = nullptr;
  slot.nodeSlots = 0;
  slot.nodeGenerations = nullptr;
  ++slot.generation;
}

// World::current: the innermost scope's world, else the newest world of this thread.
thread_local World* scopedWorld = nullptr;
thread_local World* newestWorld = nullptr;
}  // namespace

WorldHandle handleOf(const World* world) { return world ? world->handle() : WorldHandle{}; }

World* resolveWorld(WorldHandle handle) {
  if (handle.generation == 0 || handle.index >= kMaxWorlds) return nullptr;
  const std::lock_guard lock(worldSlotsLock);
  const WorldLiveness& slot = worldLiveness[handle.index];
  return slot.generation == handle.generation ? slot.world : nullptr;
}

World* World::current() { return scopedWorld ? scopedWorld : newestWorld; }

// The previous scope's world is saved before it is replaced, so nested scopes must end in reverse
// order to restore it properly.
World::Scope::Scope(World& world) : outer_(scopedWorld) { scopedWorld = &world; }

World::Scope::~Scope() { scopedWorld = outer_; }

void reportDeadReference() {
  std::fputs("stackfire: a reference to a destroyed object was used\n", stderr);
  std::abort();
}

World::World(Engine* engine) : engine_(engine), olderOnThread_(newestWorld), handle_(registerWorld(this)) {
  // The worlds of a thread form a doubly linked list, so that they can go in any order and
  // newestWorld can still fall back to an older one.
  if (olderOnThread_) olderOnThread_->newerOnThread_ = this;
  newestWorld = this;
  // The scheduler hears of each destroyed node before its memory is freed, and drops the routines
  // and delayed calls the node owned.
  addDestroyListener([this](NodeId id) { scheduler_.onOwnerDestroyed(id); });
}

World::~World() {
  {
    // Run the destroy steps of everything still alive while the engine's services exist,
    // with this world's state current.
    const Scope scope(*this);
    std::vector<Node*> roots = roots_;
    // destroyScene() passes over persistent roots, so the flag is cleared first to make it take
    // every root.
    for (Node* r : roots) r->persistent_ = false;
    destroyScene();
  }
  // This must follow destroyScene(): the destroy steps still use references, and those read as
  // dead once the world's slot is cleared.
  unregisterWorld(handle_);
  // With worlds A, B and C made in that order, removing B links C to A, while removing C makes B
  // the newest again.
  if (newerOnThread_)
    newerOnThread_->olderOnThread_ = olderOnThread_;
  else if (newestWorld == this)
    newestWorld = olderOnThread_;
  if (olderOnThread_) olderOnThread_->newerOnThread_ = newerOnThread_;
}

Engine& World::engine() const {
  if (!engine_) {
    std::fputs("stackfire: this world has no engine\n", stderr);
    std::abort();
  }
  return *engine_;
}

// --- creation -----------------------------------------------------------------------

Node& World::allocate(std::string name) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    liveGenerations_.push_back(0);
    WorldLiveness& published = worldLiveness[handle_.index];
    // push_back may move the array, so its address is published again along with the new size; a
    // handle check would otherwise read freed memory.
    published.nodeSlots = static_cast<uint32_t>(liveGenerations_.size());
    published.nodeGenerations = liveGenerations_.data();
  }
  Slot& slot = slots_[index];
  slot.node = std::make_unique<Node>(*this, NodeId{index, slot.generation}, std::move(name));
  // The generation goes live only after the node is constructed. Until then the entry is 0 and
  // references to this id read as dead.
  liveGenerations_[index] = slot.generation;
  ++liveNodes_;
  return *slot.node;
}

Node& World::createNode(std::string name, Node* parent) {
  Node& node = allocate(std::move(name));
  roots_.push_back(&node);
  if (parent) node.setParent(parent, false);
  if (batchDepth_ > 0)
    batchRoots_.push_back(node.id());
  else
    awaken(node);
  return node;
}

NodeRef World::instantiate(const Template& tmpl, Node* parent) {
  Node& root = allocate(tmpl.name);
  roots_.push_back(&root);
  // Children built by the template stay unawakened until the whole tree exists.
  ++batchDepth_;
  // Nodes the template creates add themselves to batchRoots_, but awakening the root already
  // covers its subtree. If the list holds 2 ids and the build adds 3, it is cut from 5 back to 2,
  // which keeps the entries of an enclosing batch.
  const size_t batchMark = batchRoots_.size();
  if (tmpl.build) tmpl.build(root);
  batchRoots_.resize(batchMark);  // the tree's own nodes are awakened with the root below
  --batchDepth_;
  if (parent) root.setParent(parent, false);
  if (batchDepth_ > 0)
    batchRoots_.push_back(root.id());
  else
    awaken(root);
  return root.ref();
}

NodeRef World::instantiate(const Template& tmpl, Vec3 worldPosition, Vec3 worldEuler, Node* parent) {
  // Place the root before its creation steps run, as they may read their own pose.
  Node& root = allocate(tmpl.name);
  roots_.push_back(&root);
  ++batchDepth_;
  const size_t batchMark = batchRoots_.size();
  if (tmpl.build) tmpl.build(root);
  batchRoots_.resize(batchMark);
  --batchDepth_;
  if (parent) root.setParent(parent, false);
  root.setPosition(worldPosition);
  root.setEuler(worldEuler);
  if (batchDepth_ > 0)
    batchRoots_.push_back(root.id());
  else
    awaken(root);
  return root.ref();
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
  if (batchDepth_ == 0) return;
  if (--batchDepth_ > 0) return;
  std::vector<NodeId> pending;
  // Creation steps may open batches of their own and fill batchRoots_ again, so the pending ids
  // are moved out first. Ids are kept instead of pointers so that a node destroyed in the meantime
  // is skipped.
  pending.swap(batchRoots_);
  for (NodeId id : pending)
    if (Node* n = resolve(id)) awaken(*n);
}

void World::awaken(Node& root) {
  std::vector<Node*> nodes;
  collectSubtree(root, nodes);
  // The whole subtree is marked before any step runs. A creation step may attach a component to
  // another node of the tree or switch that node on, and both handlers act only on nodes marked as
  // created.
  for (Node* n : nodes) n->created_ = true;
  for (Node* n : nodes)
    if (isAlive(n->id()) && !n->destroying_ && n->activeInHierarchy_) deliverActivation(*n);
}

void World::onComponentAttached(Node& node, Component& c) {
  noteLayoutChange(node);
  noteHierarchyChange();
  if (c.definesStep(Component::kFrameStep)) {
    c.frameSlot_ = static_cast<int32_t>(frameSteps_.size());
    frameSteps_.push_back(&c);
    // The flags run parallel to frameSteps_. A component attached to a node already being
    // destroyed is held from the start, because holdFrameSteps() has already gone over that node.
    frameStepRuns_.push_back(node.destroying_ ? kStepRuns | kStepHeld : kStepRuns);
  }
  if (c.definesStep(Component::kPhysicsStep)) physicsSteps_.push_back(&c);
  if (node.created_ && node.activeInHierarchy_ && !node.destroying_) {
    createComponent(c);
    if (c.enabled_ && !c.enableDelivered_) {
      c.enableDelivered_ = true;
      c.onEnable();
    }
    queueStart(c);
  }
}

void World::createComponent(Component& c) {
  if (c.created_) return;
  // Set before the call, so that an activation triggered from inside onCreate() does not run it a
  // second time.
  c.created_ = true;
  c.onCreate();
}

void World::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
  // The frame number is stored at the same index as the component; runStarts() uses it to delay
  // the start to a later frame.
  pendingStartFrame_.push_back(clock_.frameCount());
}

// Runs creation and enable steps for a node that has just become active (or was just
// created active). Components are visited in the order they were added.
void World::deliverActivation(Node& node) {
  // Components added by these callbacks are served by onComponentAttached(), so the loop stops at
  // the original count. The size is still checked on each pass in case the list shrinks.
  const size_t count = node.components_.size();
  for (size_t i = 0; i < count && i < node.components_.size(); ++i) {
    Component& c = *node.components_[i];
    if (!node.activeInHierarchy_ || node.destroying_) return;
    createComponent(c);
    // onCreate() may have disabled the component or deactivated the node, so the state is read
    // again here.
    if (c.enabled_ && !c.enableDelivered_ && node.activeInHierarchy_) {
      c.enableDelivered_ = true;
      c.onEnable();
    }
    // A disabled component is queued too; runStarts() keeps putting it back until it is active and
    // enabled.
    queueStart(c);
  }
}

void World::deliverDeactivation(Node& node) {
  for (auto& c : node.components_) {
    // Only a component that was told it is enabled hears that it is disabled, which keeps
    // onEnable() and onDisable() in pairs.
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->onDisable();
    }
  }
}

void World::onActiveChanged(Node& node) {
  noteLayoutChange(node);
  noteHierarchyChange();
  if (!node.created_) return;
  std::vector<Node*> nodes;
  collectSubtree(node, nodes);
  // Each node's state is read when its turn comes, so a change made by an earlier callback counts.
  // The delivered flags keep a nested change from being reported twice.
  for (Node* n : nodes) {
    if (!n->created_ || n->destroying_) continue;
    if (n->activeInHierarchy_)
      deliverActivation(*n);
    else
      deliverDeactivation(*n);
  }
}

void World::onEnabledChanged(Component& c) {
  Node& node = *c.node_;
  noteLayoutChange(node);
  noteHierarchyChange();
  // Nothing is delivered on an inactive or unawakened node; deliverActivation() reads enabled_
  // when the node becomes active.
  if (!node.created_ || !node.activeInHierarchy_ || node.destroying_) return;
  if (c.enabled_ && !c.enableDelivered_) {
    createComponent(c);
    c.enableDelivered_ = true;
    c.onEnable();
    queueStart(c);
  } else if (!c.enabled_ && c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.onDisable();
  }
}

void World::onRootsChanged(Node& node, Node* oldParent, Node* newParent) {
  noteLayoutChange(node);
  if (oldParent) noteLayoutChange(*oldParent);
  noteHierarchyChange();
  // No parent means the node is a root. Moving it between two parents leaves roots_ alone, and
  // becoming a root puts it at the end.
  if (!oldParent) std::erase(roots_, &node);
  if (!newParent) roots_.push_back(&node);
}

// Parents are listed before their children; destroyNow() walks the list backwards to free children
// first.
void World::collectSubtree(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (size_t i = 0; i < node.children_.size(); ++i) collectSubtree(*node.children_[i], out);
}

// --- lookup ---------------------------------------------------------------------------

bool World::isAlive(NodeId id) const {
  return !id.isNull() && id.index < liveGenerations_.size() && liveGenerations_[id.index] == id.generation;
}

Node* World::resolve(NodeId id) const { return isAlive(id) ? slots_[id.index].node.get() : nullptr; }

namespace {
template <typename Pred>
Node* findFirst(const std::vector<Node*>& nodes, Pred&& pred) {
  // Depth first, with a node tested before its children. An inactive node hides its whole subtree
  // from the search.
  for (Node* n : nodes) {
    if (!n->activeInHierarchy()) continue;
    if (pred(*n)) return n;
    if (Node* found = findFirst(n->children(), pred)) return found;
  }
  return nullptr;
}
template <typename Pred>
void findEvery(const std::vector<Node*>& nodes, Pred&& pred, std::vector<Node*>& out) {
  for (Node* n : nodes) {
    if (!n->activeInHierarchy()) continue;
    if (pred(*n)) out.push_back(n);
    findEvery(n->children(), pred, out);
  }
}
}  // namespace

Node* World::find(std::string_view name) const {
  return findFirst(roots_, [&](const Node& n) { return n.name() == name; });
}

Node* World::findWithTag(std::string_view tag) const {
  return findFirst(roots_, [&](const Node& n) { return n.tag() == tag; });
}

std::vector<Node*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Node*> out;
  findEvery(roots_, [&](const Node& n) { return n.tag() == tag; }, out);
  return out;
}

// --- frame phases -----------------------------------------------------------------------

void World::beginFrame(double realSeconds) { clock_.beginFrame(realSeconds); }

void World::runPhysicsSteps(float dt) {
  // Steps attached during this pass lie beyond the count and first run in the next one. Access is
  // by index because push_back may move the list.
  const size_t count = physicsSteps_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = physicsSteps_[i];
    if (c && c->started_ && c->enableDelivered_ && !c->node_->destroying_) c->onPhysicsStep(dt);
  }
}

void World::runStarts() {
  // Only what was created before this frame starts now; objects created by these start
  // steps wait for the next frame.
  std::vector<Component*> queue;
  std::vector<long> frames;
  queue.swap(pendingStart_);
  frames.swap(pendingStartFrame_);
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i];
    if (!c) continue;
    if (frames[i] >= clock_.frameCount() || !c->isActiveAndEnabled()) {
      // The original frame number is kept. A component queued in frame 7 is put back during frame
      // 7 and can start from frame 8; one disabled for longer starts on the first pass after it is
      // enabled.
      pendingStart_.push_back(c);
      pendingStartFrame_.push_back(frames[i]);
      continue;
    }
    if (c->node_->destroying_) {
      c->startQueued_ = false;
      continue;
    }
    c->startQueued_ = false;
    c->started_ = true;
    c->onStart();
  }
}

void World::setFrameStepRuns(Component& component, bool runs) {
  if (component.frameSlot_ < 0) return;
  uint8_t& flags = frameStepRuns_[static_cast<size_t>(component.frameSlot_)];
  // Only the kStepRuns bit changes, so switching a step on cannot release one that is held for
  // destruction: with both bits set, runFrameSteps() still skips it.
  flags = static_cast<uint8_t>(runs ? flags | kStepRuns : flags & ~kStepRuns);
}

void World::runFrameSteps(float dt) {
  const size_t count = frameSteps_.size();
  for (size_t i = 0; i < count; ++i) {
    // A paused or held step is passed over from this list alone, without a look at the
    // component or its node.
    if (frameStepRuns_[i] != kStepRuns) continue;
    Component* c = frameSteps_[i];
    if (c && c->started_ && c->enableDelivered_) c->onFrame(dt);
  }
}

// --- destruction ------------------------------------------------------------------------

void World::destroy(Node& node, float delaySeconds) {
  if (node.destroying_) return;
  if (delaySeconds > 0) {
    // A delayed request leaves the node unmarked, so it keeps running until its time is reached.
    timedDestroy_.push_back({node.id(), clock_.after(delaySeconds)});
    return;
  }
  std::vector<Node*> nodes;
  collectSubtree(node, nodes);
  // The steps of the whole subtree stop now, yet the nodes stay allocated and references to them
  // stay alive until the flush.
  for (Node* n : nodes) n->destroying_ = true;
  holdFrameSteps(nodes);
  pendingDestroy_.push_back(node.id());
}

void World::holdFrameSteps(const std::vector<Node*>& nodes) {
  for (const Node* n : nodes)
    for (const auto& c : n->components_)
      if (c->frameSlot_ >= 0) frameStepRuns_[static_cast<size_t>(c->frameSlot_)] |= kStepHeld;
}

void World::destroy(const NodeRef& ref, float delaySeconds) {
  if (Node* n = ref.get()) destroy(*n, delaySeconds);
}

void World::flushDestroyed() {
  for (size_t i = 0; i < timedDestroy_.size();) {
    if (clock_.reached(timedDestroy_[i].due)) {
      pendingDestroy_.push_back(timedDestroy_[i].id);
      // Erasing moves the next entry into position i, so the index does not advance here.
      timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Destroy steps may destroy further objects; those go in the same flush.
  while (!pendingDestroy_.empty()) {
    std::vector<NodeId> batch;
    // Requests made during this batch go into the emptied list and are handled by the next turn of
    // the loop. An id whose node already went with its parent resolves to null and is skipped.
    batch.swap(pendingDestroy_);
    for (NodeId id : batch)
      if (Node* n = resolve(id)) destroyNow(*n);
  }
  if (componentsDirty_) compactComponents();
}

void World::destroyNow(Node& node) {
  if (node.parent_) noteLayoutChange(*node.parent_);
  noteHierarchyChange();
  std::vector<Node*> nodes;
  collectSubtree(node, nodes);
  for (Node* n : nodes) n->destroying_ = true;
  holdFrameSteps(nodes);
  // Every onDisable() in the subtree comes before the first onDestroy(), and both run while the
  // tree is still linked and allocated.
  for (Node* n : nodes)
    if (n->created_) deliverDeactivation(*n);
  for (Node* n : nodes)
    for (auto& c : n->components_)
      if (c->created_) c->onDestroy();

  if (node.parent_)
    std::erase(node.parent_->children_, &node);
  else
    std::erase(roots_, &node);

  // The copy lets a listener add or remove listeners during the loop. The nodes are still
  // allocated at this point, so their ids can still be resolved.
  const auto listeners = destroyListeners_;
  for (Node* n : nodes)
    for (auto& [lid, fn] : listeners) fn(n->id());

  // Free the deepest nodes first so no parent pointer outlives its target.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    Node* n = *it;
    for (auto& c : n->components_) {
      auto forget = [&c](std::vector<Component*>& list) {
        auto pos = std::find(list.begin(), list.end(), c.get());
        // Clearing the entry instead of erasing it keeps the indices of loops in progress, and
        // keeps pendingStart_ in line with pendingStartFrame_.
        if (pos != list.end()) *pos = nullptr;
      };
      if (c->frameSlot_ >= 0) {
        frameSteps_[static_cast<size_t>(c->frameSlot_)] = nullptr;
        frameStepRuns_[static_cast<size_t>(c->frameSlot_)] = 0;
        c->frameSlot_ = -1;
      }
      if (c->definesStep(Component::kPhysicsStep)) forget(physicsSteps_);
      if (c->startQueued_) forget(pendingStart_);
    }
    Slot& slot = slots_[n->id().index];
    const uint32_t index = n->id().index;
    // Handles read the node as gone from here on, its own destructor included.
    liveGenerations_[index] = 0;
    slot.node.reset();
    // Generation 0 marks an empty slot, so the count wraps from UINT32_MAX to 1.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(index);
    --liveNodes_;
  }
  componentsDirty_ = true;
}

void World::compactComponents() {
  size_t kept = 0;
  for (size_t i = 0; i < frameSteps_.size(); ++i) {
    Component* c = frameSteps_[i];
    if (!c) continue;
    // Each component learns its new position as the list closes up: [A, null, B] becomes [A, B],
    // and B's slot goes from 2 to 1. The order of steps is preserved.
    c->frameSlot_ = static_cast<int32_t>(kept);
    frameSteps_[kept] = c;
    frameStepRuns_[kept] = frameStepRuns_[i];
    ++kept;
  }
  frameSteps_.resize(kept);
  frameStepRuns_.resize(kept);
  std::erase(physicsSteps_, nullptr);
  for (size_t i = 0; i < pendingStart_.size();) {
    if (!pendingStart_[i]) {
      pendingStart_.erase(pendingStart_.begin() + static_cast<long>(i));
      pendingStartFrame_.erase(pendingStartFrame_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  componentsDirty_ = false;
}

void World::destroyScene() {
  unloadingScene_ = true;
  // The roots are gathered first because destroyNow() removes entries from roots_.
  std::vector<Node*> doomed;
  for (Node* r : roots_)
    if (!r->persistent_) doomed.push_back(r);
  for (Node* r : doomed)
    if (isAlive(r->id())) destroyNow(*r);
  // Timed requests for surviving nodes, such as persistent ones, stay in the list.
  timedDestroy_.erase(std::remove_if(timedDestroy_.begin(), timedDestroy_.end(),
                                     [this](const TimedDestroy& t) { return !isAlive(t.id); }),
                      timedDestroy_.end());
  while (!pendingDestroy_.empty()) {
    std::vector<NodeId> batch;
    batch.swap(pendingDestroy_);
    for (NodeId id : batch)
      if (Node* n = resolve(id)) destroyNow(*n);
  }
  compactComponents();
  unloadingScene_ = false;
}

void World::markPersistent(Node& node) {
  // destroyScene() looks at the flag on roots only, so a child must leave its parent or it would
  // be destroyed along with it.
  if (node.parent_) node.setParent(nullptr, true);
  node.persistent_ = true;
}

std::vector<Component*>& World::enrolledList(const void* key) {
  for (auto& [k, list] : enrolled_)
    if (k == key) return list;
  return enrolled_.emplace_back(key, std::vector<Component*>{}).second;
}

void World::noteLayoutChange(Node& node) {
  if (node.layoutNoted_ || layoutChanges_.overflow) return;
  // A list no layout pass takes (a world without one) must not grow for ever.
  constexpr size_t kMaxListed = 4096;
  // With 4096 nodes listed, the next new one drops the list and sets overflow instead. Nothing
  // more is noted until takeLayoutChanges() swaps in a fresh record.
  if (layoutChanges_.nodes.size() >= kMaxListed) {
    for (NodeId id : layoutChanges_.nodes)
      if (Node* n = resolve(id)) n->layoutNoted_ = false;
    layoutChanges_.nodes.clear();
    layoutChanges_.overflow = true;
    return;
  }
  node.layoutNoted_ = true;
  layoutChanges_.nodes.push_back(node.id());
}

World::LayoutChanges World::takeLayoutChanges() {
  LayoutChanges taken;
  std::swap(taken, layoutChanges_);
  // Clearing the mark lets the node be listed again; while it is set, noteLayoutChange() ignores
  // the node.
  for (NodeId id : taken.nodes)
    if (Node* n = resolve(id)) n->layoutNoted_ = false;
  return taken;
}

int World::addDestroyListener(std::function<void(NodeId)> listener) {
  destroyListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void World::removeDestroyListener(int id) {
  // A destroyNow() already under way works on its own copy, so a listener removed there still
  // hears about the remaining nodes of that subtree. An unknown id changes nothing.
  std::erase_if(destroyListeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace platform
