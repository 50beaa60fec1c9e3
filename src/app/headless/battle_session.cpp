#include "app/headless/battle_session.h"

#include "app/search/search_seat.h"

#include "app/engine_setup.h"
#include "app/program/paths.h"
#include "app/replay/match_recording.h"
#include "app/replay/replay_library.h"
#include "app/result_line.h"

#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_stats.h"
#include "match/turn_hand_over.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/services/json_lines_file.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "scenes/game_scenes.h"
#include "strikes/strike_events.h"
#include "towers/box_fired.h"
#include "units/ground_unit_stats.h"
#include "weapons/drone_bomb_damage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

namespace app {

namespace {

// The result screen scales in over half a second; a player taps once it stands still.
constexpr double kReadTime = 1.0;

void printResult(const LineSink& out, const game::MatchResult& r, double matchSeconds) {
  out(resultLine(r, matchSeconds));
}

// The same result for a reader: who won, what each tower has left, how long it took.
void printSummary(const LineSink& out, const game::MatchResult& r, double matchSeconds) {
  const int seconds = static_cast<int>(matchSeconds);
  out(fmt::format("{} level {}. Your tower: {:.0f} health left, the enemy's: {:.0f}. Match time {}:{:02}.",
                  r.playerWon ? "You won" : "You lost", r.level, r.playerHealth, r.enemyHealth, seconds / 60,
                  seconds % 60));
}

// Presses a result-screen button the way a player does: a tap at its place on the screen.
// Returns false when the tap did not reach it.
bool tapButton(platform::Engine& engine, platform::UiButton& button, double frameTime) {
  const int before = button.pressCount();
  const platform::Vec3 at = button.node().position();  // canvas coordinates under a screen canvas
  engine.input().queueCanvasTap({at.x, at.y});
  platform::Ref<platform::UiButton> ref = button.node().getRef<platform::UiButton>();
  engine.frame(frameTime);
  // The press asked for a scene load, which ran at the end of that frame: the button is gone.
  if (auto* b = ref.get()) return b->pressCount() > before;
  return true;
}

// How often each box number fired in the match, per side: "FIRED player 1=3 2=0 ... enemy ...".
struct FiringCounts {
  int player[7] = {};
  int enemy[7] = {};
  void add(int box, bool isEnemy) {
    if (box >= 1 && box <= 6) ++(isEnemy ? enemy : player)[box];
  }
  void print(const LineSink& out) const {
    std::string line = "FIRED player";
    for (int b = 1; b <= 6; ++b) line += fmt::format(" {}={}", b, player[b]);
    line += " enemy";
    for (int b = 1; b <= 6; ++b) line += fmt::format(" {}={}", b, enemy[b]);
    out(line);
  }
};

// Every hand-over of the match by kind: "HANDOVERS box=12 floor=3 ... total=25".
void printHandOvers(const LineSink& out, const game::HandOverCounts& counts) {
  std::string line = "HANDOVERS";
  for (std::size_t k = 0; k < game::kHandOverKinds; ++k)
    line += fmt::format(" {}={}", game::handOverName(static_cast<game::HandOverKind>(k)), counts.byKind[k]);
  line += fmt::format(" total={}", counts.total());
  out(line);
}

// What each kind of ground unit did in the match: "UNITS robot plays=2 shots=14 hits=12
// damage=72 hero_kills=2 tesla ... lasertank ...". Damage counts the hits' points as the
// floors take them.
void printUnitStats(const LineSink& out) {
  std::string line = "UNITS";
  for (std::size_t k = 0; k < game::kGroundUnitKinds; ++k) {
    const auto kind = static_cast<game::GroundUnitKind>(k);
    const game::GroundUnitTally& t = game::GroundUnitStats::of(kind);
    line += fmt::format(" {} plays={} shots={} hits={} damage={} hero_kills={}", game::groundUnitName(kind), t.plays,
                        t.shots, t.hits, t.damage, t.heroKills);
  }
  out(line);
}

// What the air strikes did in the match: "STRIKES drone plays=2 hits=5 damage=140 bomber
// plays=1 hits=7 damage=84 heal plays=1 restored=30". Damage is what the hits dealt, in
// whole points as the floors took them; restored is the health the heal drones gave back.
struct StrikeCounts {
  int dronePlays = 0, droneHits = 0, droneDamage = 0;
  int bomberPlays = 0, bomberHits = 0, bomberDamage = 0;
  int healPlays = 0, healed = 0;

  // The counts listen for as long as the returned connections live.
  [[nodiscard]] std::vector<platform::Connection> listen() {
    std::vector<platform::Connection> c;
    c.push_back(game::StrikeLaunched.subscribe([this](game::HandOverKind kind) {
      if (kind == game::HandOverKind::AttackDrone) ++dronePlays;
      if (kind == game::HandOverKind::Bomber) ++bomberPlays;
      if (kind == game::HandOverKind::HealDrone) ++healPlays;
    }));
    c.push_back(game::DroneBombHit.subscribe([this](int damage) { ++droneHits, droneDamage += damage; }));
    c.push_back(game::MissileHit.subscribe([this](int damage) { ++bomberHits, bomberDamage += damage; }));
    c.push_back(game::HealRestored.subscribe([this](int health) { healed += health; }));
    return c;
  }
  void print(const LineSink& out) const {
    out(fmt::format("STRIKES drone plays={} hits={} damage={} bomber plays={} hits={} damage={} heal plays={} "
                    "restored={}",
                    dronePlays, droneHits, droneDamage, bomberPlays, bomberHits, bomberDamage, healPlays, healed));
  }
  void reset() {
    dronePlays = droneHits = droneDamage = bomberPlays = bomberHits = bomberDamage = healPlays = healed = 0;
  }
};
// The resident memory of this process, so a long run shows whether it grows.
void printMemory(const LineSink& out, int match) {
  std::ifstream status("/proc/self/status");
  long kb = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) kb = std::strtol(line.c_str() + 6, nullptr, 10);
  }
  out(fmt::format("MEMORY match {} rss_kb {}", match, kb));
}

}  // namespace

