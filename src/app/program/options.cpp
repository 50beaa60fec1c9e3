/*
 * Turns the command line into an Options by registering every option with CLI11, letting it parse,
 * and then finishing what CLI11 cannot store by itself. Most values land directly in the caller's
 * Options; insets, presses, the reminder payload and the balance settings go to locals first and
 * are copied over after the parse. The validators at the top see the raw text before it is
 * converted, and the later steps rely on them: they unwrap the insets and the level range without
 * testing again. An empty result tells the caller to go on, a number is the exit code to stop
 * with.
 */
#include "app/program/options.h"

#include "app/replay/replay_file.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace app {

namespace {

// CLI11's ranges compare, and every comparison with NaN is false: NaN passed them all.
const CLI::Validator kFinite(
    [](std::string& text) {
      // A validator accepts with an empty string and refuses with the text of its message. A word
      // that does not convert gets the same message as infinity or NaN.
      double value = 0;
      if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value)) return std::string("not a finite number");
      return std::string();
    },
    "FINITE", "Finite");

// An unsigned option takes "-5" as 2^64 - 5 without a word; seeds are written as digits.
const CLI::Validator kDigits(
    [](std::string& text) {
      // The empty text needs its own test, because a search for a non-digit finds nothing in it
      // either. Signs, spaces and decimal points all fail the second test.
      if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::string("a seed is a whole number from 0 up, written in digits");
      // CLI11 would store the largest seed for any longer number: another match than asked for.
      std::uint64_t value = 0;
      // 18446744073709551615 still fits; 18446744073709551616 comes back with an out-of-range
      // error and is refused below.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size())
        return "seeds go from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
      return std::string();
    },
    "DIGITS", "Digits");

// "T,R,B,L": the covered edges of a phone's screen, in window pixels, as CSS writes an inset.
std::optional<platform::ScreenInsets> safeInsetsFrom(const std::string& text) {
  // Worked through for "44,0,34,0": the parts start at 0, 3, 5 and 8 and give top 44, right 0,
  // bottom 34, left 0. Too few commas, or a part that is no number, gives nullopt.
  float sides[4] = {0, 0, 0, 0};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The fourth side takes all the text that is left, so a fifth number does not go unnoticed:
    // "1,2,3,4,5" leaves "4,5" as the last part, which does not convert.
    const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const std::string part = text.substr(start, comma - start);
    double value = -1;
    // NaN would slip past both comparisons, so the finite test has to stand beside them.
    if (!CLI::detail::lexical_cast(part, value) || !std::isfinite(value) || value < 0 || value > 4096) return std::nullopt;
    sides[i] = static_cast<float>(value);
    start = comma + 1;
  }
  if (start != text.size() + 1) return std::nullopt;
  return platform::ScreenInsets{sides[0], sides[1], sides[2], sides[3]};
}

// Runs the parser that parseOptions calls again after the parse and drops its result here, so the
// check and the later conversion cannot disagree.
const CLI::Validator kSafeInsets(
    [](std::string& text) {
      return safeInsetsFrom(text) ? std::string()
                                  : "wants TOP,RIGHT,BOTTOM,LEFT: four numbers of pixels from 0 to 4096, got " + text;
    },
    "T,R,B,L", "SafeInsets");

// Options uses an empty path for "not given". Without this check an explicit empty --store would
// quietly mean the user's data folder, and an empty --record would record nothing.
const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("the path is empty") : std::string(); }, "PATH",
    "NotEmpty");

// A level the game can advance from: the next one must still be a level number. Levels past
// the level table loop over it, so the bound is the counter's, not the table's.
constexpr long long kLastLevel = INT_MAX - 1;

// CLI11 says "Could not convert" for a word and prints its own bound for a range; a player
// wants to read what a level is.
const CLI::Validator kLevelNumber(
    [](std::string& text) {
      // Read as long long so that a number just past the int range still reaches the range
      // message: 2147483646 is accepted, 2147483647 is told the bounds.
      long long value = 0;
      if (!CLI::detail::lexical_cast(text, value)) return "not a number: " + text;
      if (value < 1 || value > kLastLevel) return "levels are numbered from 1 to " + std::to_string(kLastLevel);
      return std::string();
    },
    "LEVEL", "LevelNumber");

