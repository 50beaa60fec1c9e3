/*
 * Records a running match into a Replay, and plays a Replay again in an engine of its own, one
 * frame at a time. The recorder stamps taps and turn hashes with the clock's frame count; playback
 * queues a tap just before the frame it is stamped with and, in a check, hashes the state at the
 * same hand-over event to compare. Event handlers do not end a playback themselves: they note a
 * difference or a result, and the next step() turns that into the outcome. The match's switches
 * and board are reached through statics of the current world, so playback enters its own engine's
 * scope before it uses them.
 */
#include "app/replay/replay_session.h"

#include "app/engine_setup.h"
#include "app/replay/replay_link.h"
#include "app/replay/replay_state.h"
#include "app/result_line.h"
#include "match/card_chooser.h"
#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "match/match_result.h"
#include "match/turn_hand_over.h"
#include "platform/core/log_text.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/services/key_value_store.h"
#include "platform/services/whole_file.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace app {

namespace {

// A replay of the longest match is a few hundred kilobytes; anything far larger is not one.
constexpr std::uintmax_t kLargestReplay = 64u << 20;

// The recorder reads levels under this key and playback writes them under it, so both sides must
// keep the same spelling: id 7 gives "Card7_Level".
std::string cardLevelKey(int id) { return "Card" + std::to_string(id) + "_Level"; }

}  // namespace

// Takes its snapshot of clock, generator, level and card levels right here, so it has to be built
// before the match draws a random number or runs a frame. The handlers below capture `this`, so
// the object must stay where it is while they are connected.
ReplayRecorder::ReplayRecorder(platform::Engine& engine, const Options& options, std::string path)
    : engine_(engine), startTime_(engine.clock().time()), path_(std::move(path)) {
  const platform::Clock::State clock = engine.clock().state();
  const platform::Random::State random = engine.random().state();
  // Playback's new engine has a default clock and a generator seeded with the same seed, so a
  // match begun in that state needs no start. If either one has moved on, both are kept.
  if (clock != platform::Clock::State{} || random != platform::Random(options.seed).state())
    replay_.start = ReplayStart{random, clock};
  replay_.level = game::GameManagement::GetCurrentLevel();
  replay_.seed = options.seed;
  // The step the match really took: a headless run at --speed steps by the frame time times
  // the speed, and a replay steps by what is recorded at a time scale of one.
  replay_.frameTime = options.frameTime * engine.clock().timeScale();
  replay_.autoplay = options.autoplay;
  replay_.player = options.player;
  // The match's own state, not the command line: the home screen's TWO PLAYERS sets it too.
  replay_.enemy = game::MatchSeats::RightByTaps            ? std::string("human")
                  : game::CardChooserSeat::EnemySearches ? std::string("search")
                                                         : std::string(game::autoPlayerName(game::MatchSeats::RightStrength));
  // A damaged or edited store may hold any level; the match treats one below 0 as 0 and one
  // above the highest a replay keeps as that one, so the clamped level is the match played
  // and the file stays one that plays back.
  for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
    replay_.cardLevels[id] = std::clamp(engine.store().getInt(cardLevelKey(id), 0), 0, kHighestReplayCardLevel);
  // The stamp is the frame count at the moment of the tap. step() queues it when the count is one
  // less: a tap stamped 120 goes in while the count is 119. After finish() the handler adds
  // nothing, so a later match cannot leak into this replay.
  played_ = game::CardGenerator::PlayerPlayed.subscribe([this](int position, int card) {
    if (!done_) replay_.inputs.push_back({engine_.clock().frameCount(), position, card});
  });
  // Only a "search" enemy's picks are kept, because that is the one kind whose choices playback
  // takes from a list in the file.
  enemyPlayed_ = game::CardGenerator::EnemyPlayed.subscribe([this](int position, int card) {
    if (!done_ && replay_.enemy == "search") replay_.enemyPicks.push_back({engine_.clock().frameCount(), position, card});
  });
  // Hashes inside the hand-over event itself. Playback hashes in the same event, so both see the
  // match at the same point of the turn.
  passed_ = game::TurnHandOver::Passed.subscribe([this](bool userTurn, game::HandOverKind) {
    if (!done_) replay_.turns.push_back({hashTurnState(userTurn, engine_.clock().frameCount())});
  });
}