nlohmann::json statsLine(const game::MatchStatistics& stats, uint64_t seed, int match) {
  nlohmann::json line = game::statisticsJson(stats);
  // A run's later matches go on from where the first left the generator: the seed and the
  // match's place in the run say which match this is.
  line["seed"] = seed;
  line["match"] = match;
  return line;
}

void printLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int runBattleSession(platform::Engine& engine, const Options& options, const LineSink& out) {
  applyLevelOption(options);
  applySeatOptions(options);
  game::GameManagement::AutoPlayPlayer = options.autoplay;
  game::GameManagement::AutoPlayStrength =
      game::autoPlayerKindNamed(options.player).value_or(game::AutoPlayerKind::Random);

  // The look-ahead player keeps the match from its start, so it is seated first.
  std::optional<SearchSeat> searchSeat;
  if (options.player == "search" || options.enemy == "search") searchSeat.emplace(engine, options);

  std::optional<game::MatchResult> pending;
  const platform::Connection finished =
      game::MatchResults::Finished.subscribe([&pending](const game::MatchResult& r) { pending = r; });

  FiringCounts fired;
  const platform::Connection firings = game::BoxFired.subscribe([&fired](int box, bool isEnemy) { fired.add(box, isEnemy); });

  StrikeCounts strikes;
  const std::vector<platform::Connection> strikeConnections = strikes.listen();

  std::optional<platform::JsonLinesFile> statsFile;
  if (!options.statsPath.empty()) statsFile.emplace(options.statsPath, engine.log());

  // Every match goes into the user's replay library too (a setting, on unless turned off);
  // a memory store writes nothing anywhere. --record keeps the first match.
  std::optional<MatchRecording> recording;
  if (!options.recordPath.empty() || (!options.memoryStore && engine.store().getInt(game::UIManager::KeepReplaysKey, 1) == 1))
    recording.emplace(engine, options);
  engine.loadSceneNow(scenes::kBattleScene);
  // --seconds bounds each match, so that a long run of --matches is not cut short by the
  // sum of sound matches.
  int exitCode = 0;
  for (int match = 1; match <= options.matches; ++match) {
    const double start = engine.clock().time();
    pending.reset();
    game::TurnHandOver::resetCounts();
    game::GroundUnitStats::reset();
    engine.runFor(options.seconds, options.frameTime, [&pending] { return pending.has_value(); });
    if (!pending) {
      out(fmt::format("RESULT none: no result after {:g} seconds", options.seconds));
      exitCode = 2;
      break;
    }
    if (options.summary) {
      printSummary(out, *pending, pending->gameTime - start);
    } else {
      printResult(out, *pending, pending->gameTime - start);
      fired.print(out);
      printHandOvers(out, game::TurnHandOver::counts());
      printUnitStats(out);
      strikes.print(out);
    }
    if (statsFile) {
      // The statistics were completed before the result was raised. A failed write is
      // logged by the file and makes the run's exit code say so.
      const auto& stats = game::MatchStatsRecorder::Last;
      if (!stats || !statsFile->append(statsLine(*stats, options.seed, match))) exitCode = 1;
    }
    // The recording completed itself when the result was raised.
    if (recording && !recording->recordWritten()) exitCode = 1;
    if (options.reportMemory) printMemory(out, match);
    fired = {};
    strikes.reset();
    if (match == options.matches) break;

    // On through the result screen, as a player would: next level after a win, restart
    // after a loss.
    engine.runFor(kReadTime, options.frameTime);
    auto* ui = game::UIManager::Instance.get();
    if (options.sameLevel && pending->playerWon && ui) {
      // The win screen has no retry button: the restart a loss offers, pressed for it, so
      // that a measure of "level N, five matches" plays level N five times.
      ui->RestartGame();
      engine.frame(options.frameTime);
      continue;
    }
    auto* button = ui ? (pending->playerWon ? ui->WinNextBtn.get() : ui->LossRestartBtn.get()) : nullptr;
    if (!button) {
      std::fputs("stackfire: the result screen has no button to go on with\n", stderr);
      exitCode = 2;
      break;
    }
    if (!tapButton(engine, *button, options.frameTime)) {
      engine.log().warning("The tap on the result screen missed its button; pressing it directly.");
      button->press();
      engine.frame(options.frameTime);
    }
  }
  // The store logged why; a run that lost progress must not look like a sound one.
  if (!engine.store().save() && exitCode == 0) exitCode = 1;
  return exitCode;
}

}  // namespace app