// "FIRST-LAST" or "N": the levels the balance lab plays. Checked by kLevelRange first.
std::optional<std::pair<int, int>> levelRange(const std::string& text) {
  // "3-7" splits into "3" and "7". "12" has no dash, so the first substr takes the whole text and
  // both ends become 12. "-5" and "3-" leave one side empty, and "1-2-3" leaves "2-3", which is
  // not all digits; these are refused.
  const auto dash = text.find('-');
  long long first = 0, last = 0;
  const std::string a = text.substr(0, dash);
  const std::string b = dash == std::string::npos ? a : text.substr(dash + 1);
  if (a.empty() || b.empty() || a.find_first_not_of("0123456789") != std::string::npos ||
      b.find_first_not_of("0123456789") != std::string::npos || !CLI::detail::lexical_cast(a, first) ||
      !CLI::detail::lexical_cast(b, last))
    return std::nullopt;
  // With 1 <= first <= last <= kLastLevel both numbers fit an int, which the casts below depend
  // on.
  if (first < 1 || last < first || last > kLastLevel) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(first), static_cast<int>(last)};
}

const CLI::Validator kLevelRange(
    [](std::string& text) {
      return levelRange(text) ? std::string()
                              : "wants FIRST-LAST with 1 <= FIRST <= LAST <= " + std::to_string(kLastLevel) + ", got " + text;
    },
    "FIRST-LAST", "LevelRange");

// Only PNG files are written; a .jpg name would get PNG bytes under a JPEG name.
const CLI::Validator kPngName(
    [](std::string& text) {
      // Works on a copy, so "Shot.PNG" passes and keeps its spelling. A file called just ".png"
      // has no extension for std::filesystem and is refused.
      std::string ext = std::filesystem::path(text).extension().string();
      // The lambda takes unsigned char because std::tolower is undefined for negative values,
      // which a plain char of a non-ASCII name can have.
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      return ext == ".png" ? std::string() : std::string("screenshots are written as PNG: name the file *.png");
    },
    "FILE.png", "PngName");

// The latest game second a screenshot may be taken at: four matches' worth, far more than a
// screenshot needs, and a bound on what a typo costs.
constexpr double kLatestScreenshot = 3600;

}  // namespace

