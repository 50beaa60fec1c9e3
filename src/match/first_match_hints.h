// The battle's hints, one at a time on the hint strip below the HUD, each gone at the next
// tap anywhere (the tap still reaches what it lands on) or, as a fallback, after
// `hintSeconds`. They are looks only: nothing of the match waits for them or reads them.
//
// What shows, in this order of precedence:
// - the first battle: "deciding who starts" while the arrow spins, and the board's hints at
//   the player's first turn; the stored flag "hintsshown" is set to 1 as the board's hints
//   begin (the home screen's hints toggle clears it);
// - one lesson a battle while the arrow spins, the next of `lessons` ("lessonsshown" counts
//   those shown);
// - at the player's first turn with a covered card on the board, the covered-card hint, once
//   ("coveredhintshown");
// - the first time each special card lies on the board, its line ("cardhintsshown", a bit
//   per card id).
// A hint about one card marks it with a frame. They never show unless the program allows
// them (`Allowed`: a window or a screenshot of a match the player plays), so headless runs,
// tests and autoplayed matches never see them and never store their progress.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class UiText;
}

namespace game {

class FirstMatchHints : public platform::Component {
 public:
  static inline const platform::StaticValue<bool> Allowed{false};

  static inline const std::string HintsShownKey = "hintsshown";
  static inline const std::string LessonsShownKey = "lessonsshown";
  static inline const std::string CoveredHintShownKey = "coveredhintshown";
  static inline const std::string CardHintsShownKey = "cardhintsshown";
  // Whether this player has yet to see the first battle's hints (the flag is not set).
  static bool Pending();
  // Clears or sets the flag, saved at once.
  static void SetPending(bool pending);

  enum class Kind { None, Arrow, Lesson, Board, CoveredCard, SpecialCard };

  platform::NodeRef strip;                   // the panel the words show on
  platform::Ref<platform::UiText> words;
  platform::NodeRef cardMark;                // the frame round the card a hint is about
  platform::NodeRef arrowDial;               // the arrow's object; it is hidden as the first turn opens
  std::string arrowHint;
  std::vector<std::string> boardHints;
  std::vector<std::string> lessons;
  std::string coveredCardHint;
  std::function<std::string(int)> specialCardHint;  // by card id
  int firstSpecialCard = 7;
  int lastSpecialCard = 13;
  float hintSeconds = 20;
  // The arrow spins for 14 s or more; its hint leaves room for the lesson after it.
  float arrowHintSeconds = 6;

  void onStart() override;
  void onFrame(float dt) override;

  [[nodiscard]] Kind showing() const { return showing_; }
  [[nodiscard]] std::string shownWords() const;
  // Board hints shown so far in this battle.
  [[nodiscard]] int boardHintsShown() const { return boardShown_; }

 private:
  [[nodiscard]] bool dialSpinning() const;
  [[nodiscard]] bool playersTurnOpen() const;
  [[nodiscard]] bool stillDue() const;
  void showNext();
  void show(Kind kind, const std::string& text, platform::NodeRef card = {});
  void hide();
  void followCard();

  bool active_ = false;
  bool firstBattle_ = false;
  bool arrowDone_ = false;
  bool lessonDone_ = false;
  int boardShown_ = 0;
  Kind showing_ = Kind::None;
  platform::NodeRef card_;
  float shownFor_ = 0;
  int taps_ = 0;
};

}  // namespace game