// Takes effect once: done_ is set first, which stops the handlers, and a later call returns true
// without touching the result or the file.
bool ReplayRecorder::finish(const std::string& resultLine) {
  if (done_) return true;
  done_ = true;
  replay_.result = resultLine;
  // The entry the level really played goes into the file, so that a check can force the same one
  // through EntryOverride.
  if (auto* level = game::GameLevel::instance.get()) replay_.entry = level->playedEntry();
  if (path_.empty()) return true;  // only kept in the library
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file << writeReplay(replay_);
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // at that point, such as on a full disk.
  file.close();
  if (!file) {
    engine_.log().error(fmt::format("Cannot write the replay file {}.", path_));
    return false;
  }
  engine_.log().info(fmt::format("Replay of the match written to {}.", path_));
  return true;
}

// The order here matters: the options shape the engine, its world is entered, then come card
// levels, switches and the restored start, then the subscriptions, and the battle scene last, so
// that it is built with all of them in place.
ReplayPlayback::ReplayPlayback(const Replay& replay, const Options& given,
                               const std::function<void(platform::EngineConfig&)>& configure, PlaybackKind kind)
    : replay_(replay), options_(given), kind_(kind) {
  // A live match fills these lists itself, taps through appendInput() and hashes at each
  // hand-over. Anything left from the given replay would be played or reported as part of the new
  // match.
  if (kind_ == PlaybackKind::Live) {
    replay_.inputs.clear();
    replay_.turns.clear();
    replay_.result.clear();
  }
  // Seed and frame time come from the replay, whatever the command line gave, since another value
  // would lead to another match. Options not replaced here, such as the time limit in `seconds`,
  // stay as given.
  options_.seed = replay.seed;
  options_.frameTime = replay.frameTime;
  options_.memoryStore = true;  // a replay changes nobody's progress
  options_.storePath.clear();
  options_.analyticsPath.clear();

  platform::EngineConfig config = makeEngineConfig(options_);
  if (configure) configure(config);
  engine_ = std::make_unique<platform::Engine>(std::move(config));
  // Its switches and subscriptions are this engine's own, also when it is made beside
  // another engine (a replay watched beside the paused game) or from inside another's call.
  const platform::World::Scope scope(engine_->world());
  attachLogSinks(*engine_, options_);
  scenes::registerGameScenes(*engine_);
  for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
    engine_->store().setInt(cardLevelKey(id), replay.cardLevels[id]);
  game::GameManagement::SetCurrentLevel(replay.level);
  game::GameManagement::AutoPlayPlayer = replay.autoplay;
  // A player name that matches no known kind falls back to Random.
  game::GameManagement::AutoPlayStrength =
      game::autoPlayerKindNamed(replay.player).value_or(game::AutoPlayerKind::Random);
  game::MatchSeats::RightByTaps = replay.enemy == "human";
  game::MatchSeats::RightStrength = game::rightSideStrengthNamed(replay.enemy);
  game::CardGenerator::PlayerTapsFromReplay = true;
  // A check pins the entry that was recorded. A live match leaves the choice to the level, and
  // recorded() asks afterwards which entry it took.
  if (kind_ == PlaybackKind::Check) game::GameLevel::EntryOverride = replay.entry;
  if (replay.enemy == "search") {
    // The searching enemy's cards come from the file, in order, where they lie on the board.
    game::CardChooserSeat::EnemySearches = true;
    // Returns an index into choice.positions, not a board position: with positions 2, 5 and 7 on
    // offer, a pick at position 5 gives 1. The first choice, 0, is the answer for the player's
    // side, for a list that has run out and for a position not on offer.
    game::CardChooserSeat::Chooser = [this](const game::CardChoice& choice) {
      if (choice.forPlayer || nextEnemyPick_ >= replay_.enemyPicks.size()) return 0;
      const ReplayInput& pick = replay_.enemyPicks[nextEnemyPick_++];
      for (std::size_t i = 0; i < choice.positions.size(); ++i)
        if (choice.positions[i] == pick.position) return static_cast<int>(i);
      return 0;
    };
  }
  // Restored before the scene is loaded, so that random numbers drawn and times read while it is
  // built already continue from the recorded point.
  if (replay.start) {
    engine_->random().restore(replay.start->random);
    engine_->clock().restore(replay.start->clock);
  }

  passed_ = game::TurnHandOver::Passed.subscribe([this](bool userTurn, game::HandOverKind) {
    // Once a difference is noted, later hand-overs are ignored, so the outcome keeps the first
    // turn that went apart.
    if (stop_) return;
    const TurnHashes now = hashTurnState(userTurn, engine_->clock().frameCount());
    ++turn_;
    if (kind_ == PlaybackKind::Live) {
      // With nothing to compare against, a live match stores the hashes as its own record and then
      // tells its owner, if one listens.
      replay_.turns.push_back({now});
      if (turnOpened) turnOpened(static_cast<int>(turn_), userTurn, now);
      return;
    }
    // Turns count from 1 after the increment above, so turn 9 of a match recorded with 8 turns
    // ends here, before the index below could run past the list.
    if (turn_ > replay_.turns.size()) {
      outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_),
                  fmt::format("replay differs at turn {}: the recorded match had only {} turns", turn_,
                              replay_.turns.size())};
      stop_ = true;
      return;
    }
    const TurnHashes& was = replay_.turns[turn_ - 1].hashes;
    if (now.whole() != was.whole()) {
      outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_),
                  fmt::format("replay differs at turn {} (frame {}, recorded at frame {}): recorded hash {}, replayed "
                              "hash {}; differs in {}",
                              turn_, now.frame, was.frame, hashText(was.whole()), hashText(now.whole()),
                              differingParts(was, now))};
      stop_ = true;
    }
  });
  // Keeps the first result only; a second one would otherwise replace the result that ends this
  // playback.
  finished_ = game::MatchResults::Finished.subscribe([this](const game::MatchResult& r) {
    if (!result_) result_ = r;
  });
  if (kind_ == PlaybackKind::Live)
    held_ = game::CardGenerator::PlayerPickHeld.subscribe([this](int position, int card) {
      if (pickHeld) pickHeld(position, card);
    });

  // A live match is built at its first step, once its owner listens to its turns.
  if (kind_ == PlaybackKind::Check) load();
}

