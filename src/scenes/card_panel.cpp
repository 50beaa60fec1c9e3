/*
 * Assembles the card board on a canvas: a backdrop panel, a label for the set count, and a
 * CardGenerator that sits on the panel's own node. The turn banner is made elsewhere and passed
 * in; the generator receives references to it, to the label and to the panel's rectangle. The rest
 * of the function copies layout values, colours and pictures into the generator and returns a
 * reference to it.
 */
#include "scenes/card_panel.h"

#include "match/card_generator.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"
#include "scenes/card_template.h"
#include "scenes/palette.h"
#include "scenes/tuning/autoplay.h"
#include "scenes/tuning/match.h"
#include "scenes/ui_parts.h"

namespace scenes {

platform::Ref<game::CardGenerator> addCardPanel(platform::World& world, platform::Node& canvas,
                                                platform::Ref<platform::UiImage> bannerImage,
                                                platform::Ref<platform::UiText> bannerCaption) {
  using namespace tuning::match;
  platform::UiImage& panel =
      ui::image(world, canvas, "CardPanel", "ui/panel", palette::kPanel, layout::kCardPanelCentre, layout::kCardPanelSize);
  // The panel is a backdrop: taps between cards fall through to nothing.
  panel.setRaycastTarget(false);

  // Inside the panel's top edge, clear of the ground line where the units drive.
  platform::UiText& setLabel = ui::text(world, canvas, "CardWave", "Cards 0/0", 44,
                                        layout::kCardPanelCentre + platform::Vec2{0, layout::kCardPanelSize.y * 0.5f - 36},
                                        {400, 64});

  // The generator shares the panel's node, so the rectangle it gets as parentPanel below is that
  // of its own node.
  auto& board = panel.node().add<game::CardGenerator>();
  board.cardTemplate = makeCardTemplate();
  board.parentPanel = panel.node().getRef<platform::UiRect>();
  board.cardSize = kCardSize;
  board.spacing = kCardSpacing;
  board.widthDecreasePercentage = kCardShare;
  board.topOffset = kCardTopOffset;
  board.bottomOffset = kCardBottomOffset;
  board.PlayerCardsColor = palette::kPlayerLight;
  board.EnemyCardColor = palette::kEnemyLight;
  // Indexed by card id with the blank face at 0, so the order of this list must not change.
  board.cardSprites = cardFaceSprites();
  board.SetTurnImg = bannerImage;
  board.TurnName = bannerCaption;
  // The order matters: the player's banner is first, the enemy's second.
  board.Turnimg = {palette::sidePicture("ui/banner-player"), palette::sidePicture("ui/banner-enemy")};
  board.CardWave = setLabel.node().getRef<platform::UiText>();
  board.greedyValues = tuning::autoplay::greedyValues();
  return panel.node().getRef<game::CardGenerator>();
}

}  // namespace scenes
