#include "units/hero_figure_footing.h"

#include "platform/core/node.h"
#include "towers/tower_links.h"
#include "towers/tower_side.h"
#include "units/hero_common_details.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float scaleY(const platform::Node& node) { return glm::length(platform::Vec3(node.worldMatrix()[1])); }

// The top floor of the tower whose hero stands on `heroNode`, or null.
const platform::Node* topFloorUnder(const platform::Node& heroNode) {
  const auto* details = heroNode.get<HeroCommonDetails>();
  if (!details) return nullptr;
  const TowerHero* hero = details;
  for (bool enemy : {false, true}) {
    const TowerSide* tower = TowerSide::of(enemy);
    if (tower && tower->herocommondetails.get() == hero) return tower->lastFloor.get();
  }
  return nullptr;
}

}  // namespace

void HeroFigureFooting::onStart() { restingLocalY_ = node().localPosition().y; }

void HeroFigureFooting::onFrame(float dt) {
  const platform::Node* hero = node().parent();
  if (!hero) return;
  const float heroScale = scaleY(*hero);
  if (heroScale <= 1e-4f) return;  // still growing in from nothing
  float wantedLift = 0;
  if (const platform::Node* floor = topFloorUnder(*hero); floor && !floor->destroying()) {
    const float feet = platform::Vec3(hero->worldMatrix() * platform::Vec4(0, restingLocalY_, 0, 1)).y;
    wantedLift = std::max(0.0f, floor->position().y + floorTopAbove - feet);
  }
  // Eased, so that the figure rides up with a floor growing in rather than jumping.
  lift_ += (wantedLift - lift_) * (1 - std::exp(-liftRate * std::max(dt, 0.0f)));
  if (std::abs(wantedLift - lift_) < 1e-4f) lift_ = wantedLift;
  platform::Vec3 local = node().localPosition();
  const float y = restingLocalY_ + lift_ / heroScale;
  if (local.y == y) return;
  local.y = y;
  node().setLocalPosition(local);
}

}  // namespace game
