/*
 * Keeps routines and delayed calls as entries in two lists sorted by id, while separate queues
 * hold just ids and due times. advance() collects the ids whose turn has come, looks each one up
 * again and runs it, so an id whose entry has been stopped, cancelled or dropped is passed over. A
 * routine that suspends again is filed by the kind of its new wait. Finishing, stopping and
 * cancelling mark an entry dead, and erasing waits while a routine or an advance is still running.
 */
#include "platform/core/scheduler.h"

#include "platform/core/clock.h"

#include <algorithm>

namespace platform {

Scheduler::~Scheduler() { clear(); }

// An invalid or finished routine gets the null handle, id 0, which no entry can have because ids
// start at 1. The entry lives on the heap, so ref stays good when the routine starts others during
// resume() and routines_ grows. A routine that ends before its first wait still gets a real id,
// but isRunning() is then false for it.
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
  // A routine may start another from its own body, so the outer state is put back afterwards.
  // stop() and stopAll() also read it to tell whether a routine is running.
  RoutineState* outer = currentRoutineState();
  setCurrentRoutineState(&state);
  auto point = state.resumePoint;
  state.resumePoint = {};
  if (point) point.resume();
  setCurrentRoutineState(outer);
  // A routine that stopped itself while running is already dead here and must not be filed again.
  if (entry.routine.done()) {
    entry.dead = true;
    deadEntries_ = true;
  } else if (!entry.dead) {
    file(entry);
  }
}

void Scheduler::file(const RoutineEntry& entry) {
  switch (entry.state->wait.kind) {
    case RoutineWait::Kind::None: break;  // waits for nothing the scheduler can see
    case RoutineWait::Kind::Seconds: sleeping_.push({entry.state->wait.resumeAt, entry.id}); break;
    case RoutineWait::Kind::Frame:
    case RoutineWait::Kind::Until: polled_.push_back(entry.id); break;
  }
}

bool Scheduler::due(const RoutineEntry& entry) const {
  const RoutineState& s = *entry.state;
  switch (s.wait.kind) {
    case RoutineWait::Kind::None: return false;
    case RoutineWait::Kind::Seconds: return clock_.reached(s.wait.resumeAt);
    case RoutineWait::Kind::Frame: return clock_.frameCount() >= s.wait.resumeFrame;
    // An empty condition counts as met, so such a routine resumes in the next frame.
    case RoutineWait::Kind::Until: return !s.wait.condition || s.wait.condition();
  }
  return false;
}

// A binary search, which works because ids are handed out in rising order and erasing keeps that
// order. With ids 2, 5 and 9, a search for 6 lands on 9, the ids differ and the result is null.
Scheduler::RoutineEntry* Scheduler::findRoutine(uint64_t id) {
  auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                             [](const std::unique_ptr<RoutineEntry>& e, uint64_t key) { return e->id < key; });
  return it != routines_.end() && (*it)->id == id ? it->get() : nullptr;
}

Scheduler::CallEntry* Scheduler::findCall(uint64_t id) {
  auto it = std::lower_bound(calls_.begin(), calls_.end(), id, [](const CallEntry& c, uint64_t key) { return c.id < key; });
  return it != calls_.end() && it->id == id ? &*it : nullptr;
}

void Scheduler::advance() {
  const long frame = clock_.frameCount();
  ++advancing_;
  // What may resume now: every routine waiting for a frame or a condition, and those whose
  // time has come. Taken before any resumes, so a routine never resumes in the frame it
  // suspended in; they resume in start order, as they were started.
  std::vector<uint64_t> candidates;
  candidates.swap(polled_);
  while (!sleeping_.empty() && clock_.reached(sleeping_.top().at)) {
    candidates.push_back(sleeping_.top().id);
    sleeping_.pop();
  }
  // Ids grow with each start, so sorting them merges polled and sleeping routines into start
  // order.
  std::sort(candidates.begin(), candidates.end());
  for (uint64_t id : candidates) {
    RoutineEntry* e = findRoutine(id);
    if (!e || e->dead) continue;
    // A routine started in frame 10 has state frame 10, so an advance in frame 10 files it again;
    // in frame 11 the test 10 >= 11 fails and due() decides.
    if (e->state->frame >= frame || !due(*e)) {
      file(*e);  // suspended in this frame, or its condition is not met yet
      continue;
    }
    resume(*e);
  }

  // Due calls run in the order of their due times, ties in the order they were made; calls
  // made meanwhile wait for the next frame.
  std::vector<uint64_t> order;
  // Collected after the routines have run, so a call one of them has just made can run in this
  // same advance if its time is reached.
  while (!callQueue_.empty() && clock_.reached(callQueue_.top().at)) {
    order.push_back(callQueue_.top().id);
    callQueue_.pop();
  }
  for (uint64_t id : order) {
    CallEntry* c = findCall(id);
    if (!c || c->dead) continue;
    // Marked before it runs, so isPending() is already false inside the call.
    c->dead = true;
    deadEntries_ = true;
    auto fn = std::move(c->fn);  // the call may schedule more calls and move the vector
    fn();
  }
  --advancing_;
  eraseDead();
}

void Scheduler::eraseDead() {
  if (!deadEntries_) return;
  deadEntries_ = false;
  std::erase_if(calls_, [](const CallEntry& c) { return c.dead; });
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Scheduler::stop(RoutineHandle handle) {
  if (RoutineEntry* e = findRoutine(handle.id)) {
    e->dead = true;
    deadEntries_ = true;
  }
  // Erasing destroys the coroutine frame, and a routine may be stopping itself from within that
  // frame. While anything runs, the mark alone has to do and eraseDead() removes the entry later.
  if (!advancing_ && !currentRoutineState())
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Scheduler::stopAll(const void* ownerKey) {
  for (auto& e : routines_)
    if (e->ownerKey == ownerKey) {
      e->dead = true;
      deadEntries_ = true;
    }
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
  const Ticks due = clock_.after(seconds);
  calls_.push_back({id, owner, ownerKey, std::move(name), due, std::move(fn), false});
  callQueue_.push({due, id});
  return {id};
}

// The entry stays in calls_, and so in delayedCallCount(), until dead entries are erased. Its item
// in callQueue_ is left there and skipped when its time comes.
void Scheduler::cancel(DelayedCallHandle handle) {
  if (CallEntry* c = findCall(handle.id)) {
    c->dead = true;
    deadEntries_ = true;
  }
}

void Scheduler::cancel(const void* ownerKey, const std::string& name) {
  for (auto& c : calls_)
    if (c.ownerKey == ownerKey && c.name == name) {
      c.dead = true;
      deadEntries_ = true;
    }
}

void Scheduler::cancelAll(const void* ownerKey) {
  for (auto& c : calls_)
    if (c.ownerKey == ownerKey) {
      c.dead = true;
      deadEntries_ = true;
    }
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
  // coroutine frames can go at once. Their places in the queues are skipped when reached.
  std::erase_if(routines_, [&](const std::unique_ptr<RoutineEntry>& e) { return e->owner == owner; });
  for (auto& c : calls_)
    if (c.owner == owner) {
      c.dead = true;
      deadEntries_ = true;
    }
  if (!advancing_) std::erase_if(calls_, [](const CallEntry& c) { return c.dead; });
}

// nextId_ is not reset, so a handle from before the clear can never match an entry made after it.
void Scheduler::clear() {
  routines_.clear();
  calls_.clear();
  sleeping_ = {};
  polled_.clear();
  callQueue_ = {};
  deadEntries_ = false;
}

size_t Scheduler::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const std::unique_ptr<RoutineEntry>& e) { return !e->dead; }));
}

}  // namespace platform
