// Records every match an engine plays: a recorder starts as each battle scene begins to
// build, and when the match's result comes the replay is complete. The first one goes to
// --record's file, every one to the replay library when there is one, and the latest stays
// at hand for the result screen's "Watch replay".
#pragma once

#include "app/program/options.h"
#include "app/replay/replay_library.h"
#include "app/replay/replay_session.h"
#include "platform/core/event.h"

#include <optional>
#include <string>

namespace platform {
class Engine;
class FileKeyValueStore;
}

namespace app {

class MatchRecording {
 public:
  // `options` must outlive this. With a memory store no library is kept; otherwise the
  // stored keepreplays, read as each match ends, says whether it goes there.
  MatchRecording(platform::Engine& engine, const Options& options);
  MatchRecording(const MatchRecording&) = delete;
  MatchRecording& operator=(const MatchRecording&) = delete;
  ~MatchRecording();

  // The replay of the last match that came to a result, if any.
  [[nodiscard]] const std::optional<Replay>& lastReplay() const { return last_; }
  // False once --record's file could not be written.
  [[nodiscard]] bool recordWritten() const { return recordWritten_; }

 private:
  void finish(const std::string& resultText);
  // The engine's store when it is a file (none for a memory store).
  [[nodiscard]] platform::FileKeyValueStore* fileStore() const;

  platform::Engine& engine_;
  const Options& options_;
  std::optional<ReplayLibrary> library_;
  std::optional<ReplayRecorder> recorder_;
  std::optional<Replay> last_;
  std::string recordPath_;  // emptied once the first match is written
  bool recordWritten_ = true;
  platform::Connection building_;
  platform::Connection finished_;
};

}  // namespace app
