/*
 * Tests of the level table parser and its string helpers. The shipped levels.json is read from the
 * asset directory and checked entry by entry; after that, hand-written JSON covers field mapping,
 * size limits and malformed input. parseLevelTable gives back levels that may be absent together
 * with a list of problem lines, and the tests read both, because a table with one bad field still
 * yields its levels. The malformed cases build their JSON from two macros, so that each differs
 * from a good table in one place.
 */
#include "match/level_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace game {
namespace {

// A file that cannot be opened gives an empty string here, not an error, so a wrong asset
// directory shows up only when the text is parsed.
std::string readAssetTable() {
  std::ifstream in(std::string(STACKFIRE_ASSETS_DIR) + "/levels.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at single spaces: "1  2" gives "1", "" and "2", so a doubled space stays visible as an
// empty token. A trailing space adds no token, because getline finds nothing left to read, and an
// empty string gives no tokens.
std::vector<std::string> tokens(const std::string& cards) {
  std::vector<std::string> out;
  std::stringstream s(cards);
  for (std::string t; std::getline(s, t, ' ');) out.push_back(t);
  return out;
}

// The shipped table: every entry parses, every digit names one of the six box types, every
// token is a card id, and the game gets harder as it goes on.
TEST(LevelTableTest, TheShippedTableIsValidAndProgresses) {
  const auto result = parseLevelTable(readAssetTable());
  ASSERT_TRUE(result.data.has_value());
  // Adds a failure for each problem and carries on, so one run lists all the bad entries.
  for (const auto& p : result.problems) ADD_FAILURE() << p;
  const auto& levels = result.data->levels;
  ASSERT_GE(levels.size(), 31u) << "at least 30 playable levels plus the unused entry 0";

  std::set<int> specialsSeen;
  for (size_t n = 1; n < levels.size(); ++n) {
    const Level& level = levels[n];
    for (const std::string* floors : {&level.PlayerTowerFloor, &level.EnemyTowerFloor}) {
      EXPECT_FALSE(floors->empty()) << "level " << n;
      // Narrower than the digit check of the helpers: cleanFloorString keeps a '9', as the
      // oversized level below shows, so the range 1 to 6 is held here.
      for (char c : *floors) EXPECT_TRUE(c >= '1' && c <= '6') << "level " << n << " floor digit " << c;
    }
    EXPECT_FALSE(level.CardNumber1.empty()) << "level " << n << " has no first card set";
    // Set at the first empty card set and not cleared again within the level: "1 2", "", "3" fails
    // at the third set.
    bool ended = false;
    for (const std::string* cards : {&level.CardNumber1, &level.CardNumber2, &level.CardNumber3, &level.CardNumber4,
                                     &level.CardNumber5}) {
      if (cards->empty()) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "level " << n << ": a set after an empty one is never shown";
      for (const auto& t : tokens(*cards)) {
        // Has to stop the test, since std::stoi throws on an empty string.
        ASSERT_FALSE(t.empty()) << "level " << n;
        const int id = std::stoi(t);
        EXPECT_TRUE(id >= 1 && id <= 13) << "level " << n << " id " << t;
        // std::stoi stops at the first character that is no digit and skips leading zeros, so "7x"
        // and "07" both read as 7; turning the number back into text exposes them.
        EXPECT_EQ(std::to_string(id), t) << "level " << n;
        if (id > 6) specialsSeen.insert(id);
      }
    }
  }
  // Progress is measured between the first and the last level only; a dip somewhere in between
  // passes.
  EXPECT_EQ(levels[1].PlayerTowerFloor.size(), 3u);
  EXPECT_GE(levels.back().PlayerTowerFloor.size(), 8u);
  EXPECT_GE(levels.back().EnemyTowerFloor.size(), 8u);
  EXPECT_EQ(specialsSeen, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
  EXPECT_GT(tokens(levels.back().CardNumber1).size(), tokens(levels[1].CardNumber1).size());
}

// The values under test differ from each other, so two swapped members would show. The empty
// CardNumber3 before a filled CardNumber4 raises no problem in the parser; only the shipped table
// is held to having no gaps.
TEST(LevelTableTest, MapsEveryMemberByItsExactName) {
  const auto result = parseLevelTable(R"({"levels": [
      {"PlayerTowerFloor": "", "EnemyTowerFloor": "", "CardNumber1": "", "CardNumber2": "", "CardNumber3": "", "CardNumber4": "", "CardNumber5": ""},
      {"PlayerTowerFloor": "1234", "EnemyTowerFloor": "56", "CardNumber1": "1 2 3 4 5", "CardNumber2": "13",
       "CardNumber3": "", "CardNumber4": "7 8", "CardNumber5": "9"}]})");
  ASSERT_TRUE(result.data);
  EXPECT_TRUE(result.problems.empty());
  ASSERT_EQ(result.data->levels.size(), 2u);
  const Level& l = result.data->levels[1];
  EXPECT_EQ(l.PlayerTowerFloor, "1234");
  EXPECT_EQ(l.EnemyTowerFloor, "56");
  EXPECT_EQ(l.CardNumber1, "1 2 3 4 5");
  EXPECT_EQ(l.CardNumber2, "13");
  EXPECT_EQ(l.CardNumber3, "");
  EXPECT_EQ(l.CardNumber4, "7 8");
  EXPECT_EQ(l.CardNumber5, "9");
}

// A set of 10,000 cards stalled a match for minutes (every card answers every play).
TEST(LevelTableTest, AnOversizedLevelGivesAFewLinesAndPlaysWithinItsBounds) {
  // One "1", then 9,999 tokens that alternate between "2" and "x": 5,000 valid and 4,999 invalid,
  // which makes the 5,001 cards of the expected line.
  std::string cards = "1";
  for (int i = 1; i < 10000; ++i) cards += i % 2 ? " 2" : " x";
  const std::string floors = std::string(1'000'000, '9') + std::string(1'000'000, '-');
  const auto cardProblems = cardStringProblems(cards);
  const auto floorProblems = floorStringProblems(floors);
  EXPECT_LE(cardProblems.size(), 7u);
  EXPECT_LE(floorProblems.size(), 7u);
  EXPECT_EQ(cardProblems.back(), "5001 cards; a set holds at most 24, the cards after them are left out");
  EXPECT_EQ(floorProblems.back(), "1000000 floors; a tower holds at most 24, the floors above them are left out");
  // Invalid tokens are dropped before the limit of 24 is applied. Cutting first would leave only
  // 13 cards, as 11 of the first 24 tokens are "x".
  EXPECT_EQ(cleanCardString(cards), "1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2");
  EXPECT_EQ(cleanFloorString(floors), std::string(24, '9'));
}

struct BadTable {
  // Also the source of the test's name, so it must be unique within the list.
  const char* what;
  const char* json;
  bool usable;           // the document still yields levels
  const char* expected;  // the one problem line
};

class MalformedTableTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(MalformedTableTest, GivesOneLineNamingLevelAndField) {
  const auto& c = GetParam();
  const auto result = parseLevelTable(c.json);
  EXPECT_EQ(result.data.has_value(), c.usable);
  // The message must cope with an empty list, since having no problem at all is one of the ways
  // this check fails.
  ASSERT_EQ(result.problems.size(), 1u) << (result.problems.empty() ? "" : result.problems[0]);
  // Compares only the beginning, so a case can leave out the end of a line, such as the JSON
  // library's own words after "not valid JSON: ".
  EXPECT_TRUE(result.problems[0].starts_with(c.expected)) << result.problems[0];
}

// The arguments are string literals holding raw JSON, quotes included, which lets a case pass a
// bare 5 where a string belongs. Literals side by side join into one.
#define ENTRY(p, e, c1, c2) \
  "{\"PlayerTowerFloor\": " p ", \"EnemyTowerFloor\": " e ", \"CardNumber1\": " c1 ", \"CardNumber2\": " c2 \
  ", \"CardNumber3\": \"\", \"CardNumber4\": \"\", \"CardNumber5\": \"\"}"
// Puts an empty entry first, so the entry under test has index 1 and is reported as "level 1".
#define TABLE(entry1) "{\"levels\": [" ENTRY("\"\"", "\"\"", "\"\"", "\"\"") ", " entry1 "]}"

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTableTest,
    ::testing::Values(
        BadTable{"syntax", "{\"levels\": [", false, "Level table: the table: not valid JSON: "},
        BadTable{"wrong member type", TABLE(ENTRY("\"12\"", "\"3\"", "\"1 2\"", "5")), true,
                 "Level table: level 1, CardNumber2: expected a string, got number"},
        BadTable{"non-digit floor", TABLE(ENTRY("\"1x2\"", "\"3\"", "\"1 2\"", "\"\"")), true,
                 "Level table: level 1, PlayerTowerFloor: character 2 ('x') is not a decimal digit"},
        BadTable{"empty token", TABLE(ENTRY("\"12\"", "\"3\"", "\"1  2\"", "\"\"")), true,
                 "Level table: level 1, CardNumber1: token 2 is empty (a leading, trailing or doubled space)"},
        BadTable{"non-numeric token", TABLE(ENTRY("\"12\"", "\"3\"", "\"1 two\"", "\"\"")), true,
                 "Level table: level 1, CardNumber1: token 2 (\"two\") is not a card id from 1 to 13"},
        BadTable{"id out of range", TABLE(ENTRY("\"12\"", "\"3\"", "\"14 2\"", "\"\"")), true,
                 "Level table: level 1, CardNumber1: token 1 (\"14\") is not a card id from 1 to 13"},
        BadTable{"control character in a floor", TABLE(ENTRY("\"1\\u001b2\"", "\"3\"", "\"1 2\"", "\"\"")), true,
                 "Level table: level 1, PlayerTowerFloor: character 2 ('\\x1b') is not a decimal digit"},
        BadTable{"too many floors", TABLE(ENTRY("\"1234512345123451234512345\"", "\"3\"", "\"1 2\"", "\"\"")), true,
                 "Level table: level 1, PlayerTowerFloor: 25 floors; a tower holds at most 24"},
        BadTable{"too many cards",
                 TABLE(ENTRY("\"1\"", "\"3\"", "\"1 2 3 4 5 6 7 8 9 10 11 12 13 1 2 3 4 5 6 7 8 9 10 11 12\"", "\"\"")), true,
                 "Level table: level 1, CardNumber1: 25 cards; a set holds at most 24"},
        BadTable{"no levels array", "{\"level\": []}", false,
                 "Level table: the table: expected the member \"levels\" holding an array of levels"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a name: "non-digit floor"
      // becomes "non_digit_floor".
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
      return n;
    });

}  // namespace
}  // namespace game
