// The level table: the JSON text resource "levels" mapped onto plain records, plus the
// checks that a hand-edited table needs before a match may use it.
//
// Format: {"levels": [ {"PlayerTowerFloor": "123", "EnemyTowerFloor": "321",
//                       "CardNumber1": "1 2 3 4", ..., "CardNumber5": ""}, ... ]}
// Entry n is level n; entry 0 is never played.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Level {
  std::string PlayerTowerFloor;
  std::string EnemyTowerFloor;
  std::string CardNumber1;
  std::string CardNumber2;
  std::string CardNumber3;
  std::string CardNumber4;
  std::string CardNumber5;
};

struct LevelData {
  std::vector<Level> levels;
};

// The names of the seven members of a level, in table order.
inline constexpr const char* kLevelFields[] = {"PlayerTowerFloor", "EnemyTowerFloor", "CardNumber1", "CardNumber2",
                                               "CardNumber3",      "CardNumber4",     "CardNumber5"};

// The result of reading the table. `problems` holds one readable line per fault, naming the
// level and the field ("Level table: level 3, CardNumber2: ..."). A table whose problems are
// only inside entries still yields `data`: the faulty member reads as the empty string.
// Without `data` the document itself is unusable (bad JSON, no "levels" array).
struct LevelTableResult {
  std::optional<LevelData> data;
  std::vector<std::string> problems;
};

// Strict mapping: member names exactly as above, all strings, no unknown members.
LevelTableResult parseLevelTable(std::string_view text);

// What one level may hold. The board shows a set in rows of four and a tower stands on the
// screen: far more than the shipped table uses (10 cards, 11 floors), and a bound on what a
// broken table costs (every card answers every play of its set).
inline constexpr std::size_t kMaxCardsPerSet = 24;
inline constexpr std::size_t kMaxFloorsPerTower = 24;

// Faults in a floor string (characters that are not decimal digits, more than
// kMaxFloorsPerTower floors) and in a card string (doubled, leading or trailing spaces,
// tokens that are not decimal card ids 1 to 13, more than kMaxCardsPerSet cards). Each
// returns one problem text per fault, without the level prefix, the first few faults of a
// kind and then one line for the rest; empty when clean.
std::vector<std::string> floorStringProblems(std::string_view floors);
std::vector<std::string> cardStringProblems(std::string_view cards);

// The playable form of a faulty string: the floor string without its non-digit characters;
// the card string with only its valid ids, single spaces between them; each cut to its
// bound above.
std::string cleanFloorString(std::string_view floors);
std::string cleanCardString(std::string_view cards);

// Card ids that a card string may hold.
inline constexpr int kFirstCardId = 1;
inline constexpr int kLastCardId = 13;

// The table entry that a saved level number plays. Numbers inside the table play their
// own entry; numbers beyond it cycle through the entries from `loopFrom` to the last, so a
// player who has won every level keeps getting the hard ones. Numbers below 1 play level 1.
// Returns std::nullopt when the table has no playable entry (one entry or none).
std::optional<int> tableIndexForLevel(int savedLevel, int tableSize, int loopFrom);

}  // namespace game
