// The sound manager and the vibration controller are one persistent object each, and every
// scene that lacks one creates it: the first copy registers and survives scene loads, a
// later copy removes itself at once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/statics.h"
#include "platform/core/world.h"

namespace game {

// Returns whether `self` is now the registered instance.
template <typename T>
bool claimPersistentInstance(T& self, const platform::StaticRef<T, platform::StaticLife::Engine>& instance) {
  if (instance.get() != nullptr) {
    self.world().destroy(self.node());
    return false;
  }
  instance = self.template ref<T>();
  self.world().markPersistent(self.node());
  return true;
}

}  // namespace game
