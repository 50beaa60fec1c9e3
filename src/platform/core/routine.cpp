/*
 * Ties each wait to the routine being resumed on this thread. An awaiter writes its wait and
 * coroutine handle into the current RoutineState, so that pointer must be set before a coroutine
 * runs. With no state the awaiter only prints a message and the coroutine stays suspended.
 */
#include "platform/core/routine.h"

#include <cstdio>

namespace platform {

namespace {
thread_local RoutineState* gCurrent = nullptr;  // per thread: each engine resumes its own
}

RoutineState* currentRoutineState() { return gCurrent; }
void setCurrentRoutineState(RoutineState* state) { gCurrent = state; }

void Routine::promise_type::unhandled_exception() {
  // Routines are game steps; an exception must not take the frame loop down with it.
  std::fputs("stackfire: a routine ended with an exception\n", stderr);
}

// Returning handle_ passes control straight into the awaited routine, whose own waits then
// overwrite the resume point in the shared state. When it ends, FinalAwaiter returns continuation,
// which resumes the awaiting routine.
coro::coroutine_handle<> Routine::await_suspend(coro::coroutine_handle<> awaiting) noexcept {
  handle_.promise().continuation = awaiting;
  handle_.promise().state = currentRoutineState();
  return handle_;
}

namespace {
RoutineState* stateFor(const char* what) {
  RoutineState* s = currentRoutineState();
  if (!s) std::fprintf(stderr, "stackfire: %s awaited outside a running routine; it will never resume\n", what);
  return s;
}
}  // namespace

void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const {
  if (RoutineState* s = stateFor("WaitSeconds")) {
    s->wait = {RoutineWait::Kind::Seconds, s->now + Clock::toTicks(seconds), 0, {}};
    s->resumePoint = h;
  }
}

void WaitFrame::await_suspend(coro::coroutine_handle<> h) const {
  if (RoutineState* s = stateFor("WaitFrame")) {
    s->wait = {RoutineWait::Kind::Frame, 0, s->frame + 1, {}};
    s->resumePoint = h;
  }
}

void suspendUntil(coro::coroutine_handle<> h, std::function<bool()> condition) {
  if (RoutineState* s = stateFor("WaitUntil")) {
    s->wait = {RoutineWait::Kind::Until, 0, 0, std::move(condition)};
    s->resumePoint = h;
  }
}

}  // namespace platform
