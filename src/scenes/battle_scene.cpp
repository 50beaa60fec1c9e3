#include "scenes/battle_scene.h"

#include "scenes/tuning/match.h"

#include "match/game_level.h"
#include "match/match_stats_sampler.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "scenes/card_panel.h"
#include "scenes/feedback_content.h"
#include "scenes/first_match_hints_content.h"
#include "scenes/notification_content.h"
#include "scenes/match_canvas.h"
#include "scenes/palette.h"
#include "scenes/tower_content.h"

namespace scenes {

void buildBattleScene(platform::World& world) {
  palette::useStoredSides();
  ensurePersistentFeedback(world);
  addNotifications(world);
  addBattleFeedback(world);

  platform::Node& canvas = world.createNode("BattleCanvas");
  canvas.add<platform::Canvas>();

  const TowerContent towers = addTowers(world, canvas);
  const MatchHud hud = addMatchHud(world, canvas);
  const auto board = addCardPanel(world, canvas, hud.bannerImage, hud.bannerCaption);
  addMatchScreens(world, canvas, hud);
  if (platform::Node* dial = canvas.findChild("ArrowDial"))
    addFirstMatchHints(world, canvas, dial->ref(), canvas.findChild("PauseMenu"));

  auto& level = world.createNode("GameLevel").add<game::GameLevel>();
  level.towerGenerator = towers.player;
  level.enemyTowerGenerator = towers.enemy;
  level.cardGenerator = board;
  level.loopFromLevel = tuning::match::kLoopFromLevel;
  level.node().add<game::MatchStatsSampler>();
}

}  // namespace scenes