// CLI11 keeps references to the fields of out and to the locals below, so those locals must live
// until the parse is done. When an exit code is returned, out may already be partly or wholly
// filled.
std::optional<int> parseOptions(int argc, char** argv, Options& out) {
  CLI::App cli{"Stackfire: a turn-based battle between two towers of weapon boxes."};
  cli.set_version_flag("--version", std::string("stackfire ") + kVersion);
  // --help shows each option's default next to it.
  cli.option_defaults()->always_capture_default();
  cli.add_flag("--headless", out.headless, "Run without a window, audio device or display");
  cli.add_option("--scene", out.scene, "Scene to open: start (the home screen after the start screen), home or battle")
      ->check(CLI::IsMember({"start", "home", "battle"}));
  auto* level = cli.add_option("--level", out.level, "Play this level; the saved level stays as it is unless --save-level")
                    ->check(kLevelNumber);
  // Refused without --level, since there would be no level to store.
  cli.add_flag("--save-level", out.saveLevel, "Store --level as the saved level (progress from there is saved)")
      ->needs(level);
  // The option pointer is kept because the value cannot tell a typed --seed 1 from the default 1;
  // the count read after the parse can.
  auto* seed = cli.add_option("--seed", out.seed,
                              "Seed of the random numbers; the same seed replays the same match (a window "
                              "without it draws a new seed each run)")
                   ->check(kDigits);
  cli.add_flag("--autoplay", out.autoplay, "Both sides pick their cards automatically");
  cli.add_option("--player", out.player,
                 "How the automatic player of --autoplay picks: random (any playable card), greedy (the most "
                 "damage, else the weakest floor type) or search (plays each card ahead and takes the best)")
      ->check(CLI::IsMember({"random", "greedy", "search"}));
  cli.add_option("--seconds", out.seconds, "Game seconds a headless run may last")->check(kFinite)->check(CLI::PositiveNumber);
  cli.add_option("--matches", out.matches, "Matches to play in a row through the result screen's buttons")
      ->check(CLI::Range(1, 100000));
  cli.add_flag("--same-level", out.sameLevel,
               "With --matches: after a win play the same level again (as after a loss), not the next one");
  cli.add_option("--store", out.storePath, "Key-value store file (default: the user's data folder)")
      ->check(kNotEmpty);
  cli.add_flag("--memory-store", out.memoryStore, "Keep progress in memory only; nothing is written");
  cli.add_option("--log", out.logPath, "Also write the log to this file");
  cli.add_option("--analytics", out.analyticsPath, "Write analytics events as JSON lines to this file");
  cli.add_option("--speed", out.speed, "Game speed factor")->check(kFinite)->check(CLI::Range(0.05, 100.0));
  cli.add_option("--frame-time", out.frameTime, "Fixed frame time of a headless run, in seconds")
      ->check(kFinite)->check(CLI::Range(0.001, 0.1));
  auto* screenshot = cli.add_option("--screenshot", out.screenshot, "Render one frame off screen to this PNG file and exit")
                         ->check(kPngName);
  cli.add_option("--at", out.at, "Game second at which --screenshot is taken")
      ->check(kFinite)->check(CLI::Range(0.0, kLatestScreenshot))->needs(screenshot);
  cli.add_option("--width", out.width, "Window or screenshot width in pixels")->check(CLI::Range(120, 8192));
  cli.add_option("--height", out.height, "Window or screenshot height in pixels")->check(CLI::Range(120, 8192));
  cli.add_flag("--fullscreen", out.fullscreen, "Open the window covering the display (F11 switches)");
  // Kept as text during the parse; safeInsetsFrom turns it into numbers afterwards.
  std::string safeInsets;
  auto* safeInsetsOption =
      cli.add_option("--safe-insets", safeInsets,
                     "TOP,RIGHT,BOTTOM,LEFT: window or screenshot pixels a phone's notch and home bar cover; the "
                     "interface keeps out of them")
          ->check(kSafeInsets);
  cli.add_option("--frames", out.frames, "Window: close after presenting this many frames (0: no limit), for measuring")
      ->check(CLI::Range(0L, 100000000L));
  cli.add_option("--font", out.fontPath, "TrueType font for texts (default: DejaVu Sans)");
  cli.add_flag("--quiet", out.quiet, "Print only result lines, not the game log");
  cli.add_flag("--verbose", out.verbose,
               "Print the whole game log where a short summary is the default (the match played for want of a display)");
  std::string opened;
  auto* openedOption = cli.add_option("--opened-from-notification", opened,
                                      "Start as if the player had tapped a reminder with this payload");
  // A vector takes several values, and the checks run on each one.
  cli.add_option("--away-at", out.awayAt, "Headless: game seconds at which the app goes to the background")
      ->check(kFinite)->check(CLI::NonNegativeNumber);
  cli.add_option("--away-for", out.awayFor, "Headless: game seconds each trip to the background lasts")
      ->check(kFinite)->check(CLI::PositiveNumber);
  std::vector<std::string> presses;
  cli.add_option("--press", presses,
                 "NAME@SECONDS: before --screenshot is taken, press the button of the node NAME at that game second "
                 "(repeatable; the first node of that name)");
  cli.add_option("--record", out.recordPath, "Write the first match of a battle to this replay file")
      ->check(kNotEmpty);
  auto* replayOption = cli.add_option("--replay", out.replayPath, "Play this replay file again headless and check every turn")
      ->check(kNotEmpty);
  // The exclusion works both ways, so a run has at most one replay source.
  cli.add_option("--replay-link", out.replayLink,
                 "As --replay, with the replay of a shared link (the whole link, its #replay= fragment or the code)")
      ->check(kNotEmpty)->excludes(replayOption);
  cli.add_option("--stats", out.statsPath,
                 "Headless battle: append each match's statistics to this file, one JSON line a match")
      ->check(kNotEmpty);
  cli.add_flag("--report-memory", out.reportMemory,
               "After each headless match print \"MEMORY match N rss_kb K\" (resident memory)");
  // Two players and the seat of the screen.
  cli.add_option("--enemy", out.enemy,
                 "Who plays the right tower: random (the game's own pick, Classic), greedy, search (plays each card "
                 "ahead, Hard), or human (a second player's taps in its turns; with --autoplay the automatic player "
                 "of --player taps for it)")
      ->check(CLI::IsMember({"random", "greedy", "search", "human"}));
  cli.add_option("--view", out.view,
                 "Whose seat the screen is drawn from: shared, left, or right (mirrored: the right tower on the left)")
      ->check(CLI::IsMember({"shared", "left", "right"}));

  // Filled by the subcommand's options but copied to out only when the subcommand was given,
  // because main starts the lab whenever out.balance holds a value.
  BalanceOptions lab;
  // This default is parsed after the command line and overwrites lab's own firstLevel and
  // lastLevel. CLI11 does not run validators on a captured default, so the text here must itself
  // be a valid range.
  std::string levels = "1-40";
  // Several names below repeat those of the main program but write to lab. "balance --matches 50"
  // plays 50 per level and player, while "--matches 50 balance" sets out.matches and leaves the
  // lab at 200.
  CLI::App* balance = cli.add_subcommand(
      "balance", "Play seeded autoplay matches of each level for the random and the greedy player and write "
                 "DIR/balance.csv and DIR/balance.png");
  balance->add_option("--levels", levels, "Levels to play: FIRST-LAST or one level")->check(kLevelRange);
  balance->add_option("--matches", lab.matches, "Matches per level and player")->check(CLI::Range(1, 100000));
  balance->add_option("--jobs", lab.jobs, "Threads playing at once (0: one per core)")->check(CLI::Range(0, 1024));
  balance->add_option("--out", lab.outDir, "Folder for balance.csv and balance.png")->check(kNotEmpty);
  balance->add_option("--seed", lab.firstSeed, "Seed of each level's first match; match k has this seed + k - 1")
      ->check(kDigits);
  balance->add_option("--seconds", lab.maxSeconds, "Game seconds a match may last")
      ->check(kFinite)->check(CLI::PositiveNumber);
  balance->add_option("--player", lab.players,
                      "Play the matches of the random and the greedy player (both), of all three (all), or of "
                      "one only: random, greedy or search (the slow one)")
      ->check(CLI::IsMember({"both", "all", "random", "greedy", "search"}));
  // The leading "!" makes the flag store false, so giving it turns off progress, which starts as
  // true.
  balance->add_flag("!--no-progress", lab.progress, "No progress bar on stderr");
  // --- online ---
  auto* connect = cli.add_option("--connect", out.connectUrl, "Play online through the match server at ws://HOST:PORT");
  auto* room = cli.add_option("--room", out.roomCode, "Online: join the room with this code")->needs(connect);
  auto* create = cli.add_flag("--create-room", out.createRoom, "Online: open a room and print its code for a friend")
                     ->needs(connect);
  // With the exclusion below, at most one of --quick, --room and --create-room can be given, and
  // each needs --connect.
  cli.add_flag("--quick", out.quickMatch, "Online: play the next player waiting (the default)")
      ->needs(connect)->excludes(room)->excludes(create);
  room->excludes(create);
  try {
    cli.parse(argc, argv);
    // Stays inside the outer try, so a malformed press ends through the same handler as CLI11's
    // own errors.
    for (const std::string& p : presses) {
      const auto at = p.rfind('@');
      double seconds = -1;
      try {
        // An '@' at position 0 would mean an empty node name; the time then stays at -1 and is
        // refused below. The inner catch is needed because std::stod throws standard exceptions,
        // which the ParseError handler would not take.
        if (at != std::string::npos && at > 0) seconds = std::stod(p.substr(at + 1));
      } catch (const std::exception&) {
        seconds = -1;
      }
      // std::stod reads "nan" and "inf" as numbers, hence the finite test.
      if (!std::isfinite(seconds) || seconds < 0) throw CLI::ValidationError("--press", "wants NAME@SECONDS, got " + p);
      out.presses.push_back({p.substr(0, at), seconds});
    }
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here too, as exceptions with exit code 0; exit prints the
    // matching text and returns the code.
    return cli.exit(e);
  }
  // A headless run steps by the frame time times the speed, and its replay records that step.
  if (!out.recordPath.empty() && out.headless && out.frameTime * out.speed > kLongestReplayFrameTime) {
    // Each value can be within its own range and the product still too large: the default 1/120 s
    // at --speed 15 steps 0.125 s, over the 0.1 s named in the message.
    std::fprintf(stderr, "stackfire: --record: a frame time of %g s at --speed %g steps %g s a frame; a replay steps "
                         "at most 0.1 s (lower --speed or --frame-time)\n", out.frameTime, out.speed,
                 out.frameTime * out.speed);
    // The code main also returns for a path it refuses.
    return 2;
  }
  // The count decides, not the text, so the optional records that the option was given whatever
  // its payload.
  if (openedOption->count() > 0) out.openedFromNotification = opened;
  // Unwrapped without a test because kSafeInsets has accepted the text. The count guard matters:
  // without the option the string is empty and would give nullopt.
  if (safeInsetsOption->count() > 0) out.safeInsets = *safeInsetsFrom(safeInsets);
  out.seedGiven = seed->count() > 0;
  if (balance->parsed()) {
    // Holds a value for any typed range, as kLevelRange let it through, and for the default above.
    const auto range = levelRange(levels);
    lab.firstLevel = range->first;
    lab.lastLevel = range->second;
    // Copied last, once the level bounds are in. No option sets lab.frameTime, so it keeps its
    // default of 1/120 s.
    out.balance = lab;
  }
  return std::nullopt;
}

}  // namespace app
