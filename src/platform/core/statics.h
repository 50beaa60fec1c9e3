// One registry for the static state of the code above the engine: registered instances,
// flags, static events and counters. Each static registers its reset once, where it is
// declared, so no list of them is kept by hand. A scene load resets those that belong to
// a scene (the engine calls resetScene between the old scene's destruction and the new
// one's build); a test reset runs every reset (resetAll).
#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <functional>

namespace platform {

enum class StaticLife {
  Scene,    // cleared at every scene load: instances of scene objects
  Process,  // cleared only by resetAll: persistent objects, session flags, events, counters
};

class StaticRegistry {
 public:
  StaticRegistry() = delete;
  // Returns a number, so that a static can register from an initialiser.
  static int add(StaticLife life, std::function<void()> reset);
  static void resetScene();
  static void resetAll();
};

// A registered `Instance` field: a Ref that the registry clears.
template <typename T, StaticLife Life = StaticLife::Scene>
class StaticRef : public Ref<T> {
 public:
  StaticRef() {
    StaticRegistry::add(Life, [this] { this->reset(); });
  }
  // A copy (`auto held = X::Instance;`) is a plain reference: only the static registers.
  StaticRef(const StaticRef& other) : Ref<T>(other) {}
  StaticRef& operator=(const StaticRef& other) {
    Ref<T>::operator=(other);
    return *this;
  }
  StaticRef& operator=(const Ref<T>& other) {
    Ref<T>::operator=(other);
    return *this;
  }
};

// A registered static event: a test reset ends every subscription.
template <typename... Args>
class StaticEvent : public Event<Args...> {
 public:
  StaticEvent() {
    StaticRegistry::add(StaticLife::Process, [this] { this->clear(); });
  }
};

}  // namespace platform
