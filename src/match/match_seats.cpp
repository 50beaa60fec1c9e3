/*
 * Switches the run into and out of two-player matches, keeping the session level across them, and
 * words turns and results according to whose screen it is.
 */
#include "match/match_seats.h"

#include "match/game_management.h"

namespace game {

void MatchSeats::beginTwoPlayers() {
  // Only the first call saves the level; a repeated one would otherwise overwrite it with a level
  // reached during two-player play.
  if (LevelBeforeTwoPlayers < 0) LevelBeforeTwoPlayers = int(GameManagement::SessionLevel);
  RightByTaps = true;
}

void MatchSeats::endTwoPlayers() {
  if (LevelBeforeTwoPlayers >= 0) GameManagement::SessionLevel = int(LevelBeforeTwoPlayers);
  LevelBeforeTwoPlayers = -1;
  RightByTaps = false;
}

AutoPlayerKind rightSideStrengthNamed(std::string_view enemy) {
  return enemy == "greedy" ? AutoPlayerKind::Greedy : AutoPlayerKind::Random;
}

bool MatchSeats::tapTurnOpen() { return GameManagement::UserTurn || RightTapTurn; }

const char* MatchSeats::sideName(bool left) { return left ? "LEFT" : "RIGHT"; }

std::string MatchSeats::turnCaption(bool leftTurn) {
  const Seat seat = ViewSeat;
  // For a Right seat on the right side's turn both comparisons are false, so they match and give
  // "YOUR TURN".
  if (seat != Seat::Shared) return leftTurn == (seat == Seat::Left) ? "YOUR TURN" : "ENEMY TURN";
  if (RightByTaps) return std::string(sideName(leftTurn)) + "'S TURN";
  return leftTurn ? "PLAYER TURN" : "ENEMY TURN";
}

bool MatchSeats::viewerWon(bool leftWon) { return ViewSeat == Seat::Right ? !leftWon : leftWon; }

std::string MatchSeats::resultTitle(bool leftWon) {
  if (ViewSeat == Seat::Shared && RightByTaps) return std::string(sideName(leftWon)) + " WINS";
  return viewerWon(leftWon) ? "YOU WIN" : "YOU LOSE";
}

}  // namespace game