// start_ is the zero point for the time limit and for the time in the result line. It need not be
// 0: with a clock restored to 300 seconds, a result at 390 counts as 90.
void ReplayPlayback::load() {
  loaded_ = true;
  engine_->loadSceneNow(scenes::kBattleScene);
  start_ = engine_->clock().time();
}

// Enters the engine's world first, because the subscriptions and the two switches reset here
// belong to it. The handlers use members of this object, so they are disconnected before those go
// away.
ReplayPlayback::~ReplayPlayback() {
  const platform::World::Scope scope(engine_->world());
  passed_.disconnect();
  finished_.disconnect();
  held_.disconnect();
  game::CardGenerator::PlayerTapsFromReplay = false;
  game::GameLevel::EntryOverride.reset();
}

bool ReplayPlayback::step() {
  if (done_) return false;
  // The board it taps is this engine's, whichever world is newest on the thread.
  const platform::World::Scope scope(engine_->world());
  if (!loaded_) load();
  // Tested before a frame runs, so a result or difference that arises in one step is reported by
  // the next. The limit is in game time: with start_ at 12 and 600 seconds allowed, playback ends
  // once the clock reaches 612.
  if (stop_ || result_ || engine_->clock().time() - start_ >= options_.seconds) {
    conclude();
    return false;
  }
  // A tap recorded in frame F is queued before frame F runs, so it lands where it did.
  if (next_ < replay_.inputs.size() && replay_.inputs[next_].frame == engine_->clock().frameCount() + 1) {
    const ReplayInput& in = replay_.inputs[next_];
    auto* board = game::CardGenerator::Instance.get();
    // With no board, or no card at that position, `script` ends up null, so one test below covers
    // both of these and a different card.
    auto button = board ? board->cardAt(in.position) : platform::Ref<platform::UiButton>{};
    const auto* script = button ? button->node().get<game::CardScript>() : nullptr;
    // Erasing moves the following tap into this slot, so next_ stays as it is, and the frame below
    // still runs.
    if ((!script || script->CardId != in.card) && kind_ == PlaybackKind::Live) {
      // The board changed between the tap's stamp and its frame: every copy of the match
      // drops it alike, and so does the replay it leaves.
      replay_.inputs.erase(replay_.inputs.begin() + static_cast<std::ptrdiff_t>(next_));
    } else if (!script || script->CardId != in.card) {
      outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_ + 1),
                  fmt::format("replay differs at input {} (frame {}): board position {} holds {}, the replay taps card {}",
                              next_ + 1, in.frame, in.position,
                              script ? fmt::format("card {}", script->CardId) : std::string("no card"), in.card)};
      // Set before conclude(), which would otherwise call compareResult() and overwrite the
      // outcome just stored.
      stop_ = true;
      conclude();
      return false;
    } else {
      // The tap enters through the engine's input at the button's place rather than by calling the
      // card directly, so the game handles it as input. Advancing next_ also marks the tap as
      // played for recorded().
      const platform::Vec3 at = button->node().position();
      engine_->input().queueCanvasTap({at.x, at.y});
      ++next_;
    }
  } else if (next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= engine_->clock().frameCount()) {
    ++next_;  // cannot happen with ordered frames from the parser; kept so the loop cannot stall
  }
  engine_->frame(options_.frameTime);
  return true;
}

