/*
 * Tells which floor of a side's own tower is weakest and whether a given floor still stands, by
 * asking that side's generator through its Instance; a missing generator gives an empty or null
 * result.
 */
#include "strikes/own_tower.h"

#include "platform/core/node.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <algorithm>

namespace game {

namespace {
const std::vector<platform::Ref<CommonDetailsBox>>* floorsOf(bool isEnemy) {
  if (isEnemy) {
    auto* g = EnemyTowerGenerator::Instance.get();
    return g ? &g->EnemyFloor : nullptr;
  }
  auto* g = TowerGenerator::Instance.get();
  return g ? &g->OwnFloor : nullptr;
}
}  // namespace

platform::NodeRef weakestOwnFloor(bool isEnemy) {
  if (isEnemy) {
    auto* g = EnemyTowerGenerator::Instance.get();
    return g ? g->GetFloorWithMinHealth() : platform::NodeRef{};
  }
  auto* g = TowerGenerator::Instance.get();
  return g ? g->GetFloorWithMinHealth() : platform::NodeRef{};
}

CommonDetailsBox* standingOwnFloor(bool isEnemy, const platform::NodeRef& floor) {
  platform::Node* n = floor.get();
  const auto* floors = floorsOf(isEnemy);
  // A node already marked for destruction can still resolve, so it is turned away here.
  if (!n || n->destroying() || !floors) return nullptr;
  auto* box = n->get<CommonDetailsBox>();
  const bool listed = std::any_of(floors->begin(), floors->end(), [box](const auto& f) { return f.get() == box; });
  // The test of box is needed too: a null box would equal an expired reference in the list.
  return box && listed ? box : nullptr;
}

}  // namespace game
