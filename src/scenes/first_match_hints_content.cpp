/*
 * Builds the hint panels under one root and hands references to them to a FirstMatchHints
 * component, which is left to decide when each one shows. Every panel starts inactive, and its
 * images and text ignore raycasts, so a hint lying over the board does not take the taps meant for
 * it.
 */
#include "scenes/first_match_hints_content.h"

#include "match/first_match_hints.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

#include <array>
#include <string>

namespace scenes {

namespace {
// A hint: a line of text on a panel, nothing in it takes a tap.
platform::Node& hintLine(platform::World& world, platform::Node& parent, const std::string& name, const char* words,
                         platform::Vec2 at, float width, float fontSize) {
  platform::UiImage& panel = ui::image(world, parent, name, "ui/panel", palette::kPanel, at, {width, 92});
  panel.setRaycastTarget(false);
  platform::UiText& text = ui::text(world, panel.node(), "Words", words, fontSize, {0, 0}, {width - 30, 80});
  text.setColor(palette::kGold);
  text.setBold(true);
  text.setRaycastTarget(false);
  panel.node().setActive(false);
  return panel.node();
}
}  // namespace

void addFirstMatchHints(platform::World& world, platform::Node& canvas, platform::NodeRef dial, platform::Node* menu) {
  platform::Node& root = ui::fullNode(world, canvas, "FirstMatchHints");
  // The index only has meaning among the canvas's own children, so with no menu, or one under
  // another parent, the root stays where it was created.
  if (menu && menu->parent() == &canvas) root.setSiblingIndex(menu->siblingIndex());
  auto& hints = root.add<game::FirstMatchHints>();
  hints.arrowDial = dial;
  hints.arrowHint = hintLine(world, root, "ArrowHint", "Deciding who starts\u2026", {0, 360}, 520, 30).ref();

  // Just above the board, each with a pointer down at it.
  const float boardTop = layout::kCardPanelCentre.y + layout::kCardPanelSize.y * 0.5f;
  // The 92 high panel ends 110 - 46 = 64 above the board. The pointer's centre is 80 below the
  // panel's, 30 above the board; turned upright, its 90 length runs from 75 above the edge to 15
  // below it, so the tip overlaps the cards.
  const platform::Vec2 at{0, boardTop + 110};
  const std::array<const char*, 3> lines{
      "A card fires your box with its number, or adds it as a floor",
      "Both sides take their cards from this same board",
      "A darkened card is covered by the row below it",
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    platform::Node& hint = hintLine(world, root, "BoardHint" + std::to_string(i + 1), lines[i], at, 1040, 26);
    platform::UiImage& pointer = ui::image(world, hint, "Pointer", "ui/arrow", palette::kGold, {0, -80}, {90, 44});
    pointer.setRaycastTarget(false);
    pointer.node().setLocalEuler({0, 0, -90});
    hints.boardHints.push_back(hint.ref());
    // The covered-card text has to stay last in the array: its index, 2 here, and its pointer are
    // handed over separately from the list.
    if (i + 1 == lines.size()) {
      hints.coveredCardHint = static_cast<int>(i);
      hints.coveredCardPointer = pointer.node().ref();
    }
  }
}

}  // namespace scenes