// A tap must arrive before its frame has run. With the count at 200, the earliest frame that can
// still be played is 201; step() passes over anything older.
void ReplayPlayback::appendInput(const ReplayInput& input) { replay_.inputs.push_back(input); }

long ReplayPlayback::frameCount() const { return engine_->clock().frameCount(); }

bool ReplayPlayback::playerTurn() {
  const platform::World::Scope scope(engine_->world());
  return game::GameManagement::UserTurn;
}

// Only asks and changes nothing, so the match runs on the same whatever the answer. The checks go
// from the whole match to the single card, and the first one that fails gives the reason.
std::optional<std::string> ReplayPlayback::tapProblem(bool leftSide, int position, int card) {
  const platform::World::Scope scope(engine_->world());
  if (result_ || done_) return std::string("the match is over");
  const bool turnOpen = leftSide ? bool(game::GameManagement::UserTurn)
                                 : !game::GameManagement::UserTurn && game::MatchSeats::RightTapTurn;
  // With UserTurn and RightTapTurn both off, neither side may tap.
  if (!turnOpen) return std::string("not your turn");
  auto* board = game::CardGenerator::Instance.get();
  auto button = board ? board->cardAt(position) : platform::Ref<platform::UiButton>{};
  const auto* script = button ? button->node().get<game::CardScript>() : nullptr;
  if (!script || script->CardId != card)
    return fmt::format("card {} is not on the board at position {}", card, position);
  if (!button->interactable()) return fmt::format("card {} cannot be played now", card);
  return std::nullopt;
}

// Works on a copy, so taps still waiting stay queued in the running match. If ten taps have
// arrived and seven were handled, the copy holds seven; the result stays empty until the match has
// one.
Replay ReplayPlayback::recorded() const {
  Replay out = replay_;
  out.inputs.resize(std::min(out.inputs.size(), next_));  // the taps it played
  if (result_) out.result = resultLine(*result_, result_->gameTime - start_);
  const platform::World::Scope scope(engine_->world());
  if (auto* level = game::GameLevel::instance.get()) out.entry = level->playedEntry();
  return out;
}

void ReplayPlayback::conclude() {
  if (done_) return;
  done_ = true;
  if (kind_ == PlaybackKind::Live) {
    // A live match has no recording to be compared with, so having a result at all counts as
    // Matches, and its line is the result itself.
    outcome_ = result_ ? ReplayOutcome{ReplayOutcome::Status::Matches, 0, resultLine(*result_, result_->gameTime - start_)}
                       : ReplayOutcome{ReplayOutcome::Status::NoResult, static_cast<int>(turn_ + 1),
                                       fmt::format("RESULT none: no result after {:g} seconds", options_.seconds)};
    return;
  }
  // When stop_ is set, the outcome already names the difference and must not be replaced by a
  // comparison of results.
  if (!stop_) compareResult();
  // A match recorded under other rules differs for that reason alone: the turn where it first
  // shows says nothing about this game.
  if (outcome_.status != ReplayOutcome::Status::Matches && recordedByAnotherGame(replay_))
    outcome_ = {ReplayOutcome::Status::OtherGame, outcome_.turn,
                fmt::format("replay recorded by Stackfire {}; this is {}", platform::shortenForLog(replay_.gameVersion),
                            kGameVersion)};
}

