/*
 * Runs the battle's hints as a small state machine. Each frame, onFrame either keeps the current
 * hint, moving its frame along with the card, or hides it and lets showNext pick another. The
 * picks depend on the dial, the open turn and the progress kept in the store, which is written as
 * a hint appears, not when it is dismissed. onStart decides through active_ whether any of this
 * runs.
 */
#include "match/first_match_hints.h"

#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <algorithm>

namespace game {

namespace {
// Touches the node only on a real change, so followCard can call it every frame.
void showNode(const platform::NodeRef& node, bool on) {
  if (auto* n = node.get(); n && n->activeSelf() != on) n->setActive(on);
}

// The frame's margin round the card it marks, canvas points.
constexpr float kMarkMargin = 28;
}  // namespace

bool FirstMatchHints::Pending() {
  auto* engine = platform::Engine::current();
  return engine && engine->store().getInt(HintsShownKey, 0) != 1;
}

void FirstMatchHints::SetPending(bool pending) {
  auto* engine = platform::Engine::current();
  if (!engine) return;
  engine->store().setInt(HintsShownKey, pending ? 0 : 1);
  engine->store().save();
}

// The text object keeps its last words after hide(), so showing_ decides whether they count.
std::string FirstMatchHints::shownWords() const {
  const auto* text = words.get();
  return showing_ != Kind::None && text ? text->text() : std::string();
}

void FirstMatchHints::onStart() {
  showNode(strip, false);
  showNode(cardMark, false);
  // Two players on one device are not the owner's first battle, and its lessons stay owed.
  active_ = Allowed && !GameManagement::AutoPlayPlayer && !MatchSeats::RightByTaps;
  if (!active_) return;
  // Read once: showNext sets the stored flag at the first board hint, and the remaining board
  // hints still need to know that this is the first battle.
  firstBattle_ = Pending();
  taps_ = engine().input().tapsDelivered();
}

bool FirstMatchHints::dialSpinning() const {
  const auto* dial = arrowDial.get();
  return dial && dial->activeInHierarchy();
}

bool FirstMatchHints::playersTurnOpen() const {
  const auto* turns = TurnManager::Instance.get();
  return GameManagement::UserTurn && turns && turns->timerRunning() && !dialSpinning();
}

bool FirstMatchHints::stillDue() const {
  // The arrow's hint ends with the spin even if its seconds are not used up.
  if (showing_ == Kind::Arrow) return dialSpinning() && shownFor_ < arrowHintSeconds;
  // The first battle's lesson gives way to the board's hints at the player's first turn.
  if (showing_ == Kind::Lesson && firstBattle_ && boardShown_ == 0 && !boardHints.empty() && playersTurnOpen())
    return false;
  return shownFor_ < hintSeconds;
}

void FirstMatchHints::onFrame(float dt) {
  if (!active_) return;
  // Closed turns do not end the hints while the dial still spins. Once they do, active_ stays
  // false for the rest of the battle.
  if (CardGenerator::turnsClosed() && !dialSpinning()) {
    // The match is decided: its result screens have the say.
    hide();
    active_ = false;
    return;
  }
  const int taps = engine().input().tapsDelivered();
  const bool tapped = taps != taps_;
  // Updated with no hint showing too, so an earlier tap cannot dismiss the next hint at once.
  taps_ = taps;
  shownFor_ += dt;
  if (showing_ != Kind::None) {
    if (!tapped && stillDue()) {
      followCard();
      return;
    }
    hide();
  }
  showNext();
}

// Shows at most one hint per call, the first that is due; onFrame calls it again once that one is
// gone.
void FirstMatchHints::showNext() {
  auto& store = engine().store();
  if (firstBattle_ && !arrowDone_ && dialSpinning()) {
    arrowDone_ = true;
    show(Kind::Arrow, arrowHint);
    return;
  }
  if (!lessonDone_ && dialSpinning()) {
    // Set even when no lesson is left, so the store is asked once a battle. A stored 2 shows
    // lessons[2] and becomes 3; with three lessons, the next battle shows none.
    lessonDone_ = true;
    const int shown = store.getInt(LessonsShownKey, 0);
    if (shown >= 0 && shown < static_cast<int>(lessons.size())) {
      store.setInt(LessonsShownKey, shown + 1);
      store.save();
      show(Kind::Lesson, lessons[static_cast<size_t>(shown)]);
      return;
    }
  }
  if (dialSpinning()) return;
  const auto* board = CardGenerator::Instance.get();
  // Begun at the player's first turn, the board's hints go on whoever's turn it is next.
  if (firstBattle_ && boardShown_ < static_cast<int>(boardHints.size()) && (boardShown_ > 0 || playersTurnOpen())) {
    // A battle left before this point still counts as the first one next time.
    if (boardShown_ == 0) SetPending(false);
    show(Kind::Board, boardHints[static_cast<size_t>(boardShown_++)]);
    return;
  }
  if (!board) return;
  if (!coveredCardHint.empty() && store.getInt(CoveredHintShownKey, 0) != 1 && playersTurnOpen()) {
    for (const auto& b : board->cardButtons) {
      const auto* button = b.get();
      // During the player's open turn a button that is off stands for a covered card; the first
      // one found gets the frame.
      if (!button || button->interactable() || button->node().destroying()) continue;
      store.setInt(CoveredHintShownKey, 1);
      store.save();
      show(Kind::CoveredCard, coveredCardHint, button->node().ref());
      return;
    }
  }
  if (!specialCardHint) return;
  const int seen = store.getInt(CardHintsShownKey, 0);
  // Of two cards with one id, the frame goes round one the player can play.
  std::vector<platform::Ref<platform::UiButton>> cards = board->cardButtons;
  // Sorts a copy, leaving the board's own list alone, and keeps the board's order within each
  // group.
  std::stable_partition(cards.begin(), cards.end(), [](const auto& b) { return b.get() && b->interactable(); });
  for (const auto& b : cards) {
    const auto* button = b.get();
    const auto* card = button ? button->node().get<CardScript>() : nullptr;
    if (!card || card->played() || button->node().destroying()) continue;
    const int id = card->CardId;
    // Card 7 uses bit 128 of the stored number. Ids above 30 are skipped because their bit would
    // not fit in a positive 32-bit int.
    if (id < firstSpecialCard || id > lastSpecialCard || id > 30 || (seen & (1 << id)) != 0) continue;
    store.setInt(CardHintsShownKey, seen | (1 << id));
    store.save();
    show(Kind::SpecialCard, specialCardHint(id), button->node().ref());
    return;
  }
}

void FirstMatchHints::show(Kind kind, const std::string& text, platform::NodeRef card) {
  showing_ = kind;
  shownFor_ = 0;
  card_ = card;
  if (auto* w = words.get()) w->setText(text);
  showNode(strip, true);
  followCard();
}

void FirstMatchHints::hide() {
  showing_ = Kind::None;
  card_ = {};
  showNode(strip, false);
  showNode(cardMark, false);
}

void FirstMatchHints::followCard() {
  auto* mark = cardMark.get();
  auto* markRect = mark ? mark->get<platform::UiRect>() : nullptr;
  const auto* card = card_.get();
  const auto* cardRect = card ? card->get<platform::UiRect>() : nullptr;
  // A card on its way out loses its frame, while the words stay until a tap or their time ends the
  // hint.
  if (!markRect || !cardRect || card->destroying()) {
    showNode(cardMark, false);
    return;
  }
  // Both are canvas points: the mark hangs from a node over the whole canvas.
  const platform::Vec3 at = card->position();
  markRect->setAnchoredPosition({at.x, at.y});
  // A 100 by 140 card at scale 0.5 gets a 78 by 98 frame; placed anew each frame, it follows a
  // card that moves or shrinks.
  markRect->setSizeDelta(cardRect->size() * card->localScale().x + platform::Vec2{kMarkMargin, kMarkMargin});
  showNode(cardMark, true);
}

}  // namespace game
