// The card board of the battle: turns the level's card strings into up to five card sets,
// lays each set out as a grid (rows may overlap like a pile), announces every played card
// through UseCard, plays the automatic picks, and holds the turn opening and the
// end-of-match checks.
//
// A set is laid out one second after it is asked for. Requests that arrive while a set is
// still on its way join that set instead of asking for another, so that two turns opening
// on an empty board within that second neither lay out two sets nor skip one.
#pragma once

#include "match/auto_player.h"
#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
class UiImage;
class UiText;
class UiRect;
class Node;
}  // namespace platform

namespace game {

class CardScript;

class CardGenerator : public platform::Component {
 public:
  static inline const platform::StaticRef<CardGenerator> Instance;
  // (unique id of the played card, true when the player plays it)
  static inline const platform::StaticEvent<const std::string&, bool> UseCard;
  // (player's total, enemy's total), one second after every turn opening: the health bar
  // takes them as its targets.
  static inline const platform::StaticEvent<float, float> HealthChecked;
  // A card played by a tap, as a replay keeps it: (board position: the card's index in the
  // set as laid out, card id). Raised when the play is accepted: the player's, and in a
  // two-player match the right side's too.
  static inline const platform::StaticEvent<int, int> PlayerPlayed;
  // The enemy's card play, the same way: a replay keeps a searching enemy's.
  static inline const platform::StaticEvent<int, int> EnemyPlayed;
  // A replay taps the player's cards itself: the automatic player still makes its draws (so
  // the random numbers stay the recorded ones) but leaves the tap to the replay.
  static inline const platform::StaticValue<bool> PlayerTapsFromReplay{false};
  // The automatic player's pick that PlayerTapsFromReplay held back: (board position, card
  // id). An online client sends it to the match's server as its tap.
  static inline const platform::StaticEvent<int, int> PlayerPickHeld;

  platform::Template cardTemplate;
  platform::Ref<platform::UiRect> parentPanel;
  std::vector<int> cardsPerRow;
  platform::Vec2 cardSize{100, 150};
  platform::Vec2 spacing{0, 0};
  float widthDecreasePercentage = 0.8f;
  float topOffset = 50;
  float bottomOffset = 50;
  platform::Color PlayerCardsColor{1, 1, 1, 1};
  platform::Color EnemyCardColor{1, 1, 1, 1};
  std::vector<platform::NodeRef> cardObjects;
  std::vector<platform::Ref<platform::UiButton>> cardButtons;
  std::vector<std::string> cardSprites;  // card face image per card id
  std::string CardNumber1;
  std::string CardNumber2;
  std::string CardNumber3;
  std::string CardNumber4;
  std::string CardNumber5;
  int totalCardList = 0;
  std::vector<std::string> cardNumberArray;
  int cardNumberIndex = 0;
  platform::Ref<platform::UiImage> SetTurnImg;
  platform::Ref<platform::UiText> TurnName;
  std::vector<std::string> Turnimg;  // 0: the player's turn, 1: the enemy's
  platform::Ref<platform::UiText> CardWave;
  // What the greedy automatic player expects of each card (the content's tuning).
  GreedyValues greedyValues;

  void onCreate() override;
  void onStart() override;

  // --- the board ---
  void RaiseUseCardEvent(const std::string& cardName, bool isPlayer);
  void settotalCard();
  void NextCardSet(bool chekwin);
  void ClearCardButtons();
  void SetCardFromArray(const std::vector<std::string>& cardNumberArrayToSet);
  void GenerateCards();
  float CalculateTotalHeight();
  float CalculateTotalWidth();
  void ApplyScalingIfNeeded(float availableWidth, float availableHeight, float& totalWidth, float& totalHeight);
  void CreateCardGrid(float startY);
  float CalculateStartX(int columnsInRow);
  void CreateCard(float startX, float startY, int rowIndex, int columnIndex, int& cardNumberIndex);
  void SetParentPanelHeightBasedOnResolution();
  void OnCardClicked(platform::UiButton& clickedButton, bool isPlayer);
  void ScaleDownButton(platform::UiButton& button);
  platform::Ref<platform::UiButton> GetInteractableButton();
  // The automatic player's card: any playable one, or the greedy pick among them.
  // The automatic player's card for the left side, or (forRight) for the right side.
  platform::Ref<platform::UiButton> interactableButtonFor(AutoPlayerKind kind, bool forRight = false);
  platform::Routine AutoSelectAndClick(float delay, int retryCount);
  void EnemyPlayerTurn(int DealyforEnemy);

  // --- turns ---
  void checkeTurn(bool IsUserTurn);
  void PlayerCardColorSet();
  void EnemyCardColorSet();

  // --- end of the match ---
  platform::Routine ChecktowerHealth();
  void checkwinlosscondition();
  platform::Routine CheckWinandLossCondition();

  // Headless autoplay of the player's turn: the enemy's pick, played through the player's
  // tap path (OnCardClicked with isPlayer true) while the player's turn lasts.
  platform::Routine AutoSelectAndClickForPlayer(float delay, int retryCount);

  // The card laid out at this board position, while it is on the board.
  [[nodiscard]] platform::Ref<platform::UiButton> cardAt(int position) const;
  // The board position of the card on this node, or -1.
  [[nodiscard]] int positionOf(const platform::Node& card) const;

  // True between a set request and its layout.
  [[nodiscard]] bool setPending() const;

  // No turn may open: a result screen shows, or the match was never built (its level
  // table was unusable). The arrow and the turn timer ask before they start a turn.
  [[nodiscard]] static bool turnsClosed();
  // The result screen shows: the pending pick, the win-or-loss checks, the health refresh
  // and a set on its way end here, so nothing of the board runs after the result.
  void endOfMatch();
  // Total health of a tower: the sum of its floors' health slider values.
  static float PlayerTotalHealth();
  static float EnemyTotalHealth();

 private:
  void writeSetLabel();
  void tintCards(platform::Color color);
  void showBanner(int spriteIndex, const char* caption);
  void startPick(bool forPlayer);
  // A side played by taps, tapped by the automatic player: the tap lands on the card's
  // position as a player's would, so a replay of the match taps the same way.
  platform::Routine tapLikeAPlayer(bool forRight, float delay, int retryCount);
  // The chooser's card among `playable` (CardChooserSeat), or the first without one.
  platform::Ref<platform::UiButton> chosenButton(const std::vector<platform::Ref<platform::UiButton>>& playable,
                                                 bool forPlayer);
  // The enemy's automatic card: the game's random pick, or the chooser's when it searches.
  platform::Ref<platform::UiButton> enemyButton();

  platform::RoutineHandle pick_{};
};

}  // namespace game
