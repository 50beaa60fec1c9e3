/*
 * Deals card sets onto the board and runs the turns played on them. NextCardSet splits the next
 * set string into tokens, SetCardFromArray works out the rows and books GenerateCards for a second
 * later, and CreateCard turns each token into a card. checkeTurn opens a turn: it settles an empty
 * tower first, then hands the board to one side, starts an automatic pick where one is due and
 * asks for a set when no buttons are left. Plays end in OnCardClicked, which announces them and
 * stops the turn timer. The flags UserTurn and RightTapTurn tell every path whose tap counts.
 */
#include "match/card_generator.h"

#include "match/card_chooser.h"
#include "match/card_script.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_referee.h"
#include "match/match_seats.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "match/match_tower.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

// Booking, asking and cancelling the delayed layout all go by this one name, so they must keep
// sharing it.
constexpr const char* kGenerateCards = "GenerateCards";

// The whole token has to be a number: "12" gives 12, while "12a", an empty token or a number too
// large for an int gives nothing.
std::optional<int> parseId(const std::string& token) {
  if (token.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars stops at the first character it can't use and reports no error for it, so the end
  // position has to be checked as well.
  if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// A missing tower generator (a board tested on its own) counts as a tower that stands.
bool playerTowerEmpty() {
  auto* t = MatchTower::Player.get();
  return t && t->hasNoFloor();
}
bool enemyTowerEmpty() {
  auto* t = MatchTower::Enemy.get();
  return t && t->hasNoFloor();
}

}  // namespace

// No turn opens once the match is decided, nor in a match that was never built: its empty
// towers would read as a lost match.
bool CardGenerator::turnsClosed() {
  // Without a referee or a level object the answer is false, so a board running on its own can
  // still open turns.
  if (auto* referee = MatchReferee::Instance.get(); referee && referee->decided()) return true;
  auto* level = GameLevel::instance.get();
  return level && !level->matchBuilt();
}

// The layout is a delayed call booked by name, so it is cancelled separately from the routines.
// The pick's handle is emptied so that a later startPick doesn't try to stop a routine that has
// already ended.
void CardGenerator::endOfMatch() {
  MatchSeats::RightTapTurn = false;
  stopAllRoutines();
  pick_ = {};
  cancelCall(kGenerateCards);
}

// A missing tower totals 0 here although playerTowerEmpty counts it as standing, so a zero total
// alone doesn't mean the tower has fallen.
float CardGenerator::PlayerTotalHealth() {
  auto* t = MatchTower::Player.get();
  return t ? t->totalHealth() : 0.0f;
}

float CardGenerator::EnemyTotalHealth() {
  auto* t = MatchTower::Enemy.get();
  return t ? t->totalHealth() : 0.0f;
}

void CardGenerator::onCreate() { Instance = ref<CardGenerator>(); }

void CardGenerator::onStart() {
  // The flag is up before any turn timer runs; CardPlayCue reads that pair as "before the first
  // turn" and leaves the cards undimmed.
  GameManagement::UserTurn = true;
  engine().setTargetFrameRate(120);
}

// OnCardClicked passes the card's uniqueID as cardName, not a name to display.
void CardGenerator::RaiseUseCardEvent(const std::string& cardName, bool isPlayer) {
  if (UseCard.subscriberCount() > 0) UseCard.raise(cardName, isPlayer);
}

void CardGenerator::writeSetLabel() {
  if (auto* label = CardWave.get()) label->setText(fmt::format("Cards {}/{}", cardNumberIndex, totalCardList));
}

// Counts the filled strings wherever they stand, while NextCardSet goes through them in order and
// gets no further than an empty one. Levels therefore fill them from CardNumber1 on, without gaps.
void CardGenerator::settotalCard() {
  totalCardList = 0;
  for (const std::string* s : {&CardNumber1, &CardNumber2, &CardNumber3, &CardNumber4, &CardNumber5})
    if (!s->empty()) ++totalCardList;
  writeSetLabel();
}

// The booked call itself is the state, so there is no separate flag to keep in step when the call
// runs or is cancelled.
bool CardGenerator::setPending() const { return isCallPending(kGenerateCards); }

// chekwin decides what running out of sets means: with true the win-or-loss check starts, with
// false nothing more happens.
void CardGenerator::NextCardSet(bool chekwin) {
  if (setPending()) {
    // The set asked for a moment ago is still on its way: this request is the same one.
    engine().log().info("Card set already on its way; the request joins it.");
    return;
  }
  // The old cards go even when no set follows. CheckWinandLossCondition depends on that, as it
  // leaves the match running while cardButtons still holds anything.
  ClearCardButtons();
  cardNumberArray.clear();

  const std::string* sets[] = {&CardNumber1, &CardNumber2, &CardNumber3, &CardNumber4, &CardNumber5};
  int chosen = -1;
  // Index 0 takes CardNumber1 and index 4 takes CardNumber5. Index 5 or an empty string leaves
  // chosen at -1, which means the cards have run out.
  if (cardNumberIndex >= 0 && cardNumberIndex < 5 && !sets[cardNumberIndex]->empty()) chosen = cardNumberIndex;
  if (chosen < 0) {
    if (chekwin) startRoutine(CheckWinandLossCondition());
    return;
  }

  std::vector<std::string> tokens;
  const std::string& text = *sets[chosen];
  size_t start = 0;
  // "3 7 12" becomes three tokens. A doubled or trailing space yields an empty token, which still
  // takes up a place in the grid although no card is laid out there.
  for (;;) {
    const auto space = text.find(' ', start);
    if (space == std::string::npos) {
      tokens.push_back(text.substr(start));
      break;
    }
    tokens.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  SetCardFromArray(tokens);
  engine().log().info(fmt::format("card num {}", chosen + 1));
  // Moved on before the label is written, so the label counts the set just asked for: the first of
  // three reads "Cards 1/3".
  ++cardNumberIndex;
  writeSetLabel();
}

// Both lists describe the same cards and are emptied together; a card whose node is already gone
// is passed over.
void CardGenerator::ClearCardButtons() {
  for (auto& obj : cardObjects)
    if (auto* n = obj.get()) world().destroy(*n);
  cardButtons.clear();
  cardObjects.clear();
}

// Splits the tokens into rows of four, the last row taking the rest: 10 tokens give ceil(2.5) = 3
// rows of 4, 4 and 2. No tokens give no rows.
void CardGenerator::SetCardFromArray(const std::vector<std::string>& cardNumberArrayToSet) {
  cardNumberArray = cardNumberArrayToSet;
  cardsPerRow.clear();
  int remaining = static_cast<int>(cardNumberArray.size());
  const int rows = static_cast<int>(std::ceil(static_cast<float>(remaining) * 0.25f));
  for (int r = 0; r < rows; ++r) {
    const int count = std::min(remaining, 4);
    cardsPerRow.push_back(count);
    engine().log().info(fmt::format("check card row := {}", count));
    remaining -= 4;
  }
  // GenerateCards reads cardNumberArray and cardsPerRow when it runs, so both must stay as they
  // are until then. NextCardSet keeps to this by returning early while the call is pending.
  callLater(kGenerateCards, 1.0f, [this] { GenerateCards(); });
}

// Spacing lies between rows only, hence one less than the rows. Three rows of the default 150 with
// no spacing give 50 + 50 + 450 = 550.
float CardGenerator::CalculateTotalHeight() {
  const float rows = static_cast<float>(cardsPerRow.size());
  return topOffset + bottomOffset + (cardSize.y * rows + spacing.y * (rows - 1));
}

// The widest row decides. Four cards 100 wide with a spacing of -20, which makes them overlap,
// need 400 - 60 = 340.
float CardGenerator::CalculateTotalWidth() {
  int widest = 0;
  for (int c : cardsPerRow) widest = std::max(widest, c);
  const float m = static_cast<float>(widest);
  return cardSize.x * m + spacing.x * (m - 1);
}

// Shrinks the cards to fit and never enlarges them. The new cardSize and spacing are kept in the
// members, so later sets start from the reduced size.
void CardGenerator::ApplyScalingIfNeeded(float availableWidth, float availableHeight, float& totalWidth,
                                         float& totalHeight) {
  if (totalWidth <= availableWidth && totalHeight <= availableHeight) return;
  // The tighter direction sets one factor for both, which keeps the cards' proportions: 400 x 550
  // in a panel of 300 x 600 gives min(0.75, 1.09) = 0.75, so a 100 x 150 card becomes 75 x 112.5.
  const float k = std::min(availableWidth / totalWidth, availableHeight / totalHeight);
  cardSize *= k;
  spacing *= k;
  totalWidth = CalculateTotalWidth();
  totalHeight = CalculateTotalHeight();
}

void CardGenerator::GenerateCards() {
  float totalHeight = CalculateTotalHeight();
  float totalWidth = CalculateTotalWidth();
  if (auto* panel = parentPanel.get()) {
    const platform::Vec2 size = panel->size();
    ApplyScalingIfNeeded(size.x, size.y, totalWidth, totalHeight);
  }
  // The centre of the top row, measured from the middle of the grid. A height of 550 with cards of
  // 150 and a top offset of 50 gives 275 - 75 - 50 = 150, and without spacing the rows stand at
  // 150, 0 and -150.
  const float startY = totalHeight * 0.5f - cardSize.y * 0.5f - topOffset;
  CreateCardGrid(startY);
}

// One index runs through all rows and CreateCard advances it by reference, so tokens fill the grid
// left to right and top to bottom. Each row gets its own startX, which centres a short last row.
void CardGenerator::CreateCardGrid(float startY) {
  int index = 0;
  for (int r = 0; r < static_cast<int>(cardsPerRow.size()); ++r) {
    const int c = cardsPerRow[r];
    if (c <= 0) continue;
    const float startX = CalculateStartX(c);
    for (int col = 0; col < c; ++col) CreateCard(startX, startY, r, col, index);
  }
}

// The centre of the row's first card when the row is centred on 0: two cards of 100 without
// spacing give 50 - 100 = -50, so they stand at -50 and 50.
float CardGenerator::CalculateStartX(int columnsInRow) {
  const float c = static_cast<float>(columnsInRow);
  return cardSize.x * 0.5f - (cardSize.x * c + spacing.x * (c - 1)) * 0.5f;
}

// The parameter cardNumberIndex is the place in cardNumberArray and hides the member of the same
// name, which counts sets. It moves on before the token is parsed, so an unusable token leaves a
// gap in the grid and the next card keeps its own place.
void CardGenerator::CreateCard(float startX, float startY, int rowIndex, int columnIndex, int& cardNumberIndex) {
  if (cardNumberIndex < 0 || cardNumberIndex >= static_cast<int>(cardNumberArray.size())) return;
  const std::string token = cardNumberArray[cardNumberIndex++];
  const auto id = parseId(token);
  if (!id) {
    engine().log().error(fmt::format("Card token \"{}\" is not a card id; no card is laid out for it.", token));
    return;
  }
  platform::Node* panelNode = parentPanel ? &parentPanel->node() : nullptr;
  const platform::NodeRef cardRef = world().instantiate(cardTemplate, panelNode);
  platform::Node* card = cardRef.get();
  if (!card) return;

  const float w = cardSize.x, h = cardSize.y, p = widthDecreasePercentage;
  if (auto* rect = card->get<platform::UiRect>()) {
    rect->setAnchoredPosition({(w + spacing.x) * static_cast<float>(columnIndex) + startX,
                               startY - (h + spacing.y) * static_cast<float>(rowIndex)});
    // The card grows from nothing to its share of the cell, 80 x 120 with the default values. Grid
    // steps use the full cell size, so the remainder shows as a gap between cards.
    rect->setSize({0, 0});
    // The tween holds a Ref and looks the rect up at each step, because the card can be destroyed
    // before the half second is over.
    platform::Ref<platform::UiRect> r = card->getRef<platform::UiRect>();
    engine()
        .tweens()
        .sizeTo(
            cardRef, [r] { return r ? r->size() : platform::Vec2{0, 0}; },
            [r](platform::Vec2 s) {
              if (auto* box = r.get()) box->setSize(s);
            },
            {w * p, h * p}, 0.5f)
        .setEase(platform::Ease::OutBack);
  }

  CardScript* script = card->get<CardScript>();
  if (script) script->CardId = *id;
  card->setName("Card_" + token);

  if (auto* label = card->getInChildren<platform::UiText>(true)) {
    if (!cardSprites.empty()) {
      const int last = static_cast<int>(cardSprites.size()) - 1;
      // Only the picture is clamped: with 10 sprites, id 12 shows sprite 9, while CardId and the
      // label keep 12.
      if (auto* face = card->get<platform::UiImage>()) face->setSprite(cardSprites[std::clamp(*id, 0, last)]);
    }
    label->setText(token);
  }
  if (auto* button = card->get<platform::UiButton>()) {
    cardButtons.push_back(card->getRef<platform::UiButton>());
    if (script) {
      platform::Ref<CardScript> s = card->getRef<CardScript>();
      // Added while the card is being created, ahead of CardPlayCue's handler, which relies on
      // running second to see whether this tap played the card.
      button->addTapHandler([s] {
        if (auto* c = s.get()) c->OnCardClicked(true);
      });
    }
  }
  // The index in this list is the board position that replays use. Entries are only appended until
  // the whole set is cleared, so a position stays valid after other cards have gone; cardButtons,
  // by contrast, loses entries along the way.
  cardObjects.push_back(cardRef);
  // Layers count from 1 at the top row; CardHoldInfo uses this to place its line below a top card
  // and above the others.
  if (script) script->CarLayer = rowIndex + 1;
  if (auto* area = card->get<platform::BoxCollider>()) {
    // The collider has its final size at once, while the visible card is still growing.
    area->setSize({p * w, p * h});
    area->setEnabled(true);
  }
}

void CardGenerator::SetParentPanelHeightBasedOnResolution() {
  if (auto* panel = parentPanel.get()) panel->setSize({panel->size().x, 600});
}

// Plays a card for either side. Only the player's play is checked against the turn here; for the
// enemy, AutoSelectAndClick checks it before calling.
void CardGenerator::OnCardClicked(platform::UiButton& clickedButton, bool isPlayer) {
  CardScript* card = clickedButton.node().get<CardScript>();
  if (!card) {
    engine().log().error("No CardScript component found on clicked button.");
    return;
  }
  if (isPlayer) {
    if (!GameManagement::UserTurn) return;
    // Lowered before any event goes out, so a second tap, or one raised by a subscriber, finds the
    // turn already used.
    GameManagement::UserTurn = false;
  }
  if (isPlayer && PlayerPlayed.subscriberCount() > 0) PlayerPlayed.raise(positionOf(clickedButton.node()), card->CardId);
  if (!isPlayer && EnemyPlayed.subscriberCount() > 0) EnemyPlayed.raise(positionOf(clickedButton.node()), card->CardId);
  RaiseUseCardEvent(card->uniqueID, isPlayer);
  ScaleDownButton(clickedButton);
  if (auto* timer = TurnManager::Instance.get()) timer->StopTurnTimer();
}

void CardGenerator::ScaleDownButton(platform::UiButton& button) {
  // The button stays in cardButtons while it shrinks; being non-interactable is what takes it out
  // of the automatic picks straight away.
  button.setInteractable(false);
  engine().tweens().scaleTo(button.node().ref(), 0.0f, 0.5f);
}

// Gives an empty Ref for a position out of range and for a card that is gone or being destroyed.
platform::Ref<platform::UiButton> CardGenerator::cardAt(int position) const {
  if (position < 0 || position >= static_cast<int>(cardObjects.size())) return {};
  auto* node = cardObjects[static_cast<std::size_t>(position)].get();
  if (!node || node->destroying()) return {};
  return node->getRef<platform::UiButton>();
}

int CardGenerator::positionOf(const platform::Node& card) const {
  for (std::size_t i = 0; i < cardObjects.size(); ++i)
    if (cardObjects[i].get() == &card) return static_cast<int>(i);
  return -1;
}

platform::Ref<platform::UiButton> CardGenerator::GetInteractableButton() {
  return interactableButtonFor(AutoPlayerKind::Random);
}

// Gathers the playable buttons, dropping dead ones from cardButtons, then picks by kind. The list
// runs from the last card to the first, and that order decides which card a random draw lands on,
// so changing it would change the picks of a recorded match.
platform::Ref<platform::UiButton> CardGenerator::interactableButtonFor(AutoPlayerKind kind, bool forRight) {
  std::vector<platform::Ref<platform::UiButton>> playable;
  // Walking backwards keeps the indices still to be visited valid when an entry is erased.
  for (int i = static_cast<int>(cardButtons.size()) - 1; i >= 0; --i) {
    auto* b = cardButtons[i].get();
    if (!b || b->node().destroying()) {
      cardButtons.erase(cardButtons.begin() + i);
      continue;
    }
    if (b->interactable()) playable.push_back(cardButtons[i]);
  }
  if (playable.empty()) return {};
  if (kind == AutoPlayerKind::Search) return chosenButton(playable, true);
  if (kind == AutoPlayerKind::Greedy) {
    // ids runs parallel to playable, so the indices greedyChoices returns can be used on playable
    // directly.
    std::vector<int> ids;
    for (const auto& b : playable) {
      const CardScript* card = b->node().get<CardScript>();
      ids.push_back(card ? card->CardId : 0);
    }
    const MatchTower* own = MatchTower::of(forRight);
    const MatchTower* other = MatchTower::of(!forRight);
    const GreedyBoard board{[own](int box) { return own && own->hasBox(box); }, other ? other->floorCount() : 0};
    const std::vector<int> best = greedyChoices(ids, board, greedyValues);
    // When several cards are equally good, one of them is drawn at random.
    return playable[static_cast<std::size_t>(best[engine().random().range(0, static_cast<int>(best.size()) - 1)])];
  }
  return playable[engine().random().range(0, static_cast<int>(playable.size()) - 1)];
}

// The chooser answers with an index into the lists it was given, not with a board position. An
// answer outside them, such as -1, falls back to the first card.
platform::Ref<platform::UiButton> CardGenerator::chosenButton(
    const std::vector<platform::Ref<platform::UiButton>>& playable, bool forPlayer) {
  if (playable.empty()) return {};
  const CardChooser& chooser = CardChooserSeat::Chooser.get();
  if (!chooser) return playable.front();
  CardChoice choice;
  choice.forPlayer = forPlayer;
  for (const auto& b : playable) {
    const CardScript* card = b->node().get<CardScript>();
    choice.positions.push_back(positionOf(b->node()));
    choice.ids.push_back(card ? card->CardId : 0);
  }
  const int pick = chooser(choice);
  return playable[pick >= 0 && pick < static_cast<int>(playable.size()) ? static_cast<std::size_t>(pick) : 0];
}

platform::Ref<platform::UiButton> CardGenerator::enemyButton() {
  if (!CardChooserSeat::EnemySearches) return interactableButtonFor(MatchSeats::RightStrength, true);
  std::vector<platform::Ref<platform::UiButton>> playable;
  // Same conditions as in interactableButtonFor, but in board order and without removing anything
  // from cardButtons.
  for (const auto& ref : cardButtons)
    if (auto* b = ref.get(); b && !b->node().destroying() && b->interactable()) playable.push_back(ref);
  return chosenButton(playable, false);
}

platform::Routine CardGenerator::AutoSelectAndClick(float delay, int retryCount) {
  co_await platform::WaitSeconds{delay};
  for (int i = 0; i < retryCount; ++i) {
    // No wait here: if the player's turn is open, the remaining attempts pass at once and the
    // routine ends in the win-or-loss check.
    if (GameManagement::UserTurn) continue;
    if (auto button = enemyButton()) {
      OnCardClicked(*button, false);
      co_return;
    }
    engine().log().info(fmt::format("Attempt {}: No interactable button found, retrying...", i + 1));
    co_await platform::WaitSeconds{1.0f};
  }
  engine().log().info("No interactable button found after retrying.");
  startRoutine(CheckWinandLossCondition());
}

platform::Routine CardGenerator::AutoSelectAndClickForPlayer(float delay, int retryCount) {
  return tapLikeAPlayer(false, delay, retryCount);
}

platform::Routine CardGenerator::tapLikeAPlayer(bool forRight, float delay, int retryCount) {
  co_await platform::WaitSeconds{delay};
  // Asked anew after each wait, since the turn may have closed in the meantime.
  auto turnOpen = [forRight] { return forRight ? bool(MatchSeats::RightTapTurn) : bool(GameManagement::UserTurn); };
  for (int i = 0; i < retryCount; ++i) {
    if (!turnOpen()) continue;
    if (auto button = interactableButtonFor(GameManagement::AutoPlayStrength, forRight)) {
      if (PlayerTapsFromReplay) {
        const CardScript* card = button->node().get<CardScript>();
        if (card && PlayerPickHeld.subscriberCount() > 0) PlayerPickHeld.raise(positionOf(button->node()), card->CardId);
        co_return;
      }
      // The automatic player taps like a player: the tap lands at the start of the next
      // frame, the moment a recorded tap lands again when its match is replayed.
      const platform::Vec3 at = button->node().position();
      engine().input().queueCanvasTap({at.x, at.y});
      co_await platform::WaitFrame{};
      // A tap that hit its card has closed the turn through OnCardClicked by now. A turn still
      // open means the tap reached nothing, so the card is played directly.
      if (turnOpen()) {
        if (auto* b = button.get(); b && b->interactable()) {
          engine().log().warning("The automatic player's tap missed its card; playing it directly.");
          if (!forRight)
            OnCardClicked(*b, true);
          else if (auto* card = b->node().get<CardScript>())
            card->OnCardClicked(true);  // in the right side's tap turn: its play
        }
      }
      co_return;
    }
    engine().log().info(fmt::format("Attempt {}: No interactable button found, retrying...", i + 1));
    co_await platform::WaitSeconds{1.0f};
  }
  engine().log().info("No interactable button found after retrying.");
  startRoutine(CheckWinandLossCondition());
}

void CardGenerator::EnemyPlayerTurn(int DealyforEnemy) {
  startRoutine(AutoSelectAndClick(static_cast<float>(DealyforEnemy), 3));
}

void CardGenerator::startPick(bool forPlayer) {
  // A pick belongs to the turn that started it: one left over from an earlier turn would
  // play a second card in this one.
  if (!pick_.isNull()) stopRoutine(pick_);
  // Drawn before the branches, so starting a pick uses one random number here whichever side it is
  // for.
  const float delay = static_cast<float>(engine().random().range(3, 4));
  if (forPlayer)
    pick_ = startRoutine(AutoSelectAndClickForPlayer(delay, 3));
  else if (MatchSeats::RightByTaps)
    pick_ = startRoutine(tapLikeAPlayer(true, delay, 3));
  else
    pick_ = startRoutine(AutoSelectAndClick(delay, 3));
}

void CardGenerator::showBanner(int spriteIndex, const char* caption) {
  auto* banner = SetTurnImg.get();
  if (!banner) return;
  platform::Node& n = banner->node();
  // Scaled to zero before it is shown, so the banner doesn't flash at full size before it grows.
  n.setLocalScale({0, 0, 0});
  n.setActive(true);
  if (spriteIndex < static_cast<int>(Turnimg.size())) banner->setSprite(Turnimg[spriteIndex]);
  if (auto* t = TurnName.get()) t->setText(caption);
  engine().tweens().scaleTo(n.ref(), 1.0f, 0.5f).setEase(platform::Ease::OutElastic);
}

void CardGenerator::checkeTurn(bool IsUserTurn) {
  // Actions still running when the match has ended keep handing the turn over; the match
  // is over, so no further turn opens.
  if (turnsClosed()) return;
  // The last turn's timer stops before the towers are looked at, so a match that ends here leaves
  // none running; the colour setters below start the new one.
  if (auto* timer = TurnManager::Instance.get()) timer->StopTurnTimer();
  startRoutine(ChecktowerHealth());

  if (!IsUserTurn) engine().log().info("check enemy Dire");
  // An empty tower ends the match here; the player's is looked at first.
  if (playerTowerEmpty()) {
    // The argument names the emptied tower: false for the player's, true for the enemy's.
    if (auto* referee = MatchReferee::Instance.get()) referee->towerEmptied(false);
    return;
  }
  if (enemyTowerEmpty()) {
    if (auto* referee = MatchReferee::Instance.get()) referee->towerEmptied(true);
    return;
  }

  if (IsUserTurn) {
    if (auto* t = MatchTower::Player.get()) t->SelectedFloor();
    if (auto* t = MatchTower::Enemy.get()) t->UnselectedFloor();
    PlayerCardColorSet();
    showBanner(0, MatchSeats::turnCaption(true).c_str());
    if (GameManagement::AutoPlayPlayer) startPick(true);
  } else {
    if (auto* t = MatchTower::Player.get()) t->UnselectedFloor();
    if (auto* t = MatchTower::Enemy.get()) t->SelectedFloor();
    EnemyCardColorSet();
    showBanner(1, MatchSeats::turnCaption(false).c_str());
    engine().log().info("This is enemy's turn");
    // Two players: the right side's turn waits for its player's tap (or, headless, for the
    // automatic player tapping in its place).
    if (!MatchSeats::RightByTaps || GameManagement::AutoPlayPlayer) startPick(false);
  }

  // Holds for both sides' turns. The new set lands after one second, ahead of a pick started
  // above, which waits at least three.
  if (cardButtons.empty()) {
    engine().log().info("Enemy's card buttons are empty");
    NextCardSet(true);
  }
}

void CardGenerator::tintCards(platform::Color color) {
  for (auto& b : cardButtons)
    if (auto* button = b.get())
      if (auto* image = button->node().get<platform::UiImage>()) image->setColor(color);
}

void CardGenerator::PlayerCardColorSet() {
  tintCards(PlayerCardsColor);
  if (auto* timer = TurnManager::Instance.get()) timer->StartTurnTimer();
  // At most one of the two flags is up at a time; each turn opening sets both.
  GameManagement::UserTurn = true;
  MatchSeats::RightTapTurn = false;
  engine().log().info("player card enable");
}

void CardGenerator::EnemyCardColorSet() {
  tintCards(EnemyCardColor);
  if (auto* timer = TurnManager::Instance.get()) timer->StartTurnTimer();
  GameManagement::UserTurn = false;
  // Up only when the right side is played by taps. Otherwise both flags are down during the
  // enemy's turn, and its card comes from AutoSelectAndClick.
  MatchSeats::RightTapTurn = bool(MatchSeats::RightByTaps);
  engine().log().info("enemy card enable");
}

platform::Routine CardGenerator::ChecktowerHealth() {
  co_await platform::WaitSeconds{1.0f};
  // Read after the wait, so health changes during that second are included.
  const float player = PlayerTotalHealth();
  const float enemy = EnemyTotalHealth();
  engine().log().info(fmt::format("check Player Total: = {}", player));
  engine().log().info(fmt::format("check Enemy Total: = {}", enemy));
  HealthChecked.raise(player, enemy);
}

void CardGenerator::checkwinlosscondition() { startRoutine(CheckWinandLossCondition()); }

// Looks at the towers first, so an empty one ends the match even with cards left; if both are
// empty, the player's is the one reported.
platform::Routine CardGenerator::CheckWinandLossCondition() {
  co_await platform::WaitSeconds{1.0f};
  engine().log().warning("check for Win and lose");
  auto* referee = MatchReferee::Instance.get();
  if (playerTowerEmpty()) {
    if (referee) referee->towerEmptied(false);
    co_return;
  }
  if (enemyTowerEmpty()) {
    if (referee) referee->towerEmptied(true);
    co_return;
  }
  // The set on its way counts as cards on the board: the match goes on when it lands.
  if (!cardButtons.empty() || setPending()) co_return;
  // Reached only with both towers standing, no cards left and no set on its way, so the totals go
  // to the referee to settle the match.
  const float player = PlayerTotalHealth();
  const float enemy = EnemyTotalHealth();
  engine().log().info(fmt::format("Player Total Health: {}", player));
  engine().log().info(fmt::format("Enemy Total Health: {}", enemy));
  if (referee) referee->cardsRanOut(player, enemy);
}

}  // namespace game
