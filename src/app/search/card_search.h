// The look-ahead player: for each card a side may play, plays the match on in engines of
// its own and takes the card whose matches went best. It is a plain function of what it is
// given: the match so far as a replay (what a player saw: the level, the seed it was dealt
// with, the player's taps) and the searching enemy's own earlier picks. Its engines replay
// that much exactly, then, at the moment of the choice, draw random numbers of their own
// (seeded from the searcher's seed and the decision), so no look-ahead knows how the real
// match will draw next. It is never handed the live engine.
#pragma once

#include "app/replay/replay_file.h"
#include "match/card_chooser.h"

#include <cstdint>
#include <vector>

namespace app {

struct SearchSettings {
  int rolloutsPerCard = 3;  // at most; fewer late in a long match (frameBudget)
  // Frames a decision may play in all its look-aheads, the replayed part counted: each
  // look-ahead replays the match from its start, so late in a long match fewer fit (one a
  // card at least). Frames, not seconds, so that the answer never depends on the machine.
  long frameBudget = 160000;
  long horizonFramesGuess = 3000;  // what a look-ahead past the choice plays, about
  // Hand-overs a look-ahead plays after the choice before it judges the towers; 0: to the end.
  int horizonTurns = 6;
  // The step of a look-ahead after the choice: coarser than the match's, as it only needs
  // the likely outcome.
  double rolloutFrameTime = 1.0 / 60.0;
  double rolloutSeconds = 600;  // game time a look-ahead may take after the choice
};

struct SearchQuestion {
  Replay past;  // the match so far, its player's taps included
  std::vector<int> enemyChoices;  // board positions the searching enemy took so far, in order
  // The cards the side may play now; empty when asked before they are on the board (the
  // look-ahead then reads them at the choice).
  game::CardChoice choice;
  bool enemySearches = false;     // the enemy's picks come from the search (Hard)
  // The choice is the side's next pick after this many (the automatic players' cases).
  int earlierPicks = 0;
  // A player's tap rather than a pick: the choice stands at this frame (the hint's case).
  bool atFrame = false;
  long frame = 0;
  uint64_t searchSeed = 1;
  int decision = 0;  // the searcher's count of its decisions in this match
};

struct SearchAnswer {
  int index = 0;               // into choice.positions
  int position = -1;           // the board position of that card; -1 when nothing was on offer
  std::vector<int> cards;      // the distinct card ids weighed, in board order
  std::vector<double> values;  // their mean outcome for the side, 0 (lost) to 1 (won)
  int rollouts = 0;
  double seconds = 0;  // wall time of the decision
};

[[nodiscard]] SearchAnswer searchCard(const SearchQuestion& question, const SearchSettings& settings);

// Look-aheads a card gets: as many as the budget allows for this many cards, between one and
// settings.rolloutsPerCard.
[[nodiscard]] int rolloutsPerCard(const SearchQuestion& question, const SearchSettings& settings, std::size_t cards);

// The searcher's seed for a match of this seed: its own numbers, never the match's.
[[nodiscard]] uint64_t searchSeedFor(uint64_t matchSeed);

}  // namespace app
