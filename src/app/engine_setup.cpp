#include "app/engine_setup.h"

#include "app/program/paths.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace app {

platform::EngineConfig makeEngineConfig(const Options& options) {
  platform::EngineConfig config;
  config.seed = options.seed;
  config.services.assetsDir = findAssetsDir();
  config.services.storePath = storeFile(options);
  if (!config.services.storePath.empty())
    config.services.notificationsFile = notificationsFileFor(config.services.storePath);
  config.services.analyticsFile = options.analyticsPath;
  config.safeInsets = options.safeInsets;
  return config;
}

void startLogFile(const Options& options) {
  if (!options.logPath.empty()) std::ofstream(options.logPath, std::ios::trunc);
}

void attachLogSinks(platform::Engine& engine, const Options& options) {
  // Lines logged while the engine started (a damaged store, say) are replayed to the sinks.
  if (!options.quiet) {
    const platform::LogLevel least = options.consoleLevel;
    engine.log().addSink(
        [least](const platform::LogLine& line) {
          if (line.level >= least) std::fputs((platform::formatLogLine(line) + "\n").c_str(), stdout);
        },
        true);
  } else {
    // Quiet runs print only result lines, but never hide an error.
    engine.log().addSink(
        [](const platform::LogLine& line) {
          if (line.level == platform::LogLevel::Error)
            std::fputs((platform::formatLogLine(line) + "\n").c_str(), stderr);
        },
        true);
  }
  if (!options.logPath.empty()) {
    // A run that builds engines one after another (the window around a replay) keeps every
    // engine's lines: the program started the file afresh once (startLogFile).
    auto file = std::make_shared<std::ofstream>(options.logPath, std::ios::app);
    if (!*file) {
      engine.log().error(fmt::format("Cannot write the log file {}.", options.logPath));
    } else {
      engine.log().addSink([file](const platform::LogLine& line) { *file << platform::formatLogLine(line) << '\n'; },
                           true);
    }
  }
  // A long run must not keep every line in memory; tests read the capture, not the program.
  engine.log().setCaptureEnabled(false);
}

void applyLevelOption(const Options& options) {
  if (!options.level) return;
  if (options.saveLevel) {
    game::GameManagement::SessionLevel = 0;
    game::GameManagement::SetCurrentLevel(*options.level);
  } else {
    game::GameManagement::SessionLevel = *options.level;
  }
}

void applySeatOptions(const Options& options) {
  if (options.enemy == "human")
    game::MatchSeats::beginTwoPlayers();
  else
    game::MatchSeats::endTwoPlayers();
  game::MatchSeats::RightStrength = game::rightSideStrengthNamed(options.enemy);
  game::MatchSeats::ViewSeat = options.view == "right"  ? game::Seat::Right
                               : options.view == "left" ? game::Seat::Left
                                                        : game::Seat::Shared;
}

}  // namespace app
