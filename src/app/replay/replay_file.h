// A recorded match as one JSON document: what it needs to start again exactly (level, seed,
// frame time, the level-table entry it played, the card levels it was played with), every
// tap of the player on a card, and the state hash after every turn and the result line.
#pragma once

#include "app/version.h"
#include "match/level_data.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Version 2 added where the match started (`start`). Version 3 is the first whose game keeps
// its countdowns (turn timer, health bars, laser sweep, missile turns, unit decay) on the tick
// clock: a match recorded before plays differently now, so an older file is still read but
// its playback says which game recorded it. Every file is written as the current version.
inline constexpr int kReplayFormatVersion = 3;
inline constexpr const char* kGameVersion = kVersion;
// The frame times a replay file may hold, in seconds.
inline constexpr double kShortestReplayFrameTime = 0.001;
inline constexpr double kLongestReplayFrameTime = 0.1;

// A tap on a card (the player's, or in a two-player match either side's): the frame it lands in, the card's board position (its index in
// the set as laid out) and the id that position held.
struct ReplayInput {
  long frame = 0;
  int position = 0;
  int card = 0;
};

// The state a turn left, hashed by part so that a difference can be named.
struct TurnHashes {
  uint64_t healths = 0;    // floor healths and box numbers, per side
  uint64_t positions = 0;  // floor positions, rounded
  uint64_t board = 0;      // the board's card ids and places, and whose turn opens
  long frame = 0;          // when the turn opened: a late action shows even where all else rests
  [[nodiscard]] uint64_t whole() const;
};

struct ReplayTurn {
  TurnHashes hashes;
};

// Where a match began that did not begin a fresh run: a later match of a run, or one
// started from the home screen. Playback sets the generator and the clock to this before it
// builds the battle, so the match draws the same numbers in the same frames.
struct ReplayStart {
  platform::Random::State random{};
  platform::Clock::State clock;
};

// The highest card level a replay keeps. A match shows a card's level only as its stars (none
// below 1, all of them from the top level up), so a level beyond this plays the same match.
inline constexpr int kHighestReplayCardLevel = 1000;

struct Replay {
  int formatVersion = kReplayFormatVersion;  // what the file said; written as the current one
  std::string gameVersion = kGameVersion;
  int level = 1;
  uint64_t seed = 1;
  double frameTime = 1.0 / 120.0;
  bool autoplay = false;
  std::string player = "random";  // the automatic player's strength; files before it had random
  // Who played the right tower: random (the game's own pick), greedy, search (its picks are
  // enemyPicks) or human (taps, which are among the inputs); files before it had the game's
  // own pick.
  std::string enemy = "random";
  std::optional<ReplayStart> start;  // none: the engine's first scene, from the plain seed
  game::Level entry;
  std::array<int, game::kLastCardId + 1> cardLevels{};  // index = card id; 0 unused
  std::vector<ReplayInput> inputs;
  // The searching enemy's picks (Hard, --enemy search), in order: its look-ahead is not
  // played again, its cards are. Empty and left out of the file for any other enemy.
  std::vector<ReplayInput> enemyPicks;
  std::vector<ReplayTurn> turns;
  std::string result;
};

// A replay whose game played by other rules than this one: another version recorded it, or a
// game before the current file format.
[[nodiscard]] bool recordedByAnotherGame(const Replay& replay);

[[nodiscard]] std::string hashText(uint64_t hash);  // 16 lower-case hex digits

[[nodiscard]] std::string writeReplay(const Replay& replay);

// Either the replay or one line that says what is wrong with the document.
struct ReplayParse {
  std::optional<Replay> replay;
  std::string error;
};
[[nodiscard]] ReplayParse parseReplay(std::string_view text);

// A JSON document of this format (of any version) is at the path: a file the game wrote.
[[nodiscard]] bool isReplayFile(const std::string& path);

}  // namespace app
