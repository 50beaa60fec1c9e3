#include "scenes/battle_scene.h"

#include "match/match_seats.h"

#include "scenes/tuning/match.h"

#include "match/game_level.h"
#include "match/match_referee.h"
#include "match/match_stats_sampler.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "scenes/card_panel.h"
#include "scenes/feedback_content.h"
#include "scenes/first_match_hints_content.h"
#include "scenes/search_hint_content.h"
#include "scenes/notification_content.h"
#include "scenes/match_canvas.h"
#include "scenes/palette.h"
#include "scenes/screen_edges.h"
#include "scenes/landscape_battle.h"
#include "scenes/tower_content.h"
#include "towers/tower_camera_framing.h"
#include "platform/draw/camera.h"
#include "platform/ui/ui_rect.h"
#include "scenes/battle_layout.h"

namespace scenes {

void buildBattleScene(platform::World& world) {
  palette::useStoredSides();
  ensurePersistentFeedback(world);
  addNotifications(world);
  platform::Node& cameraRig = addBattleFeedback(world);

  platform::Node& canvas = world.createNode("BattleCanvas");
  canvas.add<platform::Canvas>();
  turnWithTheWindow(canvas);

  const TowerContent towers = addTowers(world, canvas);
  const MatchHud hud = addMatchHud(world, canvas);
  const auto board = addCardPanel(world, canvas, hud.bannerImage, hud.bannerCaption);
  addSearchHint(world, canvas);
  addMatchScreens(world, canvas, hud);
  if (platform::Node* dial = canvas.findChild("ArrowDial"))
    addFirstMatchHints(world, canvas, dial->ref(), canvas.findChild("PauseMenu"));
  pinToEdge(canvas, ScreenEdge::TopLeft, {"LevelSet"});
  pinToEdge(canvas, ScreenEdge::TopRight, {"PauseBtn"});
  pinToEdge(canvas, ScreenEdge::Top, {"CombinedHealthBar", "TurnBanner", "TimerText"});
  pinToEdge(canvas, ScreenEdge::Bottom,
            {"CardPanel", "CardWave", "HintBtn"});
  // Turned sideways, the board stands at the right edge below the HUD and the towers get
  // the whole height beside it.
  besideInLandscape(canvas, layout::kCardPanelCentre, layout::kLandscapeCardPanelCentre,
                    {"CardPanel", "CardWave", "HintBtn"});
  // The spinning arrow goes over the board, which is shielded while it spins.
  besideInLandscape(canvas, layout::kDialCentre, layout::kLandscapeDialCentre, {"ArrowDial/DialFace", "ArrowDial/Arrow"});
  arrangeBattleHudInLandscape(canvas);

  auto& framing = cameraRig.add<game::TowerCameraFraming>();
  if (platform::Node* cam = cameraRig.findChild("Main Camera")) {
    framing.camera = cam->getRef<platform::Camera>();
    // The right side's screen sees the match from its seat: its own tower on the left.
    if (auto* camera = cam->get<platform::Camera>()) camera->mirrored = game::MatchSeats::mirrored();
  }
  framing.cameraOffset = layout::kCameraPosition;
  // The parts of the screen that have a side turn round with the world: the health bar's
  // halves and the dial's. Only their drawing turns; what they show is the match's.
  if (game::MatchSeats::mirrored())
    for (const char* name : {"CombinedHealthBar", "ArrowDial"})
      if (platform::Node* part = canvas.findChild(name)) {
        platform::Vec3 scale = part->localScale();
        scale.x = -scale.x;
        part->setLocalScale(scale);
      }
  for (const char* name : {"LevelSet", "PauseBtn", "CombinedHealthBar", "CombinedHealthBar/PlayerTotalHealth",
                           "CombinedHealthBar/EnemyTotalHealth", "TurnBanner", "TimerText"})
    if (platform::Node* hud = canvas.findChild(name)) framing.hudEdges.push_back(hud->getRef<platform::UiRect>());
  if (platform::Node* panel = canvas.findChild("CardPanel")) framing.boardEdge = panel->getRef<platform::UiRect>();
  if (platform::Node* strip = canvas.findChild("Hints/HintStrip")) framing.hintEdge = strip->getRef<platform::UiRect>();
  framing.halfWidth = layout::kFramedHalfWidth;
  framing.groundDepth = layout::kFramedGroundDepth;
  framing.minTop = layout::kFramedMinTop;
  framing.heroRoom = layout::kFramedHeroRoom;
  framing.floorHeight = layout::kFloorHeight;

  auto& level = world.createNode("GameLevel").add<game::GameLevel>();
  level.towerGenerator = towers.player;
  level.enemyTowerGenerator = towers.enemy;
  level.cardGenerator = board;
  level.loopFromLevel = tuning::match::kLoopFromLevel;
  level.node().add<game::MatchStatsSampler>();
  level.node().add<game::MatchReferee>();
}

}  // namespace scenes
