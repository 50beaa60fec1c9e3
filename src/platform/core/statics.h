// The game's "static" state — registered instances, flags, counters and static events —
// belongs to the world that runs the match, not to the process. A declaration such as
//
//   static inline const platform::StaticRef<TowerGenerator> Instance;
//
// is only a key: a number handed out once, at static initialisation. Every use
// (`TowerGenerator::Instance.get()`, `Instance = self`) goes to the slot of that key in the
// world current on the calling thread (World::current(): the world whose engine is
// stepping, loading a scene or delivering input, else the newest world made on this
// thread). So two engines on two threads each see their own instances, and a fresh engine
// starts from fresh state without any reset by hand.
//
// A scene load resets the slots that belong to a scene (StaticLife::Scene); the others live
// as long as their world (StaticLife::Engine).
#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

enum class StaticLife {
  Scene,   // cleared at every scene load: instances of scene objects, per-match flags
  Engine,  // kept for the engine's whole life: persistent objects, session flags, events
};

// One world's values of every key used in it, made on first use.
class StaticSlots {
 public:
  StaticSlots() = default;
  StaticSlots(const StaticSlots&) = delete;
  StaticSlots& operator=(const StaticSlots&) = delete;

  // The value of `key`, made from `initial` (or value-initialised) on first use.
  template <typename T>
  T& at(int key, StaticLife life, const T* initial) {
    if (static_cast<size_t>(key) < slots_.size())
      if (Slot* slot = slots_[static_cast<size_t>(key)].get()) return static_cast<Holder<T>*>(slot)->value;
    return make<T>(key, life, initial);
  }
  // Back to their first values: the slots of StaticLife::Scene.
  void resetScene();

 private:
  struct Slot {
    explicit Slot(StaticLife l) : life(l) {}
    virtual ~Slot() = default;
    virtual void reset() = 0;
    StaticLife life;
  };
  template <typename T>
  struct Holder final : Slot {
    Holder(StaticLife l, const T* init) : Slot(l), value(first(init)), initial(init) {}
    void reset() override { value = first(initial); }
    static T first(const T* init) {
      if constexpr (std::is_copy_constructible_v<T>)
        if (init) return T(*init);
      return T();  // events have no first value to copy
    }
    T value;
    const T* initial;
  };
  template <typename T>
  T& make(int key, StaticLife life, const T* initial) {
    if (static_cast<size_t>(key) >= slots_.size()) slots_.resize(static_cast<size_t>(key) + 1);
    auto holder = std::make_unique<Holder<T>>(life, initial);
    T& value = holder->value;
    slots_[static_cast<size_t>(key)] = std::move(holder);
    return value;
  }
  std::vector<std::unique_ptr<Slot>> slots_;
};

// A new key, unique in the process (thread-safe: modules loaded later add theirs).
int newStaticKey();

// The slots of the world current on this thread; with no world, a spare set of this
// thread's own (code that runs between matches reads empty instances there).
StaticSlots& currentStatics();

// A registered `Instance` field: reads and writes the current world's Ref<T>.
template <typename T, StaticLife Life = StaticLife::Scene>
class StaticRef {
 public:
  StaticRef() : key_(newStaticKey()) {}
  // A key is not copied: `Ref<T> held = X::Instance;` takes the current reference.
  StaticRef(const StaticRef&) = delete;
  StaticRef& operator=(const StaticRef&) = delete;

  [[nodiscard]] Ref<T>& ref() const { return currentStatics().at<Ref<T>>(key_, Life, nullptr); }
  operator Ref<T>() const { return ref(); }
  template <typename U>
    requires std::is_convertible_v<T*, U*>
  operator Ref<U>() const {
    return Ref<U>(ref());
  }

  [[nodiscard]] T* get() const { return ref().get(); }
  [[nodiscard]] bool alive() const { return ref().alive(); }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return ref().operator->(); }
  T& operator*() const { return *ref(); }
  [[nodiscard]] NodeId id() const { return ref().id(); }
  [[nodiscard]] T* raw() const { return ref().raw(); }

  void reset() const { ref().reset(); }
  const StaticRef& operator=(const Ref<T>& value) const {
    ref() = value;
    return *this;
  }
  const StaticRef& operator=(std::nullptr_t) const {
    ref().reset();
    return *this;
  }

  friend bool operator==(const StaticRef& a, const Ref<T>& b) { return a.ref() == b; }
  friend bool operator==(const StaticRef& a, std::nullptr_t) { return !a.alive(); }

 private:
  const int key_;
};

// A registered static event: the current world's Event<Args...>.
template <typename... Args>
class StaticEvent {
 public:
  using Handler = typename Event<Args...>::Handler;
  StaticEvent() : key_(newStaticKey()) {}
  StaticEvent(const StaticEvent&) = delete;
  StaticEvent& operator=(const StaticEvent&) = delete;

  [[nodiscard]] Event<Args...>& event() const {
    return currentStatics().at<Event<Args...>>(key_, StaticLife::Engine, nullptr);
  }
  Connection subscribe(Handler handler) const { return event().subscribe(std::move(handler)); }
  void raise(Args... args) const { event().raise(std::forward<Args>(args)...); }
  void clear() const { event().clear(); }
  [[nodiscard]] int subscriberCount() const { return event().subscriberCount(); }

 private:
  const int key_;
};

// A registered flag, counter or record: the current world's T, starting from `initial`.
// Reads convert to T; `X::Flag = v` writes; `X::Record.get()` reaches the value's members.
template <typename T>
inline constexpr bool isOptional = false;
template <typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <typename T, StaticLife Life = StaticLife::Engine>
class StaticValue {
  static constexpr bool kIsOptional = isOptional<T>;

 public:
  StaticValue() : key_(newStaticKey()) {}
  explicit StaticValue(T initial) : key_(newStaticKey()), initial_(std::move(initial)) {}
  StaticValue(const StaticValue&) = delete;
  StaticValue& operator=(const StaticValue&) = delete;

  [[nodiscard]] T& get() const { return currentStatics().at<T>(key_, Life, &initial_); }
  operator const T&() const { return get(); }
  const StaticValue& operator=(T value) const {
    get() = std::move(value);
    return *this;
  }
  // Back to the first value.
  void reset() const { get() = initial_; }

  // A record kept as a std::optional reads as one: `if (X::Last)`, `X::Last->field`.
  explicit operator bool() const
    requires kIsOptional
  {
    return get().has_value();
  }
  [[nodiscard]] bool has_value() const
    requires kIsOptional
  {
    return get().has_value();
  }
  auto* operator->() const
    requires kIsOptional
  {
    return get().operator->();
  }
  auto& operator*() const
    requires kIsOptional
  {
    return *get();
  }

 private:
  const int key_;
  const T initial_{};
};

}  // namespace platform
