#include "platform/core/statics.h"

#include "platform/core/world.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> nextKey{0};
}  // namespace

int newStaticKey() { return nextKey.fetch_add(1, std::memory_order_relaxed); }

StaticSlots& currentStatics() {
  if (World* world = World::current()) return world->statics();
  // Code with no world (a thread between matches) gets values of its own, never another
  // thread's.
  thread_local StaticSlots spare;
  return spare;
}

void StaticSlots::resetScene() {
  for (auto& slot : slots_)
    if (slot && slot->life == StaticLife::Scene) slot->reset();
}

}  // namespace platform
