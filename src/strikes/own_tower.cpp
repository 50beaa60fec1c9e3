/*
 * Looks up a side's registered tower to find its weakest floor or to check that a given floor
 * still belongs to it.
 */
#include "strikes/own_tower.h"

#include "platform/core/node.h"
#include "towers/common_details_box.h"
#include "towers/tower_side.h"

#include <algorithm>

namespace game {

namespace {
const TowerSide::FloorList* floorsOf(bool isEnemy) {
  auto* g = TowerSide::of(isEnemy);
  return g ? &g->floors() : nullptr;
}
}  // namespace

platform::NodeRef weakestOwnFloor(bool isEnemy) {
  auto* g = TowerSide::of(isEnemy);
  return g ? g->GetFloorWithMinHealth() : platform::NodeRef{};
}

CommonDetailsBox* standingOwnFloor(bool isEnemy, const platform::NodeRef& floor) {
  platform::Node* n = floor.get();
  const auto* floors = floorsOf(isEnemy);
  if (!n || n->destroying() || !floors) return nullptr;
  auto* box = n->get<CommonDetailsBox>();
  const bool listed = std::any_of(floors->begin(), floors->end(), [box](const auto& f) { return f.get() == box; });
  // A list entry whose floor is gone reads as null and would match a node without a box, so being
  // listed is not enough alone.
  return box && listed ? box : nullptr;
}

}  // namespace game
