// Base of every behaviour attached to a scene node. The world calls the steps below at
// fixed moments of the frame (see docs/architecture.md for the order):
//   onCreate   while the node is created, before the creator's next line
//   onEnable   when the component becomes active and enabled (also right after onCreate)
//   onStart    once, before its first frame step, in the frame after its creation
//   onFrame    every frame while active and enabled
//   onPhysicsStep  every fixed physics step (0.02 s) while active and enabled
//   onTriggerEnter/Stay/Exit  trigger contacts of its node's trigger areas
//   onDisable  when deactivated, and before onDestroy
//   onDestroy  when the destruction of its node takes effect at the end of a frame
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scheduler.h"

#include <functional>
#include <string>

namespace platform {

class Node;
class World;
class Engine;
class Collider;
struct Template;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame(float dt) {}
  virtual void onPhysicsStep(float dt) {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  [[nodiscard]] Node& node() const { return *node_; }
  [[nodiscard]] World& world() const;
  [[nodiscard]] Engine& engine() const;

  // The component's own switch; the node's active flag is separate.
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool created() const { return created_; }

  // --- timed routines and delayed calls, owned by this component's node ---
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();
  [[nodiscard]] bool isRoutineRunning(RoutineHandle handle) const;
  // Calls `fn` after `seconds` of game time; the name allows cancelling by name.
  DelayedCallHandle callLater(std::string name, float seconds, std::function<void()> fn);
  DelayedCallHandle callLater(float seconds, std::function<void()> fn) {
    return callLater(std::string(), seconds, std::move(fn));
  }
  void cancelCall(const std::string& name);
  void cancelAllCalls();
  [[nodiscard]] bool isCallPending(const std::string& name) const;

  // A weak reference to this component, typed as the caller asks.
  template <typename T = Component>
  [[nodiscard]] Ref<T> ref() {
    return Ref<T>(worldPtr(), nodeId(), static_cast<T*>(this));
  }
  template <typename T = Component>
  [[nodiscard]] Ref<T> selfRef(T* self) {
    return Ref<T>(worldPtr(), nodeId(), self);
  }

 private:
  friend class World;
  friend class Node;
  World* worldPtr() const;
  NodeId nodeId() const;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // onEnable ran and onDisable has not yet
  bool startQueued_ = false;
};

}  // namespace platform
