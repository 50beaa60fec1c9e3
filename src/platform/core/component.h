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

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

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

  // The optional steps, as bits: a component whose class keeps the empty base version of
  // a step is never called for it (the world and the physics layer skip it).
  enum Step : uint8_t {
    kFrameStep = 1,
    kPhysicsStep = 2,
    kTriggerEnter = 4,
    kTriggerStay = 8,
    kTriggerExit = 16,
    kAllSteps = 31,
  };
  [[nodiscard]] bool definesStep(Step step) const { return (steps_ & step) != 0; }
  // A component whose frame step has nothing to do for a while (an effect without
  // particles) may pause it: the world then passes over it without touching it until it is
  // resumed, and it keeps its place in the order of frame steps. Only the component itself
  // knows when there is nothing to do, so only it pauses and resumes.
  void pauseFrameStep(bool paused);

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
  int32_t frameSlot_ = -1;  // its place in the world's frame steps, -1 when it has none
  uint8_t steps_ = kAllSteps;  // set by Node::add from the class's overrides
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // onEnable ran and onDisable has not yet
  bool startQueued_ = false;
};

// A key per type, for lookups by type without a cast (Node::get, World::enrolled).
template <typename T>
const void* typeKeyOf() {
  static const char key = 0;
  return &key;
}

// Which steps the class T defines. A step counts as defined unless T is seen to inherit the
// empty one of Component: an override that cannot be seen from here (not public) or an
// overloaded name counts as defined, so a step is never skipped by mistake.
template <typename T, typename Fn>
inline constexpr bool kInheritsEmptyStep = std::is_same_v<Fn, void (Component::*)(float)> ||
                                           std::is_same_v<Fn, void (Component::*)(Collider&)>;
template <typename T>
constexpr uint8_t stepsDefinedBy() {
  uint8_t steps = 0;
  if (!requires { requires kInheritsEmptyStep<T, decltype(&T::onFrame)>; }) steps |= Component::kFrameStep;
  if (!requires { requires kInheritsEmptyStep<T, decltype(&T::onPhysicsStep)>; }) steps |= Component::kPhysicsStep;
  if (!requires { requires kInheritsEmptyStep<T, decltype(&T::onTriggerEnter)>; }) steps |= Component::kTriggerEnter;
  if (!requires { requires kInheritsEmptyStep<T, decltype(&T::onTriggerStay)>; }) steps |= Component::kTriggerStay;
  if (!requires { requires kInheritsEmptyStep<T, decltype(&T::onTriggerExit)>; }) steps |= Component::kTriggerExit;
  return steps;
}

}  // namespace platform
