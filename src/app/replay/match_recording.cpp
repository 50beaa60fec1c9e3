#include "app/replay/match_recording.h"

#include "app/program/paths.h"
#include "app/result_line.h"
#include "match/match_result.h"
#include "match/ui_manager.h"
#include "platform/engine/engine.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/key_value_store.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

namespace app {

MatchRecording::MatchRecording(platform::Engine& engine, const Options& options)
    : engine_(engine), options_(options), recordPath_(options.recordPath) {
  if (!options.memoryStore) library_.emplace(replayFolderFor(storeFile(options)), engine.log());
  // The replays beside the store are the game's own space: on a full disk they go first.
  if (auto* store = fileStore(); store && library_) store->setSpaceFreer([this] { return library_->removeOldest(); });
  building_ = engine.sceneBuilding().subscribe([this](int scene) {
    // A match left for another scene (home, or a restart) has no result to keep.
    recorder_.reset();
    if (scene == scenes::kBattleScene) recorder_.emplace(engine_, options_, recordPath_);
  });
  finished_ = game::MatchResults::Finished.subscribe([this](const game::MatchResult& r) {
    if (recorder_) finish(resultLine(r, r.gameTime - recorder_->startTime()));
  });
}

MatchRecording::~MatchRecording() {
  if (auto* store = fileStore()) store->setSpaceFreer({});
}

platform::FileKeyValueStore* MatchRecording::fileStore() const {
  return dynamic_cast<platform::FileKeyValueStore*>(&engine_.store());
}

void MatchRecording::finish(const std::string& resultText) {
  if (!recorder_->finish(resultText)) recordWritten_ = false;
  recordPath_.clear();  // --record keeps the first match only
  // A replay takes space that the player's progress could not find.
  const auto* store = fileStore();
  if (library_ && store && store->lastSaveFailed()) {
    engine_.log().warning("The progress could not be saved; the match's replay is not kept.");
  } else if (library_ && engine_.store().getInt(game::UIManager::KeepReplaysKey, 1) == 1) {
    if (auto kept = library_->keep(recorder_->replay()))
      engine_.log().info(fmt::format("Replay of the match kept as {}.", kept->string()));
  }
  last_ = recorder_->replay();
  recorder_.reset();
}

}  // namespace app
