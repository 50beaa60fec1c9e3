/*
 * Passes a component's requests on to the world and scheduler that it reaches through its node.
 * Routines and delayed calls are registered under both the node's id and the component's address,
 * and that address is what the by-name and stop-all forms select by. world() and engine()
 * dereference node_ unchecked, so everything built on them needs an attached node, while
 * setEnabled, pauseFrameStep, worldPtr and nodeId also accept a component without one.
 */
#include "platform/core/component.h"

#include "platform/core/node.h"
#include "platform/core/world.h"

namespace platform {

World& Component::world() const { return node_->world(); }
Engine& Component::engine() const { return node_->world().engine(); }
World* Component::worldPtr() const { return node_ ? &node_->world() : nullptr; }
NodeId Component::nodeId() const { return node_ ? node_->id() : NodeId{}; }

void Component::pauseFrameStep(bool paused) {
  if (node_) node_->world().setFrameStepRuns(*this, !paused);
}

// An unchanged value returns early, so the world hears only of real switches. Without a node, just
// the flag is stored.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) node_->world().onEnabledChanged(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return world().scheduler().start(nodeId(), this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle handle) { world().scheduler().stop(handle); }
void Component::stopAllRoutines() { world().scheduler().stopAll(this); }
bool Component::isRoutineRunning(RoutineHandle handle) const { return world().scheduler().isRunning(handle); }

DelayedCallHandle Component::callLater(std::string name, float seconds, std::function<void()> fn) {
  return world().scheduler().callLater(nodeId(), this, std::move(name), seconds, std::move(fn));
}
void Component::cancelCall(const std::string& name) { world().scheduler().cancel(this, name); }
void Component::cancelAllCalls() { world().scheduler().cancelAll(this); }
bool Component::isCallPending(const std::string& name) const { return world().scheduler().isPending(this, name); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ && node_->activeInHierarchy() && !node_->destroying();
}

}  // namespace platform
