/*
 * Records a match while it runs and plays a recording again in a fresh engine until the two part
 * or the match ends. The recorder fills one Replay from two events, the player's card taps and the
 * hand-overs, and finish() adds the result and writes it out. playReplay() puts the recorded
 * settings in place before the battle scene loads, then queues taps frame by frame while a
 * hand-over handler compares hashes. Both sides call hashTurnState() at the same event, which is
 * what makes their hashes comparable.
 */
#include "app/replay_session.h"

#include "app/battle_session.h"
#include "app/headless_driver.h"
#include "app/replay_state.h"
#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/turn_hand_over.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace app {

namespace {

// A replay of the longest match is a few hundred kilobytes; anything far larger is not one.
constexpr std::uintmax_t kLargestReplay = 64u << 20;

// The recorder reads and the playback writes through this one key, so the two must not drift
// apart; id 7 gives "Card7_Level".
std::string cardLevelKey(int id) { return "Card" + std::to_string(id) + "_Level"; }

}  // namespace

ReplayRecorder::ReplayRecorder(platform::Engine& engine, const Options& options)
    : engine_(engine), path_(options.recordPath) {
  // Level, settings and card levels are copied once here; later changes to the store do not reach
  // the replay.
  replay_.level = game::GameManagement::GetCurrentLevel();
  replay_.seed = options.seed;
  replay_.frameTime = options.frameTime;
  replay_.autoplay = options.autoplay;
  for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
    replay_.cardLevels[id] = engine.store().getInt(cardLevelKey(id), 0);
  // Taps are kept in the order they happen, which playReplay() relies on, as it walks them with a
  // single index. The handlers capture this, so the recorder must stay where it was built.
  played_ = game::CardGenerator::PlayerPlayed.subscribe([this](int position, int card) {
    if (!done_) replay_.inputs.push_back({engine_.clock().frameCount(), position, card});
  });
  passed_ = game::TurnHandOver::Passed.subscribe([this](bool userTurn, game::HandOverKind) {
    if (!done_) replay_.turns.push_back({hashTurnState(userTurn, engine_.clock().frameCount())});
  });
}

bool ReplayRecorder::finish(const std::string& resultLine) {
  if (done_) return true;
  // Set before anything else, so that neither handler adds taps or turns of a later match.
  done_ = true;
  replay_.result = resultLine;
  if (auto* level = game::GameLevel::instance.get()) replay_.entry = level->playedEntry();
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file << writeReplay(replay_);
  // Buffered bytes may fail to reach the disk only at the close, so the stream is tested after it;
  // the same test catches a file that never opened.
  file.close();
  if (!file) {
    engine_.log().error(fmt::format("Cannot write the replay file {}.", path_));
    return false;
  }
  engine_.log().info(fmt::format("Replay of the match written to {}.", path_));
  return true;
}

