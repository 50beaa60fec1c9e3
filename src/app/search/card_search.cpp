#include "app/search/card_search.h"

#include "app/program/options.h"
#include "app/replay/replay_session.h"
#include "match/auto_player.h"
#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_tower.h"
#include "match/turn_hand_over.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace app {

namespace {

uint64_t mixSeed(uint64_t a, uint64_t b) {
  // splitmix64 of the pair: nearby decisions get unrelated sequences.
  uint64_t z = a + 0x9E3779B97F4A7C15ull * (b + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int indexOfCard(const game::CardChoice& choice, int id) {
  for (std::size_t i = 0; i < choice.ids.size(); ++i)
    if (choice.ids[i] == id) return static_cast<int>(i);
  return 0;
}

int indexOfPosition(const game::CardChoice& choice, int position) {
  for (std::size_t i = 0; i < choice.positions.size(); ++i)
    if (choice.positions[i] == position) return static_cast<int>(i);
  return 0;
}

// One look-ahead: the match replayed up to the choice, the card played, then both sides
// playing cheap picks (the greedy rule for a searching side; the game's own pick for the
// enemy that does not search) until the match ends or the horizon.
class Lookahead {
 public:
  Lookahead(const SearchQuestion& question, const SearchSettings& settings, int card, uint64_t seed)
      : question_(question), settings_(settings), card_(card), policy_(seed ^ 0xA5A5A5A5A5A5A5A5ull), seed_(seed) {}

  // The cards on offer at the choice, as the look-ahead's board had them: for a question
  // asked before the choice is on the board (a search begun as the turn opens).
  std::optional<game::CardChoice> cardsAtChoice() {
    onlyLook_ = true;
    play();
    return seen_;
  }

  // The side's outcome: 1 won, 0 lost, between by the towers' health at the horizon.
  double play() {
    Options options;
    options.quiet = true;
    options.memoryStore = true;
    options.seconds = 1e9;  // the replayed part ends at the choice, not on a clock
    ReplayPlayback playback(question_.past, options);
    platform::Engine& engine = playback.engine();
    engine.log().setCaptureEnabled(false);
    {
      const platform::World::Scope scope(engine.world());
      game::CardChooserSeat::EnemySearches = question_.enemySearches;
      game::CardChooserSeat::Chooser = [this, &engine](const game::CardChoice& choice) { return pick(engine, choice); };
    }
    while (!branched_) {
      if (question_.atFrame && engine.clock().frameCount() >= question_.frame) {
        const platform::World::Scope scope(engine.world());
        branchWithTap(engine);
        break;
      }
      if (!playback.step()) return 0.5;  // the match ended before the choice: it weighs nothing
    }
    if (onlyLook_) return 0.5;
    const platform::World::Scope scope(engine.world());
    std::optional<game::MatchResult> result;
    const platform::Connection finished =
        game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) {
          if (!result) result = r;
        });
    int handOvers = 0;
    const platform::Connection passed =
        game::TurnHandOver::Passed.subscribe([&handOvers](bool, game::HandOverKind) { ++handOvers; });
    const double until = engine.clock().time() + settings_.rolloutSeconds;
    while (!result && engine.clock().time() < until &&
           (settings_.horizonTurns <= 0 || handOvers < settings_.horizonTurns))
      engine.frame(settings_.rolloutFrameTime);
    const bool forPlayer = question_.choice.forPlayer;
    if (result) return result->playerWon == forPlayer ? 1.0 : 0.0;
    const double own = forPlayer ? game::CardGenerator::PlayerTotalHealth() : game::CardGenerator::EnemyTotalHealth();
    const double other = forPlayer ? game::CardGenerator::EnemyTotalHealth() : game::CardGenerator::PlayerTotalHealth();
    return own + other > 0 ? 0.5 + 0.5 * (own - other) / (own + other) : 0.5;
  }

 private:
  // The shadow board's question. Before the choice it gives the picks the real match made
  // (the player's come as the replay's taps); at the choice it branches; after it, the
  // greedy rule on the look-ahead's own numbers.
  int pick(platform::Engine& engine, const game::CardChoice& choice) {
    if (branched_) return greedyIndex(choice);
    const int k = (choice.forPlayer ? playerPicks_ : enemyPicks_)++;
    if (!question_.atFrame && choice.forPlayer == question_.choice.forPlayer && k == question_.earlierPicks) {
      branch(engine);
      seen_ = choice;
      return indexOfCard(choice, card_);
    }
    if (!choice.forPlayer && k < static_cast<int>(question_.enemyChoices.size()))
      return indexOfPosition(choice, question_.enemyChoices[static_cast<std::size_t>(k)]);
    return 0;  // the player's earlier picks: the replay taps them
  }

  void branch(platform::Engine& engine) {
    branched_ = true;
    engine.random().reseed(seed_);
    game::CardGenerator::PlayerTapsFromReplay = false;
    // From here a side nobody plays any more (a person's, in the real match) plays itself.
    game::GameManagement::AutoPlayPlayer = true;
    if (!question_.past.autoplay) game::GameManagement::AutoPlayStrength = game::AutoPlayerKind::Search;
  }

  void branchWithTap(platform::Engine& engine) {
    branch(engine);
    auto* board = game::CardGenerator::Instance.get();
    if (!board) return;
    for (int position : question_.choice.positions) {
      auto button = board->cardAt(position);
      const auto* script = button ? button->node().get<game::CardScript>() : nullptr;
      if (script && script->CardId == card_ && button->interactable()) {
        board->OnCardClicked(*button, true);
        return;
      }
    }
  }

  int greedyIndex(const game::CardChoice& choice) {
    auto* board = game::CardGenerator::Instance.get();
    if (!board || choice.ids.empty()) return 0;
    const game::MatchTower* own = (choice.forPlayer ? game::MatchTower::Player : game::MatchTower::Enemy).get();
    const game::MatchTower* other = (choice.forPlayer ? game::MatchTower::Enemy : game::MatchTower::Player).get();
    const game::GreedyBoard view{[own](int box) { return own && own->hasBox(box); }, other ? other->floorCount() : 0};
    const std::vector<int> best = game::greedyChoices(choice.ids, view, board->greedyValues);
    if (best.empty()) return 0;
    return best[static_cast<std::size_t>(policy_.range(0, static_cast<int>(best.size()) - 1))];
  }

  const SearchQuestion& question_;
  const SearchSettings& settings_;
  int card_;
  platform::Random policy_;
  uint64_t seed_;
  bool branched_ = false;
  bool onlyLook_ = false;
  std::optional<game::CardChoice> seen_;
  int playerPicks_ = 0;
  int enemyPicks_ = 0;
};

SearchAnswer weigh(const SearchQuestion& question, const SearchSettings& settings);

}  // namespace

