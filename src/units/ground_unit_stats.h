// Counts of what the ground units did in the running match, for the headless session's
// statistics line and the soak: how many of each kind were sent out, how much damage their
// bullets landed on floors, and how many a hero's projectiles destroyed. The game reads none
// of it.
#pragma once

#include "platform/core/statics.h"

#include <array>
#include <cstddef>

namespace game {

enum class GroundUnitKind { Robot, TeslaCoil, LaserTank };
inline constexpr std::size_t kGroundUnitKinds = 3;

// Short lower-case name for result lines ("robot", "tesla", "lasertank").
[[nodiscard]] const char* groundUnitName(GroundUnitKind kind);

struct GroundUnitTally {
  int plays = 0;      // units created
  int shots = 0;      // projectiles fired
  int hits = 0;       // projectiles that hit an opposing floor
  int damage = 0;     // damage of those hits, as the floors take it (whole points)
  int heroKills = 0;  // units whose health a hero projectile took to zero
};

class GroundUnitStats {
 public:
  GroundUnitStats() = delete;

  [[nodiscard]] static GroundUnitTally& of(GroundUnitKind kind) { return tallies_.get()[static_cast<std::size_t>(kind)]; }
  static void reset() { tallies_.reset(); }

 private:
  static inline const platform::StaticValue<std::array<GroundUnitTally, kGroundUnitKinds>> tallies_;
};

}  // namespace game
