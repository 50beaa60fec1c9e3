// Runs timed routines and delayed calls against the virtual clock. Every entry has an
// owner node; entries die with it (destroyed node or unloaded scene) and never call back.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/node_id.h"
#include "platform/core/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace platform {

struct RoutineHandle {
  uint64_t id = 0;
  [[nodiscard]] bool isNull() const { return id == 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct DelayedCallHandle {
  uint64_t id = 0;
  [[nodiscard]] bool isNull() const { return id == 0; }
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();

  // Runs the routine at once up to its first wait (as a coroutine start does), then on
  // later frames. `ownerKey` tells apart routines of different components on one node.
  RoutineHandle start(NodeId owner, const void* ownerKey, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const void* ownerKey);
  [[nodiscard]] bool isRunning(RoutineHandle handle) const;

  // Calls `fn` after `seconds` of game time. The name lets the owner cancel by name.
  DelayedCallHandle callLater(NodeId owner, const void* ownerKey, std::string name, float seconds,
                              std::function<void()> fn);
  void cancel(DelayedCallHandle handle);
  void cancel(const void* ownerKey, const std::string& name);
  void cancelAll(const void* ownerKey);
  [[nodiscard]] bool isPending(const void* ownerKey, const std::string& name) const;
  [[nodiscard]] bool isPending(DelayedCallHandle handle) const;

  // Resumes routines whose wait has ended and runs due delayed calls, in start order.
  void advance();
  // Drops everything the node owned, without resuming or calling it.
  void onOwnerDestroyed(NodeId owner);
  void clear();

  [[nodiscard]] size_t routineCount() const;
  [[nodiscard]] size_t delayedCallCount() const { return calls_.size(); }

 private:
  struct RoutineEntry {
    uint64_t id;
    NodeId owner;
    const void* ownerKey;
    Routine routine;
    std::unique_ptr<RoutineState> state;
    bool dead = false;
  };
  struct CallEntry {
    uint64_t id;
    NodeId owner;
    const void* ownerKey;
    std::string name;
    Ticks due;
    std::function<void()> fn;
    bool dead = false;
  };

  // An entry of the time-ordered queues: earliest first, ties in the order they were made.
  struct Due {
    Ticks at;
    uint64_t id;
    bool operator>(const Due& other) const { return at != other.at ? at > other.at : id > other.id; }
  };
  using DueQueue = std::priority_queue<Due, std::vector<Due>, std::greater<>>;

  void resume(RoutineEntry& entry);
  // Puts a routine that has just suspended where advance() will look for it.
  void file(const RoutineEntry& entry);
  bool due(const RoutineEntry& entry) const;
  RoutineEntry* findRoutine(uint64_t id);
  CallEntry* findCall(uint64_t id);
  void eraseDead();

  const Clock& clock_;
  // Both lists are in the order of their ids, which is the order they were made.
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<CallEntry> calls_;
  // A frame looks only at what may be due: routines waiting for a time and delayed calls
  // wait in queues by due time; routines waiting for the next frame or a condition are
  // checked every frame.
  DueQueue sleeping_;
  std::vector<uint64_t> polled_;
  DueQueue callQueue_;
  uint64_t nextId_ = 1;
  int advancing_ = 0;
  bool deadEntries_ = false;
};

}  // namespace platform
