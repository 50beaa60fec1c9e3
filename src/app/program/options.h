// Command-line options of the stackfire program.
#pragma once

#include "app/version.h"
#include "platform/core/log.h"
#include "platform/core/screen_insets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A button press asked for on the command line: the node's name and the game second.
struct Press {
  std::string node;
  double at = 0;
};

// `stackfire balance`: seeded autoplay matches per level for both player strengths.
struct BalanceOptions {
  int firstLevel = 1;
  int lastLevel = 40;
  int matches = 200;  // per level and player strength
  int jobs = 0;       // worker threads; 0: one per core
  std::string outDir = "balance";
  uint64_t firstSeed = 1;  // match k of a level has seed firstSeed + k - 1
  double maxSeconds = 900;
  double frameTime = 1.0 / 120.0;
  bool progress = true;
  // Which players' matches to play: "both", or one of them while a designer iterates on a
  // level (the other player's columns then count no matches).
  std::string players = "both";
};

struct Options {
  bool headless = false;
  std::string scene = "start";  // start (loads home), home, battle
  std::optional<int> level;     // the level to play; stored as the saved level only with saveLevel
  bool saveLevel = false;
  uint64_t seed = 1;
  bool seedGiven = false;  // --seed was on the command line
  bool autoplay = false;
  std::string player = "random";  // how the automatic player picks: random, greedy or search
  double seconds = 900;  // game time limit of a headless run
  int matches = 1;
  bool sameLevel = false;  // --matches: a win plays its level again rather than the next
  std::string storePath;  // empty: the user's data folder
  bool memoryStore = false;
  std::string logPath;
  std::string analyticsPath;
  double speed = 1;
  double frameTime = 1.0 / 120.0;
  std::string screenshot;
  double at = 0;
  bool fullscreen = false;  // the window opens covering the display
  int width = 540;
  int height = 960;
  platform::ScreenInsets safeInsets;  // window pixels a notch and a home bar cover (--safe-insets)
  bool quiet = false;
  // Log lines below this level go only to the log file, not to the terminal (the window's
  // log is in a file beside the store; the terminal shows what a player needs).
  platform::LogLevel consoleLevel = platform::LogLevel::Info;
  bool reportMemory = false;  // a MEMORY line after each match of a headless battle
  bool verbose = false;  // the full log even where a short summary is the default
  // A few readable lines per match in place of the result lines (a match nobody asked for).
  bool summary = false;
  std::string fontPath;
  long frames = 0;  // the window closes after presenting this many frames; 0: when the player closes it
  // Starts the game as if the player had tapped a reminder with this payload.
  std::optional<std::string> openedFromNotification;
  // Headless: game seconds at which the app goes to the background, each trip lasting awayFor.
  std::vector<double> awayAt;
  double awayFor = 5;
  std::vector<Press> presses;  // in the order given
  std::string recordPath;      // write the first match as a replay file
  std::string replayPath;      // play this replay file again and check it
  std::string replayLink;      // the same with a shared link's replay (a link, fragment or its code)
  std::string statsPath;       // headless battle: append each match's statistics as a JSON line
  std::optional<BalanceOptions> balance;  // the balance subcommand was given

  // Who plays the right tower: the game's own pick (random), the greedy pick, the look-ahead
  // (search: the Hard difficulty), or a second player's taps in its turns (human: two players
  // on one device; headless --autoplay taps for them with --player's automatic player).
  std::string enemy = "random";
  // Whose seat the screen is drawn from: shared (both players, or one against the game), or
  // right (mirrored: the right tower stands on the left and the captions speak to it).
  std::string view = "shared";

  // --- online: a match through the match server (stackfire-server) ---
  std::string connectUrl;  // ws://HOST:PORT; empty: no online match
  std::string roomCode;    // join this room
  bool createRoom = false;
  bool quickMatch = false;
};

// Parses argv. Returns an exit code when the program should stop at once (--help, or bad
// arguments), after printing what CLI11 has to say.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
