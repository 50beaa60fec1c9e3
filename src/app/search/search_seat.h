// Seats the look-ahead player in a live match: it keeps the match so far as a replay keeps
// it and answers the board's chooser (match/card_chooser.h) from a copy of that, on a thread
// of its own where the build has threads, so the search never runs with the live world
// current and cannot draw from the live generator. It draws nothing of the match itself.
#pragma once

#include "app/program/options.h"
#include "app/replay/replay_session.h"
#include "app/search/card_search.h"
#include "app/search/search_job.h"
#include "platform/core/event.h"

#include <optional>
#include <vector>

namespace platform {
class Engine;
}

namespace app {

class SearchSeat {
 public:
  // Takes the player's seat when options.player is "search" and the enemy's when
  // options.enemy is; either way it can answer hint questions. `options` must outlive this.
  struct Mode {
    // The searching enemy's look-ahead starts on a thread as its turn opens, so the frame
    // does not wait at its pick (the window); without it the pick searches then (a headless
    // run, which has no frame to keep). Both give the same card.
    bool ahead = false;
    // The battle's hint button asks this seat (its search on a thread).
    bool hints = false;
    // The enemy searches when the stored difficulty is Hard, read as each battle is built.
    bool storedDifficulty = false;
  };
  SearchSeat(platform::Engine& engine, const Options& options, Mode mode, SearchSettings settings = {});
  SearchSeat(platform::Engine& engine, const Options& options) : SearchSeat(engine, options, Mode{}) {}
  SearchSeat(const SearchSeat&) = delete;
  SearchSeat& operator=(const SearchSeat&) = delete;
  ~SearchSeat();

  // What the search is asked for the player's tap now (the hint): a copy the caller may take
  // to another thread. None before a battle began.
  [[nodiscard]] std::optional<SearchQuestion> hintQuestion(const game::CardChoice& choice);
  [[nodiscard]] const SearchSettings& settings() const { return settings_; }
  // Wall time of each decision the seat made, in seconds.
  [[nodiscard]] const std::vector<double>& decisionSeconds() const { return seconds_; }

 private:
  int choose(const game::CardChoice& choice);
  [[nodiscard]] SearchQuestion question(const game::CardChoice& choice) const;
  void startEnemySearch();
  [[nodiscard]] SearchAnswer enemyAnswer(const game::CardChoice& choice);

  platform::Engine& engine_;
  const Options& options_;
  SearchSettings settings_;
  std::optional<ReplayRecorder> recorder_;
  std::vector<int> enemyChoices_;
  int playerPicks_ = 0;
  int decisions_ = 0;
  int hints_ = 0;
  static constexpr int kFirstHint = 1 << 20;
  std::vector<double> seconds_;
  std::shared_ptr<game::HintTicket> startHint(const game::CardChoice& choice);

  Mode mode_;
  std::optional<SearchJob> hintAhead_;
  std::optional<SearchJob> enemyAhead_;
  platform::Connection building_;
  platform::Connection passed_;
};

// Runs the search where it cannot see the live world: a thread of its own when there are
// threads. A search that fails answers with the first card.
[[nodiscard]] SearchAnswer searchApart(const SearchQuestion& question, const SearchSettings& settings);

}  // namespace app