// Runs when no turn differed, and reports the first thing that does not fit: no result, too few
// turns, another result line, then taps left over.
void ReplayPlayback::compareResult() {
  if (!result_) {
    outcome_ = {ReplayOutcome::Status::NoResult, static_cast<int>(turn_ + 1),
                fmt::format("replay differs: no result after {} seconds (recorded: {})", options_.seconds,
                            platform::quoteForLog(replay_.result))};
    return;
  }
  const std::string line = resultLine(*result_, result_->gameTime - start_);
  // If 12 of 14 recorded turns were opened, the first one missing is turn 13, hence the + 1.
  if (turn_ < replay_.turns.size()) {
    outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_ + 1),
                fmt::format("replay differs at turn {}: the match ended after {} of {} recorded turns ({})", turn_ + 1,
                            turn_, replay_.turns.size(), line)};
  } else if (line != replay_.result) {
    outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_),
                fmt::format("replay differs in its result: recorded {}, replayed {}", platform::quoteForLog(replay_.result),
                            platform::quoteForLog(line))};
  } else if (next_ < replay_.inputs.size()) {
    // The result can agree while taps remain: with 30 recorded and next_ at 28, two were never
    // queued.
    outcome_ = {ReplayOutcome::Status::Differs, static_cast<int>(turn_),
                fmt::format("replay differs: {} recorded taps were never played", replay_.inputs.size() - next_)};
  } else {
    outcome_ = {ReplayOutcome::Status::Matches, 0, "replay matches"};
  }
}

ReplayOutcome playReplay(const Replay& replay, const Options& options) {
  ReplayPlayback playback(replay, options);
  while (playback.step()) {
  }
  return playback.outcome();
}

std::optional<Replay> readReplayFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before reading, so a huge file is refused without being loaded. `ec` is
  // tested first because `size` holds no real size after an error.
  if (ec || size > kLargestReplay) {
    std::fprintf(stderr, "stackfire: replay %s: %s\n", path.c_str(),
                 ec ? "cannot be read" : "is far larger than any replay");
    return std::nullopt;
  }
  const platform::WholeFile text = platform::readWholeFile(path);
  if (!text.text) {
    std::fprintf(stderr, "stackfire: replay %s: cannot be read: %s\n", path.c_str(), text.error.c_str());
    return std::nullopt;
  }
  ReplayParse parsed = parseReplay(*text.text);
  if (!parsed.replay) {
    std::fprintf(stderr, "stackfire: replay %s: %s\n", path.c_str(), parsed.error.c_str());
    return std::nullopt;
  }
  return std::move(parsed.replay);
}

std::optional<Replay> readGivenReplay(const Options& options) {
  // A link takes precedence: the path is used only when no link is given.
  if (options.replayLink.empty()) return readReplayFile(options.replayPath);
  ReplayParse parsed = parseReplayLink(options.replayLink);
  if (!parsed.replay) {
    std::fprintf(stderr, "stackfire: replay link: %s\n", parsed.error.c_str());
    return std::nullopt;
  }
  return std::move(parsed.replay);
}

int runReplay(const Options& options) {
  const std::optional<Replay> replay = readGivenReplay(options);
  // The reader has already printed the reason to stderr, so only the exit code is left to give.
  if (!replay) return 2;
  const ReplayOutcome outcome = playReplay(*replay, options);
  std::printf("%s\n", outcome.line.c_str());
  std::fflush(stdout);
  // Every status other than Matches gives 1, including a replay recorded by another game version.
  return outcome.status == ReplayOutcome::Status::Matches ? 0 : 1;
}

}  // namespace app
