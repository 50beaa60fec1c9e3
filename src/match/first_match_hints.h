// The hints of a player's first battle: one over the spinning arrow while it decides who
// starts, then, at the player's first turn, the board's hints one after the other. Each
// goes at the next tap anywhere or after `hintSeconds`. They are looks only: they let every
// tap through, and nothing of the match waits for them.
//
// They show once: the stored flag "hintsshown" is set to 1 when the board's hints begin,
// and a set flag keeps them away (the home screen's hints toggle clears it). They never
// show unless the program allows them (`Allowed`: a window or a screenshot of a match the
// player plays), so headless runs, tests and autoplayed matches never see them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"

#include <string>
#include <vector>

namespace game {

class FirstMatchHints : public platform::Component {
 public:
  static inline const platform::StaticValue<bool> Allowed{false};

  static inline const std::string HintsShownKey = "hintsshown";
  // Whether this player has yet to see the hints (the flag is not set).
  static bool Pending();
  // Clears or sets the flag, saved at once.
  static void SetPending(bool pending);

  platform::NodeRef arrowHint;               // over the spinning arrow
  platform::NodeRef arrowDial;               // the arrow's object; its hiding ends the arrow hint
  std::vector<platform::NodeRef> boardHints;  // shown in turn at the player's first turn
  float hintSeconds = 4;
  // The arrow spins for 14 s or more; its hint goes before that unless the dial goes first.
  float arrowHintSeconds = 6;
  // The board hint about covered cards, and its pointer (a child at the hint's centre line):
  // when that hint shows, the pointer moves over the first covered card on the board.
  int coveredCardHint = -1;
  platform::NodeRef coveredCardPointer;

  void onStart() override;
  void onFrame(float dt) override;

  // -1 before the board's hints, then the index of the one shown, then the count once done.
  [[nodiscard]] int boardHintIndex() const { return boardIndex_; }
  [[nodiscard]] bool showingArrowHint() const { return arrowShown_; }

 private:
  void showBoardHint(int index);
  void pointAtCoveredCard();
  bool active_ = false;
  bool arrowShown_ = false;
  int boardIndex_ = -1;
  float shownFor_ = 0;
  int taps_ = 0;
};

}  // namespace game
