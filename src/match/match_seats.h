// Who plays each side of a match and whose screen it is. The left tower (MatchTower::Player)
// is played by taps; the right one (MatchTower::Enemy) by the game's automatic pick, or, in a
// two-player match, by taps in its own turn. The screen is shared by both players on one
// device, or belongs to one side: the right side's screen draws the match mirrored, so that
// its own tower stands on the left. Neither choice changes what the match computes from the
// same taps; they change who may tap and what the captions say.
#pragma once

#include "match/auto_player.h"
#include "platform/core/statics.h"

#include <string>
#include <string_view>

namespace game {

enum class Seat { Shared, Left, Right };

class MatchSeats {
 public:
  MatchSeats() = delete;

  // Two players: the right side's turns wait for a tap instead of the automatic pick, and
  // the match touches no coins, levels or unlocks of the store.
  static inline const platform::StaticValue<bool> RightByTaps{false};
  // How the right side's automatic pick chooses when it is not played by taps and does not
  // search (CardChooserSeat::EnemySearches): random or greedy.
  static inline const platform::StaticValue<AutoPlayerKind> RightStrength{AutoPlayerKind::Random};
  // While the right side's turn takes a tap (two players only); cleared by its play.
  static inline const platform::StaticValue<bool, platform::StaticLife::Scene> RightTapTurn{false};
  // Whose screen this is: Shared on one device, or the one side's (the online client's).
  static inline const platform::StaticValue<Seat> ViewSeat{Seat::Shared};
  // The stored setting that shows "Pass the phone" between the turns of a two-player match
  // (0 or absent: off).
  static inline const std::string HandOverScreenKey = "handoverscreen";
  // GameManagement::SessionLevel as it was when two-player matches began; -1: not begun.
  static inline const platform::StaticValue<int> LevelBeforeTwoPlayers{-1};

  // Starts and ends two-player matches. A two-player NEXT moves on for this run only
  // (GameManagement::SessionLevel), so the level played before comes back at the end.
  static void beginTwoPlayers();
  static void endTwoPlayers();

  // The screen is seen from the right side's seat: the world is drawn mirrored.
  [[nodiscard]] static bool mirrored() { return ViewSeat == Seat::Right; }
  // A card tap would play now, for either side.
  [[nodiscard]] static bool tapTurnOpen();
  // What a side is called on this screen ("LEFT", "RIGHT").
  [[nodiscard]] static const char* sideName(bool left);
  // The banner's words when the left (or the right) side's turn opens.
  [[nodiscard]] static std::string turnCaption(bool leftTurn);
  // The headline of the result screen, and whether this screen's side won (the win screen
  // shows, else the loss screen). On a shared screen of two players the left side's win is
  // the win screen, named for the side.
  [[nodiscard]] static std::string resultTitle(bool leftWon);
  [[nodiscard]] static bool viewerWon(bool leftWon);
};

// The right side's automatic pick for an --enemy name or a replay's "enemy": greedy for
// "greedy", else the game's own random pick (a searching or tapping right side has its own
// way to its cards).
[[nodiscard]] AutoPlayerKind rightSideStrengthNamed(std::string_view enemy);

}  // namespace game
