#include "app/search/search_seat.h"

#include "match/difficulty.h"
#include "match/game_level.h"
#include "match/match_seats.h"
#include "match/turn_hand_over.h"
#include "platform/core/worker_thread.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <exception>
#include <system_error>
#include <thread>

namespace app {


SearchAnswer searchApart(const SearchQuestion& question, const SearchSettings& settings) {
  if constexpr (platform::kThreadsAvailable) {
    SearchAnswer answer;
    try {
      std::thread worker([&] { answer = searchOrFirst(question, settings); });
      worker.join();
      return answer;
    } catch (const std::system_error&) {
      // No thread would start: search here, its engines in their own worlds.
    }
  }
  return searchOrFirst(question, settings);
}

SearchSeat::SearchSeat(platform::Engine& engine, const Options& options, Mode mode, SearchSettings settings)
    : engine_(engine), options_(options), settings_(settings), mode_(mode) {
  mode_.ahead = mode.ahead && platform::kThreadsAvailable;
  const platform::World::Scope scope(engine.world());
  if (options.enemy == "search") game::CardChooserSeat::EnemySearches = true;
  game::CardChooserSeat::Chooser = [this](const game::CardChoice& choice) { return choose(choice); };
  if (mode.hints)
    game::CardChooserSeat::Hint = [this](const game::CardChoice& choice) { return startHint(choice); };
  building_ = engine.sceneBuilding().subscribe([this](int scene) {
    if (mode_.storedDifficulty)
      // A second player's taps play the right side of a two-player match whatever the difficulty.
      game::CardChooserSeat::EnemySearches =
          !game::MatchSeats::RightByTaps &&
          (options_.enemy == "search" ||
           engine_.store().getInt(game::kDifficultyKey, 0) == static_cast<int>(game::Difficulty::Hard));
    recorder_.reset();
    enemyChoices_.clear();
    playerPicks_ = 0;
    decisions_ = 0;
    hints_ = 0;
    enemyAhead_.reset();
    passed_.disconnect();
    if (scene != scenes::kBattleScene) return;
    recorder_.emplace(engine_, options_, std::string());
    // After the recorder's: the hand-over that opens the turn is part of the match so far.
    if (mode_.ahead)
      passed_ = game::TurnHandOver::Passed.subscribe([this](bool userTurn, game::HandOverKind) {
        if (!userTurn && game::CardChooserSeat::EnemySearches) startEnemySearch();
      });
  });
}

void SearchSeat::startEnemySearch() {
  if (!recorder_) return;
  enemyAhead_.reset();
  game::CardChoice later;
  later.forPlayer = false;
  try {
    enemyAhead_.emplace(question(later), settings_);
  } catch (const std::system_error&) {
    enemyAhead_.reset();  // no thread: the pick searches when it comes
  }
}

SearchAnswer SearchSeat::enemyAnswer(const game::CardChoice& choice) {
  if (enemyAhead_) {
    SearchAnswer answer = enemyAhead_->take();
    enemyAhead_.reset();
    // The look-ahead read the board at the pick; the cards are where it saw them.
    for (std::size_t i = 0; i < choice.positions.size(); ++i)
      if (choice.positions[i] == answer.position) {
        answer.index = static_cast<int>(i);
        return answer;
      }
  }
  return searchApart(question(choice), settings_);
}

SearchSeat::~SearchSeat() {
  enemyAhead_.reset();
  hintAhead_.reset();
  const platform::World::Scope scope(engine_.world());
  game::CardChooserSeat::Hint = game::HintAsk{};
  game::CardChooserSeat::Chooser = game::CardChooser{};
  game::CardChooserSeat::EnemySearches = false;
}

SearchQuestion SearchSeat::question(const game::CardChoice& choice) const {
  SearchQuestion q;
  q.past = recorder_->replay();
  if (auto* level = game::GameLevel::instance.get()) q.past.entry = level->playedEntry();
  q.enemyChoices = enemyChoices_;
  q.choice = choice;
  q.enemySearches = game::CardChooserSeat::EnemySearches;
  q.earlierPicks = choice.forPlayer ? playerPicks_ : static_cast<int>(enemyChoices_.size());
  q.searchSeed = searchSeedFor(options_.seed);
  q.decision = decisions_;
  return q;
}

int SearchSeat::choose(const game::CardChoice& choice) {
  if (!recorder_ || choice.positions.empty()) return 0;
  const SearchAnswer answer = choice.forPlayer ? searchApart(question(choice), settings_) : enemyAnswer(choice);
  ++decisions_;
  seconds_.push_back(answer.seconds);
  if (choice.forPlayer) {
    ++playerPicks_;
  } else {
    enemyChoices_.push_back(choice.positions[static_cast<std::size_t>(answer.index)]);
  }
  return answer.index;
}

std::optional<SearchQuestion> SearchSeat::hintQuestion(const game::CardChoice& choice) {
  if (!recorder_ || choice.positions.empty()) return std::nullopt;
  SearchQuestion q = question(choice);
  q.atFrame = true;
  q.frame = engine_.clock().frameCount();
  // Hints count apart, so that asking for one leaves the searching enemy's later picks as
  // they would have been.
  q.decision = kFirstHint + hints_++;
  return q;
}

}  // namespace app

namespace app {

std::shared_ptr<game::HintTicket> SearchSeat::startHint(const game::CardChoice& choice) {
  // One hint at a time: a search still running for an earlier turn is left to finish.
  if (hintAhead_ && !hintAhead_->finished()) return nullptr;
  hintAhead_.reset();
  std::optional<SearchQuestion> q = hintQuestion(choice);
  if (!q) return nullptr;
  auto ticket = std::make_shared<game::HintTicket>();
  const auto answered = [ticket](const SearchAnswer& a) {
    ticket->position.store(a.position);
    ticket->ready.store(true, std::memory_order_release);
  };
  if (mode_.ahead) {
    try {
      hintAhead_.emplace(*q, settings_, answered);
      return ticket;
    } catch (const std::system_error&) {
      // No thread: the hint is worked out now.
    }
  }
  answered(searchOrFirst(*q, settings_));
  return ticket;
}

}  // namespace app
