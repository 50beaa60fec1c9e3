#include "app/headless_driver.h"

#include "app/battle_session.h"
#include "app/notification_hooks.h"
#include "app/paths.h"
#include "match/game_management.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"
#include "platform/services/file_key_value_store.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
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
  return config;
}

void startLogFile(const Options& options) {
  if (!options.logPath.empty()) std::ofstream(options.logPath, std::ios::trunc);
}

void attachLogSinks(platform::Engine& engine, const Options& options) {
  // Lines logged while the engine started (a damaged store, say) are replayed to the sinks.
  if (!options.quiet) {
    engine.log().addSink(
        [](const platform::LogLine& line) { std::fputs((platform::formatLogLine(line) + "\n").c_str(), stdout); },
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

int runHeadless(const Options& options) {
  platform::Engine engine(makeEngineConfig(options));
  attachLogSinks(engine, options);
  engine.clock().setTimeScale(options.speed);
  scenes::registerGameScenes(engine);
  applyOpenedFromNotification(engine, options);
  scheduleAwayTrips(engine, options);
  applyLevelOption(options);
  if (options.scene == "battle") return runBattleSession(engine, options);

  const auto index = engine.sceneIndex(options.scene);
  if (!index) {
    std::fprintf(stderr, "stackfire: no scene named %s\n", options.scene.c_str());
    return 2;
  }
  engine.loadSceneNow(*index);
  engine.runFor(options.seconds, options.frameTime);
  const bool saved = engine.store().save();
  std::printf("Ran %.2f seconds of game time in %ld frames.\n", engine.clock().time(), engine.clock().frameCount());
  return saved ? 0 : 1;
}

int playHeadlessInstead(const Options& options, const std::string& why) {
  Options headless = options;
  headless.headless = true;
  headless.scene = "battle";
  headless.autoplay = true;
  // Nobody asked for this match: it leaves the player's progress alone unless a store was
  // named, and tells its end in a few lines rather than the whole log.
  if (headless.storePath.empty()) headless.memoryStore = true;
  if (!options.verbose) {
    headless.quiet = true;
    headless.summary = true;
  }
  std::printf("%s: playing a headless match on %s instead; see --headless.\n", why.c_str(),
              headless.memoryStore ? "an in-memory store (nothing is saved)" : ("the store " + headless.storePath).c_str());
  return runHeadless(headless);
}

}  // namespace app
