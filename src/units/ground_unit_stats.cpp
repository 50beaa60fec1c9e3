/*
 * Maps a unit kind to its result-line name; a value outside the enum yields "?".
 */
#include "units/ground_unit_stats.h"

namespace game {

const char* groundUnitName(GroundUnitKind kind) {
  switch (kind) {
    case GroundUnitKind::Robot: return "robot";
    case GroundUnitKind::TeslaCoil: return "tesla";
    case GroundUnitKind::LaserTank: return "lasertank";
  }
  return "?";
}

}  // namespace game
