#include "platform/core/scheduler.h"

#include "platform/core/clock.h"

#include <algorithm>

namespace platform {

Scheduler::~Scheduler() { clear(); }

RoutineHandle Scheduler::start(NodeId owner, const void* ownerKey, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->ownerKey = ownerKey;
  entry->state = std::make_unique<RoutineState>();
  entry->state->resumePoint = routine.handle();
  routine.handle().promise().state = entry->state.get();
  entry->routine = std::move(routine);
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  resume(ref);
  return {ref.id};
}

void Scheduler::resume(RoutineEntry& entry) {
  RoutineState& state = *entry.state;
  state.now = clock_.ticks();
  state.frame = clock_.frameCount();
  state.wait = {};
  RoutineState* outer = currentRoutineState();
  setCurrentRoutineState(&state);
  auto point = state.resumePoint;
  state.resumePoint = {};
  if (point) point.resume();
  setCurrentRoutineState(outer);
  if (entry.routine.done()) entry.dead = true;
}

bool Scheduler::due(const RoutineEntry& entry) const {
  const RoutineState& s = *entry.state;
  switch (s.wait.kind) {
    case RoutineWait::Kind::None: return false;
    case RoutineWait::Kind::Seconds: return clock_.reached(s.wait.resumeAt);
    case RoutineWait::Kind::Frame: return clock_.frameCount() >= s.wait.resumeFrame;
    case RoutineWait::Kind::Until: return !s.wait.condition || s.wait.condition();
  }
  return false;
}

void Scheduler::advance() {
  const long frame = clock_.frameCount();
  ++advancing_;
  // A routine never resumes in the frame it suspended in, so only entries that existed
  // before this pass are looked at; routines started meanwhile already ran their first part.
  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead || e.state->frame >= frame) continue;
    if (due(e)) resume(e);
  }

  // Due calls run in the order of their due times, ties in the order they were made.
  std::vector<std::pair<Ticks, uint64_t>> order;
  for (const CallEntry& c : calls_)
    if (!c.dead && clock_.reached(c.due)) order.emplace_back(c.due, c.id);
  std::sort(order.begin(), order.end());
  for (const auto& [dueAt, id] : order) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [id = id](const CallEntry& c) { return c.id == id; });
    if (it == calls_.end() || it->dead) continue;
    it->dead = true;
    auto fn = std::move(it->fn);  // the call may schedule more calls and move the vector
    fn();
  }
  --advancing_;

  std::erase_if(calls_, [](const CallEntry& c) { return c.dead; });
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Scheduler::stop(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e->id == handle.id) e->dead = true;
  if (!advancing_ && !currentRoutineState())
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Scheduler::stopAll(const void* ownerKey) {
  for (auto& e : routines_)
    if (e->ownerKey == ownerKey) e->dead = true;
  if (!advancing_ && !currentRoutineState())
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

bool Scheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const std::unique_ptr<RoutineEntry>& e) { return e->id == handle.id && !e->dead; });
}

DelayedCallHandle Scheduler::callLater(NodeId owner, const void* ownerKey, std::string name, float seconds,
                                       std::function<void()> fn) {
  const uint64_t id = nextId_++;
  calls_.push_back({id, owner, ownerKey, std::move(name), clock_.after(seconds), std::move(fn), false});
  return {id};
}

void Scheduler::cancel(DelayedCallHandle handle) {
  for (auto& c : calls_)
    if (c.id == handle.id) c.dead = true;
}

void Scheduler::cancel(const void* ownerKey, const std::string& name) {
  for (auto& c : calls_)
    if (c.ownerKey == ownerKey && c.name == name) c.dead = true;
}

void Scheduler::cancelAll(const void* ownerKey) {
  for (auto& c : calls_)
    if (c.ownerKey == ownerKey) c.dead = true;
}

bool Scheduler::isPending(const void* ownerKey, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const CallEntry& c) { return !c.dead && c.ownerKey == ownerKey && c.name == name; });
}

bool Scheduler::isPending(DelayedCallHandle handle) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const CallEntry& c) { return !c.dead && c.id == handle.id; });
}

void Scheduler::onOwnerDestroyed(NodeId owner) {
  // Destruction happens at the end of a frame, never while one of these runs, so the
  // coroutine frames can go at once.
  std::erase_if(routines_, [&](const std::unique_ptr<RoutineEntry>& e) { return e->owner == owner; });
  for (auto& c : calls_)
    if (c.owner == owner) c.dead = true;
  if (!advancing_) std::erase_if(calls_, [](const CallEntry& c) { return c.dead; });
}

void Scheduler::clear() {
  routines_.clear();
  calls_.clear();
}

size_t Scheduler::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const std::unique_ptr<RoutineEntry>& e) { return !e->dead; }));
}

}  // namespace platform