ReplayOutcome playReplay(const Replay& replay, const Options& given) {
  // Seed and frame time come from the recording, while the limit in options.seconds stays the
  // caller's.
  Options options = given;
  options.seed = replay.seed;
  options.frameTime = replay.frameTime;
  options.memoryStore = true;  // a replay changes nobody's progress
  options.storePath.clear();
  options.analyticsPath.clear();

  platform::Engine engine(makeEngineConfig(options));
  attachLogSinks(engine, options);
  scenes::registerGameScenes(engine);
  for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
    engine.store().setInt(cardLevelKey(id), replay.cardLevels[id]);
  game::GameManagement::SetCurrentLevel(replay.level);
  game::GameManagement::AutoPlayPlayer = replay.autoplay;
  game::CardGenerator::PlayerTapsFromReplay = true;
  game::GameLevel::EntryOverride = replay.entry;

  ReplayOutcome outcome;
  bool stop = false;
  std::size_t turn = 0;
  std::optional<game::MatchResult> result;
  // Subscribed before the scene loads, so a hand-over during loading counts too. The third
  // hand-over makes turn 3 and is compared with turns[2]; the size check comes first to keep that
  // index in range.
  platform::Connection passed = game::TurnHandOver::Passed.subscribe([&](bool userTurn, game::HandOverKind) {
    // Once a difference is found, later hand-overs must not overwrite it.
    if (stop) return;
    const TurnHashes now = hashTurnState(userTurn, engine.clock().frameCount());
    ++turn;
    if (turn > replay.turns.size()) {
      outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn),
                 fmt::format("replay differs at turn {}: the recorded match had only {} turns", turn,
                             replay.turns.size())};
      stop = true;
      return;
    }
    const TurnHashes& was = replay.turns[turn - 1].hashes;
    if (now.whole() != was.whole()) {
      outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn),
                 fmt::format("replay differs at turn {} (frame {}, recorded at frame {}): recorded hash {}, replayed "
                             "hash {}; differs in {}",
                             turn, now.frame, was.frame, hashText(was.whole()), hashText(now.whole()),
                             differingParts(was, now))};
      stop = true;
    }
  });
  platform::Connection finished = game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) {
    if (!result) result = r;
  });

  engine.loadSceneNow(scenes::kBattleScene);
  std::size_t next = 0;
  // Base of both the time limit and the match seconds in the result line, on the engine's clock,
  // not wall time.
  const double start = engine.clock().time();
  while (!stop && !result && engine.clock().time() - start < options.seconds) {
    // A tap recorded in frame F is queued before frame F runs, so it lands where it did.
    if (next < replay.inputs.size() && replay.inputs[next].frame == engine.clock().frameCount() + 1) {
      // With 99 frames run, the tap of frame 100 is queued here and the engine.frame() below plays
      // it.
      const ReplayInput& in = replay.inputs[next];
      auto* board = game::CardGenerator::Instance.get();
      auto button = board ? board->cardAt(in.position) : platform::Ref<platform::UiButton>{};
      // No board, an empty position and a button without a card script all end as a null script,
      // reported as "no card".
      const auto* script = button ? button->node().get<game::CardScript>() : nullptr;
      if (!script || script->CardId != in.card) {
        // turn counts the hand-overs already checked, so after four that matched the difference is
        // placed in turn 5.
        outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn + 1),
                   fmt::format("replay differs at input {} (frame {}): board position {} holds {}, the replay taps card {}",
                               next + 1, in.frame, in.position,
                               script ? fmt::format("card {}", script->CardId) : std::string("no card"), in.card)};
        stop = true;
        break;
      }
      const platform::Vec3 at = button->node().position();
      engine.input().queueCanvasTap({at.x, at.y});
      ++next;
    } else if (next < replay.inputs.size() && replay.inputs[next].frame <= engine.clock().frameCount()) {
      ++next;  // cannot happen with ordered frames from the parser; kept so the loop cannot stall
    }
    engine.frame(options.frameTime);
  }

  // The turn count is checked before the result text, because it says where the match parted: 8
  // hand-overs against 10 recorded reports turn 9.
  if (!stop) {
    if (!result) {
      outcome = {ReplayOutcome::Status::NoResult, static_cast<int>(turn + 1),
                 fmt::format("replay differs: no result after {} seconds (recorded: {})", options.seconds, replay.result)};
    } else {
      // The comparison is of printed text, so healths of 412.01 and 412.04 both read 412.0 and
      // count as equal.
      const std::string line = resultLine(*result, result->gameTime - start);
      if (turn < replay.turns.size()) {
        outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn + 1),
                   fmt::format("replay differs at turn {}: the match ended after {} of {} recorded turns ({})", turn + 1,
                               turn, replay.turns.size(), line)};
      } else if (line != replay.result) {
        outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn),
                   fmt::format("replay differs in its result: recorded \"{}\", replayed \"{}\"", replay.result, line)};
      } else if (next < replay.inputs.size()) {
        outcome = {ReplayOutcome::Status::Differs, static_cast<int>(turn),
                   fmt::format("replay differs: {} recorded taps were never played", replay.inputs.size() - next)};
      } else {
        outcome = {ReplayOutcome::Status::Matches, 0, "replay matches"};
      }
    }
  }
  // Both handlers hold references to locals of this function, so they are cut off before it
  // returns.
  passed.disconnect();
  finished.disconnect();
  game::CardGenerator::PlayerTapsFromReplay = false;
  game::GameLevel::EntryOverride.reset();
  return outcome;
}

int runReplay(const Options& options) {
  const std::string& path = options.replayPath;
  // The error_code form reports a missing file without throwing; size means nothing when ec is
  // set, so ec is tested first.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Checked before reading, so an oversized file is never loaded into memory; exactly 67108864
  // bytes still passes.
  if (ec || size > kLargestReplay) {
    std::fprintf(stderr, "stackfire: replay %s: %s\n", path.c_str(),
                 ec ? "cannot be read" : "is far larger than any replay");
    return 2;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file && !file.eof()) {
    std::fprintf(stderr, "stackfire: replay %s: cannot be read\n", path.c_str());
    return 2;
  }
  const ReplayParse parsed = parseReplay(text.str());
  if (!parsed.replay) {
    std::fprintf(stderr, "stackfire: replay %s: %s\n", path.c_str(), parsed.error.c_str());
    return 2;
  }
  const ReplayOutcome outcome = playReplay(*parsed.replay, options);
  std::printf("%s\n", outcome.line.c_str());
  std::fflush(stdout);
  // A replay that ran out of time without a result also returns 1.
  return outcome.status == ReplayOutcome::Status::Matches ? 0 : 1;
}

}  // namespace app
