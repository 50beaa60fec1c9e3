/*
 * Builds the hint layer of the battle canvas and holds the wording it shows. One root node carries
 * two components: one gets the strip, the card frame and the hint texts, the other gets a second
 * panel for a held card's line. Both panels come from the same helper and start hidden, and both
 * components use the same function to describe a card. The code here only creates and wires the
 * nodes; showing and filling them is left to the components.
 */
#include "scenes/first_match_hints_content.h"

#include "match/card_hold_info.h"
#include "match/first_match_hints.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/card_lines.h"
#include "scenes/palette.h"
#include "scenes/screen_edges.h"
#include "scenes/tuning/match.h"
#include "scenes/tuning/weapons.h"
#include "scenes/ui_parts.h"

#include <fmt/format.h>

namespace scenes {

namespace {

constexpr const char* kArrowHint = "Deciding who starts\u2026";
constexpr const char* kCoveredCardHint = "A darkened card is covered by a card of the row below it";
const std::vector<std::string> kBoardHints{
    "A card fires your box with its number, or adds it as a floor",
    "Both sides take their cards from this same board",
};

// A line of text on a panel; nothing in it takes a tap.
platform::Node& hintPanel(platform::World& world, platform::Node& parent, const std::string& name, platform::Vec2 at,
                          platform::Vec2 size, platform::Ref<platform::UiText>& words) {
  platform::UiImage& panel = ui::image(world, parent, name, "ui/panel", palette::kPanel, at, size);
  panel.setRaycastTarget(false);
  // The text box is 40 narrower and 14 lower than its panel: a 1040 by 130 strip leaves 1000 by
  // 116 for words.
  platform::UiText& text = ui::text(world, panel.node(), "Words", "", kHintFontSize, {0, 0}, size - platform::Vec2{40, 14});
  text.setColor(palette::kGold);
  text.setRaycastTarget(false);
  words = text.node().getRef<platform::UiText>();
  panel.node().setActive(false);
  return panel.node();
}

}  // namespace

std::vector<std::string> battleLessons() {
  namespace tw = tuning::weapons;
  // The figures: a laser shot burns 40 on each floor it enters, about two of a tower of three.
  return {
      "When the cards run out, the higher total health wins; a tie goes to you",
      fmt::format("Building pays: a new missile box adds {} health, a laser shot takes about {:.0f}",
                  tw::kMissileHealth, 2 * tw::kLaserDamage),
      fmt::format("Play a card within {:.0f} s: when the timer runs out, the turn passes on",
                  tuning::match::kTurnTime),
      "Cards 7 to 13 send units, air strikes, a shock wave or a heal drone",
  };
}

// Gathers the same constants and lessons that addFirstMatchHints hands out. Nothing links the two,
// so a hint text added there must be added here by hand.
std::vector<std::string> stripLines() {
  std::vector<std::string> lines = battleLessons();
  lines.insert(lines.end(), kBoardHints.begin(), kBoardHints.end());
  lines.push_back(kArrowHint);
  lines.push_back(kCoveredCardHint);
  return lines;
}

void addFirstMatchHints(platform::World& world, platform::Node& canvas, platform::NodeRef dial, platform::Node* menu) {
  platform::Node& root = ui::fullNode(world, canvas, "Hints");
  // A sibling index only has meaning under the same parent, so a null menu or one held elsewhere
  // leaves the root where fullNode put it.
  if (menu && menu->parent() == &canvas) root.setSiblingIndex(menu->siblingIndex());
  auto& hints = root.add<game::FirstMatchHints>();
  hints.arrowDial = dial;
  hints.arrowHint = kArrowHint;
  hints.boardHints = kBoardHints;
  hints.lessons = battleLessons();
  hints.coveredCardHint = kCoveredCardHint;
  hints.specialCardHint = cardLine;

  // The frame round the card a hint is about: under the strip, over the cards.
  platform::UiImage& mark = ui::image(world, root, "CardMark", "home/selected", palette::kGold, {0, 0}, {100, 100});
  // The frame lies over the cards, so it must let taps through to them.
  mark.setRaycastTarget(false);
  mark.node().setActive(false);
  hints.cardMark = mark.node().ref();

  const platform::Vec2 stripSize{kHintStripWidth, kHintStripHeight};
  // The position is the panel's centre, hence half the height off the top: 446 - 65 = 381.
  hints.strip =
      hintPanel(world, root, "HintStrip", {0, kHintStripTop - kHintStripHeight * 0.5f}, stripSize, hints.words).ref();

  // The held card's line: as wide as the board, two lines of text.
  auto& info = root.add<game::CardHoldInfo>();
  info.describe = cardLine;
  // Found by name, so the board must already exist under the canvas; otherwise info.board stays
  // unset.
  if (platform::Node* board = canvas.findChild("CardPanel")) info.board = board->getRef<platform::UiRect>();
  info.panel = hintPanel(world, root, "CardInfo", {0, 0}, {1000, kHintStripHeight}, info.words).ref();

  // The path repeats the node names given above, so renaming either node means changing it here
  // too.
  pinToEdge(canvas, ScreenEdge::Top, {"Hints/HintStrip"});
}

}  // namespace scenes
