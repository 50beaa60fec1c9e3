/*
 * Plays one match from setup to result in an engine local to playLabMatch and copies the outcome
 * into a plain MatchRecord. The order matters: level and strength are set and the result handler
 * subscribed before the battle scene loads, and the figures are read before the block ends and
 * takes the engine with it.
 */
#include "app/balance/balance_match.h"

#include "app/engine_setup.h"
#include "app/search/search_seat.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_stats.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

#include <optional>

namespace app {

MatchRecord playLabMatch(const MatchSetup& setup) {
  MatchRecord record;
  record.level = setup.level;
  record.seed = setup.seed;
  record.player = setup.player;
  {
    Options options;
    options.seed = setup.seed;
    options.memoryStore = true;
    options.autoplay = true;
    options.player = game::autoPlayerName(setup.player);
    options.frameTime = setup.frameTime;
    platform::Engine engine(makeEngineConfig(options));
    engine.log().setCaptureEnabled(false);
    scenes::registerGameScenes(engine);
    game::GameManagement::SetCurrentLevel(setup.level);
    game::GameManagement::AutoPlayPlayer = true;
    game::GameManagement::AutoPlayStrength = setup.player;
    // The searcher looks ahead from the match so far, which it keeps from the scene's start.
    std::optional<SearchSeat> seat;
    // Declared after the engine, so it is destroyed before the engine it was given.
    if (setup.player == game::AutoPlayerKind::Search) seat.emplace(engine, options);

    std::optional<game::MatchResult> result;
    const platform::Connection finished =
        game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) {
          // Keeps the first result; a later one would not replace it.
          if (!result) result = r;
        });
    game::TurnHandOver::resetCounts();
    engine.loadSceneNow(scenes::kBattleScene);
    // Read after the load, so the match length is counted from here: a start of 0.5 and a result
    // at 60.5 give 60 s.
    const double start = engine.clock().time();
    engine.runFor(setup.maxSeconds, setup.frameTime, [&result] { return result.has_value(); });

    if (seat) record.decisionSeconds = seat->decisionSeconds();
    const game::HandOverCounts& counts = game::TurnHandOver::counts();
    record.handOvers = counts.byKind;
    record.turns = counts.total();
    if (result) {
      record.state = MatchRecord::State::Finished;
      record.playerWon = result->playerWon;
      record.seconds = result->gameTime - start;
      // Completed before the result was raised. A side's count is of the floors it took
      // from the other tower; the record keeps what each tower lost.
      if (const auto& stats = game::MatchStatsRecorder::Last) {
        // If the enemy took 3 floors and the player 1, this stores {3, 1}.
        record.floorsDestroyed = {stats->enemy.floorsDestroyed, stats->player.floorsDestroyed};
        for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id) {
          record.damage[0][static_cast<std::size_t>(id)] = static_cast<float>(stats->player.cards[id].damage);
          record.damage[1][static_cast<std::size_t>(id)] = static_cast<float>(stats->enemy.cards[id].damage);
        }
      }
    } else {
      // The time limit came first: floors and damage stay zero, while turns, hand-overs and
      // decision times are kept.
      record.state = MatchRecord::State::NoResult;
      record.seconds = engine.clock().time() - start;
    }
  }
  return record;
}

}  // namespace app
