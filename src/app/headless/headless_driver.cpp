/*
 * Readies an engine from the options, in one fixed order. A battle then goes to the battle
 * session, whose exit code is passed on; another scene runs for a set span of game time. The
 * substitute match only edits a copy of the options before taking the same path.
 */
#include "app/headless/headless_driver.h"

#include "app/engine_setup.h"
#include "app/headless/battle_session.h"
#include "app/notification_hooks.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"
#include "platform/services/file_key_value_store.h"
#include "scenes/game_scenes.h"

#include <cstdio>
#include <string>

namespace app {

int runHeadless(const Options& options) {
  platform::Engine engine(makeEngineConfig(options));
  attachLogSinks(engine, options);
  engine.clock().setTimeScale(options.speed);
  scenes::registerGameScenes(engine);
  applyOpenedFromNotification(engine, options);
  scheduleAwayTrips(engine, options);
  // Other scenes get the level and the seats from these two calls; runBattleSession applies both
  // again itself.
  applyLevelOption(options);
  applySeatOptions(options);
  if (options.scene == "battle") return runBattleSession(engine, options);

  const auto index = engine.sceneIndex(options.scene);
  // An unknown name ends the run here, before the store save below.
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
  // The joined store name is a temporary that lives until printf returns, so its c_str() stays
  // valid.
  std::printf("%s: playing a headless match on %s instead; see --headless.\n", why.c_str(),
              headless.memoryStore ? "an in-memory store (nothing is saved)" : ("the store " + headless.storePath).c_str());
  return runHeadless(headless);
}

}  // namespace app
