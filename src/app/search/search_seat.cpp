#include "app/search/search_seat.h"

#include "match/difficulty.h"
#include "match/game_level.h"
#include "match/turn_hand_over.h"
#include "platform/core/worker_thread.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <system_error>
#include <thread>

namespace app {

namespace {

SearchAnswer searchOrFirst(const SearchQuestion& question, const SearchSettings& settings) {
  try {
    return searchCard(question, settings);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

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
      game::CardChooserSeat::EnemySearches =
          options_.enemy == "search" ||
          engine_.store().getInt(game::kDifficultyKey, 0) == static_cast<int>(game::Difficulty::Hard);
    recorder_.reset();
    enemyChoices_.clear();
    playerPicks_ = 0;
    decisions_ = 0;
    hints_ = 0;
    if (enemyAhead_) enemyAhead_->wait();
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
  if (enemyAhead_) enemyAhead_->wait();
  game::CardChoice later;
  later.forPlayer = false;
  SearchQuestion q = question(later);
  try {
    enemyAhead_ = std::async(std::launch::async, [q = std::move(q), settings = settings_] { return searchOrFirst(q, settings); });
  } catch (const std::system_error&) {
    enemyAhead_.reset();  // no thread: the pick searches when it comes
  }
}

SearchAnswer SearchSeat::enemyAnswer(const game::CardChoice& choice) {
  if (enemyAhead_) {
    SearchAnswer answer = enemyAhead_->get();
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
  if (enemyAhead_) enemyAhead_->wait();
  if (hintAhead_) hintAhead_->wait();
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
  if (hintAhead_ && hintAhead_->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  std::optional<SearchQuestion> q = hintQuestion(choice);
  if (!q) return nullptr;
  auto ticket = std::make_shared<game::HintTicket>();
  auto answer = [ticket, q = std::move(*q), settings = settings_] {
    const SearchAnswer a = searchOrFirst(q, settings);
    ticket->position.store(a.position);
    ticket->ready.store(true, std::memory_order_release);
  };
  if (mode_.ahead) {
    try {
      hintAhead_ = std::async(std::launch::async, answer);
      return ticket;
    } catch (const std::system_error&) {
      // No thread: the hint is worked out now.
    }
  }
  answer();
  return ticket;
}

}  // namespace app