int rolloutsPerCard(const SearchQuestion& question, const SearchSettings& settings, std::size_t cards) {
  // Where the match stood at its last hand-over: the same for a question asked as the turn
  // opens and one asked at the pick, so both weigh the cards alike.
  const long began = question.past.start ? question.past.start->clock.frameCount : 0;
  const long replayed = question.past.turns.empty() ? 0 : question.past.turns.back().hashes.frame - began;
  const long each = std::max(1L, replayed + settings.horizonFramesGuess);
  const long fit = settings.frameBudget / each / static_cast<long>(std::max<std::size_t>(cards, 1));
  return static_cast<int>(std::clamp(fit, 1L, static_cast<long>(std::max(1, settings.rolloutsPerCard))));
}

uint64_t searchSeedFor(uint64_t matchSeed) { return mixSeed(matchSeed, 0x5EA5C4); }

SearchAnswer searchCard(const SearchQuestion& question, const SearchSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  SearchAnswer answer;
  SearchQuestion asked = question;
  if (asked.choice.ids.empty() && !asked.atFrame) {
    Lookahead probe(question, settings, -1, 0);
    if (auto seen = probe.cardsAtChoice()) asked.choice = *seen;
  }
  answer = weigh(asked, settings);
  answer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return answer;
}

namespace {

SearchAnswer weigh(const SearchQuestion& question, const SearchSettings& settings) {
  SearchAnswer answer;
  for (int id : question.choice.ids)
    if (std::find(answer.cards.begin(), answer.cards.end(), id) == answer.cards.end()) answer.cards.push_back(id);
  answer.values.assign(answer.cards.size(), 0.0);
  // One kind of card on offer: nothing to weigh.
  if (answer.cards.size() > 1) {
    const uint64_t decisionSeed = mixSeed(question.searchSeed, static_cast<uint64_t>(question.decision));
    const int rollouts = rolloutsPerCard(question, settings, answer.cards.size());
    for (std::size_t c = 0; c < answer.cards.size(); ++c) {
      double sum = 0;
      for (int r = 0; r < rollouts; ++r) {
        // Every card meets the same draws in its r-th look-ahead: the cards differ by what they
        // do, not by their luck.
        Lookahead lookahead(question, settings, answer.cards[c], mixSeed(decisionSeed, static_cast<uint64_t>(r)));
        sum += lookahead.play();
        ++answer.rollouts;
      }
      answer.values[c] = sum / rollouts;
    }
  }
  std::size_t best = 0;
  for (std::size_t c = 1; c < answer.values.size(); ++c)
    if (answer.values[c] > answer.values[best]) best = c;
  if (!answer.cards.empty()) {
    answer.index = indexOfCard(question.choice, answer.cards[best]);
    answer.position = question.choice.positions[static_cast<std::size_t>(answer.index)];
  }
  return answer;
}

}  // namespace

}  // namespace app
