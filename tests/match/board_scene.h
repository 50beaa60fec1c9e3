// A small battle without towers: a canvas with the card panel and its board (the real card
// template), the turn timer, the match referee and a UIManager with bare result screens. With no tower
// generator in the scene, both towers count as standing.
#pragma once

#include "game_fixture.h"
#include "match/card_generator.h"
#include "match/match_referee.h"
#include "match/turn_manager.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/card_template.h"

#include <string>
#include <vector>

namespace game::testing {

struct BoardScene {
  platform::Ref<CardGenerator> board;
  platform::Ref<TurnManager> turns;
  platform::Ref<UIManager> ui;
  platform::Ref<MatchReferee> referee;
  platform::Ref<platform::UiText> timer;
  platform::Ref<platform::UiText> setLabel;
};

// `panelSize` is the card panel's rectangle; the board keeps its default layout values, so a
// test may change them before it asks for a set.
inline BoardScene buildBoardScene(platform::World& world, platform::Vec2 panelSize = {2000, 2000}) {
  BoardScene out;
  platform::Node& canvas = world.createNode("Canvas");
  canvas.add<platform::Canvas>();
  platform::Node& panel = world.createNode("Panel", &canvas);
  panel.add<platform::UiRect>().setSizeDelta(panelSize);
  auto& board = panel.add<CardGenerator>();
  board.cardTemplate = scenes::makeCardTemplate();
  board.parentPanel = panel.getRef<platform::UiRect>();
  board.cardSprites = scenes::cardFaceSprites();
  board.PlayerCardsColor = {0, 0, 1, 1};
  board.EnemyCardColor = {1, 0, 0, 1};

  platform::Node& label = world.createNode("CardWave", &canvas);
  label.add<platform::UiRect>();
  label.add<platform::UiText>();
  board.CardWave = label.getRef<platform::UiText>();

  platform::Node& timer = world.createNode("Timer", &canvas);
  timer.add<platform::UiRect>();
  timer.add<platform::UiText>();
  auto& turns = timer.add<TurnManager>();
  turns.timerText = timer.getRef<platform::UiText>();

  platform::Node& uiNode = world.createNode("UI", &canvas);
  auto& ui = uiNode.add<UIManager>();
  for (auto* screen : {"Win", "Loss", "Pause", "Unlock"}) {
    platform::Node& n = world.createNode(screen, &canvas);
    n.setActive(false);
    if (std::string(screen) == "Win") ui.WinCanvas = n.ref();
    if (std::string(screen) == "Loss") ui.LossCanvas = n.ref();
    if (std::string(screen) == "Pause") ui.PauseMenuObj = n.ref();
    if (std::string(screen) == "Unlock") ui.UnlockCard = n.ref();
  }

  out.board = panel.getRef<CardGenerator>();
  out.turns = timer.getRef<TurnManager>();
  out.ui = uiNode.getRef<UIManager>();
  out.referee = uiNode.add<MatchReferee>().ref<MatchReferee>();
  out.timer = timer.getRef<platform::UiText>();
  out.setLabel = label.getRef<platform::UiText>();
  return out;
}

// Card objects of the current set that are still alive, in creation order.
inline std::vector<platform::Node*> liveCards(CardGenerator& board) {
  std::vector<platform::Node*> out;
  for (auto& c : board.cardObjects)
    if (auto* n = c.get(); n && !n->destroying()) out.push_back(n);
  return out;
}

}  // namespace game::testing
