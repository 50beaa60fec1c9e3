#include "units/ground_strike_manager.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "units/ground_unit_stand_in.h"

namespace game {

platform::NodeRef GroundStrikeManager::createUnit(const platform::Template& tmpl, bool isEnemy) {
  if (tmpl.empty()) return {};
  platform::NodeRef made = world().instantiate(tmpl, node().position(), platform::Vec3(0, 0, 0));
  platform::Node* unit = made.get();
  if (!unit) return {};
  unit->setTag(isEnemy ? "EnemyObj" : "PlayerObj");
  if (isEnemy)
    if (auto* u = unit->get<game::GroundUnitStandIn>()) u->IsEnemy = true;
  return made;
}

}  // namespace game
