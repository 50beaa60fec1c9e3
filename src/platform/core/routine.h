// Timed routines as C++20 coroutines. A routine is a member function of a component that
// returns Routine and suspends with one of:
//   co_await WaitSeconds{1.5f};    game (scaled) seconds
//   co_await WaitFrame{};          until the next frame
//   co_await WaitUntil{[this]{ ... }};  checked once a frame, from the next frame on
//   co_await otherRoutine();       runs another routine to its end first
// Routines are started through Scheduler::start (Component helpers wrap it) and belong to
// their owner's node: when that node is destroyed or its scene unloads, the coroutine
// frame is destroyed without resuming, so it never runs into a dead component.
#pragma once

#include "platform/core/clock.h"

#include "platform/core/coroutine.h"
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    coro::coroutine_handle<> continuation;  // the routine that awaits this one, if any
    RoutineState* state = nullptr;         // scheduler bookkeeping of the top-level routine

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : coro::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
  [[nodiscard]] Handle handle() const { return handle_; }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return done(); }
  coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// How the innermost suspended coroutine of a routine waits.
struct RoutineWait {
  enum class Kind { None, Seconds, Frame, Until } kind = Kind::None;
  Ticks resumeAt = 0;
  long resumeFrame = 0;
  std::function<bool()> condition;
};

struct RoutineState {
  RoutineWait wait;
  coro::coroutine_handle<> resumePoint;  // where to resume: the innermost suspended coroutine
  Ticks now = 0;                        // game time and frame of the current resume
  long frame = 0;
};

// The routine currently being resumed by the scheduler; awaiters record their wait here.
RoutineState* currentRoutineState();
void setCurrentRoutineState(RoutineState* state);

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Records an until-wait for the running routine; WaitUntil's suspension calls it.
void suspendUntil(coro::coroutine_handle<> h, std::function<bool()> condition);

// The condition may capture only `this` and plain values: g++ 12 destroys the temporaries of
// a co_await expression twice, which is harmless only for trivially destructible ones. The
// scheduler keeps its own copy of the condition while the routine waits.
template <typename F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "WaitUntil conditions may capture only `this` and plain values");
  F condition;
  bool await_ready() const noexcept { return false; }  // checked from the next frame on
  void await_suspend(coro::coroutine_handle<> h) const { suspendUntil(h, std::function<bool()>(condition)); }
  void await_resume() const noexcept {}
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

}  // namespace platform
