/*
 * Builds the hint button and the ring as interface nodes and hands both to one SearchHint
 * component through refs. The component sits on a full-canvas node that also parents the ring,
 * while the button is a direct child of the canvas.
 */
#include "scenes/search_hint_content.h"

#include "match/search_hint.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

namespace scenes {

void addSearchHint(platform::World& world, platform::Node& canvas) {
  platform::Node& root = ui::fullNode(world, canvas, "SearchHint");
  auto& hint = root.add<game::SearchHint>();
  // Over the cards and under nothing they need: it only marks one.
  platform::UiImage& ring = ui::image(world, root, "HintRing", "home/selected", palette::kGold, {0, 0}, {100, 100});
  // The ring lies over a card, so it must not take the taps meant for that card.
  ring.setRaycastTarget(false);
  // Hidden from the start; the component gets a ref so that it can still reach the inactive node.
  ring.node().setActive(false);
  hint.ring = ring.node().ref();

  // The 200 x 64 button's centre is 130 in from the panel's right edge and 36 below its top, which
  // leaves gaps of 30 and 4.
  const platform::Vec2 at = layout::kCardPanelCentre + platform::Vec2{layout::kCardPanelSize.x * 0.5f - 130,
                                                                     layout::kCardPanelSize.y * 0.5f - 36};
  platform::UiButton& button = ui::button(world, canvas, "HintBtn", "Hint", palette::kMetalDark, at, {200, 64});
  hint.button = button.node().getRef<platform::UiButton>();
  // The caption ref stays unset if the button has no text below it.
  if (auto* words = button.node().getInChildren<platform::UiText>(true)) hint.caption = words->node().getRef<platform::UiText>();
}

}  // namespace scenes
