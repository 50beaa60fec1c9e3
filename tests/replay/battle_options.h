// The options of a headless autoplayed battle on a memory store, as the replay tests record
// and play them.
#pragma once

#include <cstdint>

#include "app/program/options.h"

namespace game::testing {

inline app::Options autoplayBattleOptions(int level, uint64_t seed) {
  app::Options o;
  o.headless = true;
  o.scene = "battle";
  o.level = level;
  o.seed = seed;
  o.autoplay = true;
  o.memoryStore = true;
  o.quiet = true;
  return o;
}

}  // namespace game::testing
