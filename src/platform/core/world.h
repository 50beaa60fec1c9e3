// The world owns every scene node, runs the component steps in frame order and carries
// out destruction at the end of the frame. Handles (NodeId / Ref) look nodes up here.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scheduler.h"
#include "platform/core/statics.h"
#include "platform/core/template.h"
#include "platform/core/world_context.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

class World {
 public:
  explicit World(Engine* engine = nullptr);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  [[nodiscard]] Engine& engine() const;
  [[nodiscard]] Engine* enginePtr() const { return engine_; }
  [[nodiscard]] bool hasEngine() const { return engine_ != nullptr; }

  // The world whose game code runs on this thread: the innermost Scope's, else the newest
  // world made on this thread and not yet gone. A world is made and destroyed on one thread;
  // it may step on another inside a Scope (the engine opens one for every call into it).
  [[nodiscard]] static World* current();
  class Scope {
   public:
    explicit Scope(World& world);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    World* outer_;
  };
  // The game's per-world state (platform/core/statics.h).
  [[nodiscard]] StaticSlots& statics() { return statics_; }
  [[nodiscard]] WorldHandle handle() const { return handle_; }
  [[nodiscard]] Clock& clock() { return clock_; }
  [[nodiscard]] const Clock& clock() const { return clock_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  // Filled by the engine that runs this world (see world_context.h).
  [[nodiscard]] WorldContext& context() { return context_; }
  [[nodiscard]] const WorldContext& context() const { return context_; }

  // --- creation ---
  // An empty node; its creation steps run at once unless a batch is open.
  Node& createNode(std::string name, Node* parent = nullptr);
  // Builds the template's tree and runs its creation steps. The parent keeps the
  // template's local pose; the overload with a pose places the root in world space.
  NodeRef instantiate(const Template& tmpl, Node* parent = nullptr);
  NodeRef instantiate(const Template& tmpl, Vec3 worldPosition, Vec3 worldEuler, Node* parent = nullptr);
  // While a batch is open (a scene being built), creation steps wait for endBatch, so
  // that every object of the scene exists before any of them runs its onCreate.
  void beginBatch();
  void endBatch();

  // --- destruction ---
  // Takes effect at the end of the current frame, or `delaySeconds` of game time later.
  void destroy(Node& node, float delaySeconds = 0);
  void destroy(const NodeRef& node, float delaySeconds = 0);
  // Destroys every node that is not persistent, at once (scene unload).
  void destroyScene();
  // True while destroyScene runs: a destroy step can tell a scene going away from a node
  // removed in play, and skip what only makes sense in a live scene.
  [[nodiscard]] bool unloadingScene() const { return unloadingScene_; }
  // Marks a root node (re-parented to the root if needed) to survive scene loads.
  void markPersistent(Node& node);
  // Called with every node id whose destruction takes effect, after its onDestroy steps.
  int addDestroyListener(std::function<void(NodeId)> listener);
  void removeDestroyListener(int id);

  // --- lookup ---
  [[nodiscard]] bool isAlive(NodeId id) const;
  [[nodiscard]] Node* resolve(NodeId id) const;
  [[nodiscard]] const std::vector<Node*>& roots() const { return roots_; }
  [[nodiscard]] int nodeCount() const { return liveNodes_; }
  // Active nodes only, as a scene search would.
  [[nodiscard]] Node* find(std::string_view name) const;
  [[nodiscard]] Node* findWithTag(std::string_view tag) const;
  [[nodiscard]] std::vector<Node*> findAllWithTag(std::string_view tag) const;
  template <typename T>
  [[nodiscard]] T* findComponent() const {
    for (Node* root : roots_)
      if (T* c = root->getInChildren<T>()) return c;
    return nullptr;
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (Node* root : roots_) root->collectInChildren(out);
    return out;
  }

  // --- frame phases, called by the engine in this order ---
  // Advances the clock by one frame of `realSeconds` (before the time scale).
  void beginFrame(double realSeconds);
  void runPhysicsSteps(float dt);
  void runStarts();
  void runFrameSteps(float dt);
  void flushDestroyed();

  // --- enrolled components ---
  // Components that a module must find without a search of the tree (the canvases) enrol
  // by type when they are created and withdraw when destroyed; the list keeps enrolment
  // order.
  template <typename T>
  void enroll(T& component) {
    enrolledList(typeKeyOf<T>()).push_back(&component);
  }
  template <typename T>
  void withdraw(T& component) {
    std::erase(enrolledList(typeKeyOf<T>()), static_cast<Component*>(&component));
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> enrolled() const {
    std::vector<T*> out;
    for (const auto& [key, list] : enrolled_)
      if (key == typeKeyOf<T>())
        for (Component* c : list) out.push_back(static_cast<T*>(c));
    return out;
  }

  // --- layout changes ---
  // Where an interface layout may have to run again: a node whose rect, layout container,
  // activity, children or components changed, or that was moved while laid out. One layout
  // pass (the frame's LayoutGate) takes the list and lays out only there. The hierarchy
  // epoch moves when the set or order of canvases may have changed (nodes made active or
  // not, re-parented, re-ordered or destroyed, components added or (dis)abled).
  void noteLayoutChange(Node& node);
  void noteHierarchyChange() { ++hierarchyEpoch_; }
  [[nodiscard]] uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }
  // Stamps for node pose changes, rising over the world's life (see Node::poseVersion).
  uint64_t nextPoseStamp() { return ++poseStamps_; }
  struct LayoutChanges {
    std::vector<NodeId> nodes;
    bool overflow = false;  // too many to list: lay everything out
  };
  // Hands over the changes noted since the last call and starts a new list.
  LayoutChanges takeLayoutChanges();

  // Internal hooks for Node and Component.
  void onComponentAttached(Node& node, Component& component);
  void onActiveChanged(Node& node);
  void onEnabledChanged(Component& component);
  void onRootsChanged(Node& node, Node* oldParent, Node* newParent);
  void setFrameStepRuns(Component& component, bool runs);

 private:
  struct Slot {
    std::unique_ptr<Node> node;
    uint32_t generation = 1;
  };
  struct TimedDestroy {
    NodeId id;
    Ticks due;
  };

  Node& allocate(std::string name);
  void awaken(Node& root);
  void deliverActivation(Node& node);
  void deliverDeactivation(Node& node);
  void createComponent(Component& c);
  void queueStart(Component& c);
  void destroyNow(Node& node);
  void collectSubtree(Node& node, std::vector<Node*>& out);
  void compactComponents();

  // First, so the game's state outlives every node's destroy step.
  StaticSlots statics_;
  Engine* engine_;
  // This thread's worlds, newest first (World::current's fallback).
  World* olderOnThread_ = nullptr;
  World* newerOnThread_ = nullptr;
  WorldContext context_;
  WorldHandle handle_;
  Clock clock_;
  Scheduler scheduler_{clock_};
  std::vector<Slot> slots_;
  // Per slot: the generation of the node living there, 0 while empty; published to
  // handles through `worldLiveness`.
  std::vector<uint32_t> liveGenerations_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Node*> roots_;
  int liveNodes_ = 0;

  // Components with a frame or physics step, in creation order; nulls are compacted away.
  std::vector<Component*> frameSteps_;
  // Per frame step: kStepRuns while not paused (Component::pauseFrameStep), kStepHeld once
  // its node is being destroyed; the step runs only at exactly kStepRuns, so the frame pass
  // looks at neither the component nor its node for a step that will not run.
  static constexpr uint8_t kStepRuns = 1;
  static constexpr uint8_t kStepHeld = 2;
  std::vector<uint8_t> frameStepRuns_;
  void holdFrameSteps(const std::vector<Node*>& nodes);
  std::vector<Component*> physicsSteps_;
  std::vector<std::pair<const void*, std::vector<Component*>>> enrolled_;
  std::vector<Component*>& enrolledList(const void* key);
  std::vector<Component*> pendingStart_;
  std::vector<long> pendingStartFrame_;
  std::vector<NodeId> pendingDestroy_;
  std::vector<TimedDestroy> timedDestroy_;
  std::vector<std::pair<int, std::function<void(NodeId)>>> destroyListeners_;
  std::vector<NodeId> batchRoots_;
  int batchDepth_ = 0;
  int nextListenerId_ = 1;
  bool componentsDirty_ = false;
  bool unloadingScene_ = false;
  uint64_t hierarchyEpoch_ = 1;
  uint64_t poseStamps_ = 0;
  LayoutChanges layoutChanges_;
};

}  // namespace platform
