// Seeded random numbers. The same seed gives the same sequence on every machine:
// the generator and the range mappings are our own, not the standard library's
// implementation-defined distributions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

class Random {
 public:
  // The generator's whole state: a sequence saved with it goes on from where it stood.
  using State = std::array<uint64_t, 4>;

  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  [[nodiscard]] State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  // An all-zero state would give zeros for ever; it is refused (false, nothing changes).
  bool restore(const State& state);

  uint64_t next();
  // A whole number from min to max, both included. Swapped ends are put in order.
  int range(int min, int max);
  // A float in [min, max].
  float range(float min, float max);
  float unit();  // [0, 1)

  // 32 lowercase hex digits grouped 8-4-4-4-12 (a version-4 GUID).
  std::string guid();

 private:
  uint64_t s_[4] = {};
};

// Wall-clock local time, for the notification schedule.
struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t epochSeconds = 0;
};
LocalTime localTimeNow();

// True in a debug build.
constexpr bool isDebugBuild() {
#ifdef STACKFIRE_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

}  // namespace platform
