/*
 * Reads the level table text into LevelData with a list of readable faults, makes playable forms
 * of faulty strings, and picks the entry for a saved level. parseLevelTable first maps the JSON,
 * then runs the content checks over the strings it read; it reports faults but leaves the strings
 * as they are. The checks and the clean functions rest on the same helpers for digits, tokens and
 * card ids, so what a check reports as wrong is what cleaning drops. Nothing is kept between
 * calls.
 */
#include "match/level_data.h"

#include "platform/core/log_text.h"
#include "platform/services/json_mapping.h"

#include <fmt/format.h>

#include <charconv>
#include <variant>

namespace game {

using nlohmann::json;

namespace {

// "levels[3].CardNumber2" -> "level 3, CardNumber2"; other paths stay as they are.
std::string describePath(const std::string& path) {
  // The prefix is 7 characters long, so in "levels[3].CardNumber2" the bracket closes at 8, the
  // number is the 1 character from 7, and the member name starts at 10.
  constexpr std::string_view prefix = "levels[";
  if (!path.starts_with(prefix)) return path.empty() ? std::string("the table") : path;
  const auto close = path.find(']');
  if (close == std::string::npos) return path;
  std::string text = "level " + path.substr(prefix.size(), close - prefix.size());
  // The length test comes first so that a path ending at the bracket, such as "levels[3]", is not
  // read past its end; it gives plain "level 3".
  if (close + 2 <= path.size() && path[close + 1] == '.') text += ", " + path.substr(close + 2);
  return text;
}

// `where` may hold a member name from the file, and a parse message the text it stopped at.
std::string problemLine(const std::string& where, const std::string& message) {
  return fmt::format("Level table: {}: {}", platform::shortenForLog(where), platform::shortenForLog(message, 400));
}

// A plain range test also works for the negative char values that UTF-8 bytes can have, where
// std::isdigit would be undefined.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Faults of one kind shown per string before the rest are summed up in one line: a broken
// string of a million characters gives a handful of lines, not a million.
constexpr std::size_t kFaultsShown = 5;

// A token that is a card id: decimal digits only, within the id range.
std::optional<int> parseCardId(std::string_view token) {
  if (token.empty()) return std::nullopt;
  for (char c : token)
    if (!isDigit(c)) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // A run of digits too long for an int makes from_chars report an error instead of wrapping, so
  // it is no card id. Leading zeros pass: "07" reads as 7.
  if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
  if (value < kFirstCardId || value > kLastCardId) return std::nullopt;
  return value;
}

// Splits at every single space, keeping empty tokens (the board splits the same way).
std::vector<std::string_view> splitAtSpaces(std::string_view text) {
  // The tokens are views into `text` and must not outlive it. "1  2" gives "1", "" and "2"; an
  // empty text gives one empty token, which is why the callers handle the empty string before
  // splitting.
  std::vector<std::string_view> tokens;
  size_t start = 0;
  for (;;) {
    const auto space = text.find(' ', start);
    if (space == std::string_view::npos) {
      tokens.push_back(text.substr(start));
      return tokens;
    }
    tokens.push_back(text.substr(start, space - start));
    start = space + 1;
  }
}

}  // namespace

std::vector<std::string> floorStringProblems(std::string_view floors) {
  std::vector<std::string> problems;
  std::size_t wrong = 0;
  for (size_t i = 0; i < floors.size(); ++i) {
    if (isDigit(floors[i])) continue;
    // The loop goes on after the last fault shown, because `wrong` must be the full count for the
    // two summaries below: with 8 bad characters, five get a line and the sixth line says "3
    // more".
    if (++wrong > kFaultsShown) continue;
    // A byte, not a character: a control character or a piece of UTF-8 is spelt out.
    const auto u = static_cast<unsigned char>(floors[i]);
    const std::string shown = u >= 0x80 ? fmt::format("\\x{:02x}", u) : platform::escapeControlCharacters({&floors[i], 1});
    problems.push_back(fmt::format("character {} ('{}') is not a decimal digit", i + 1, shown));
  }
  if (wrong > kFaultsShown) problems.push_back(fmt::format("{} more characters are not decimal digits", wrong - kFaultsShown));
  // Only digits count as floors, as in cleanFloorString: 30 characters with 2 bad ones are
  // reported as 28 floors, of which cleaning keeps the first 24.
  if (const std::size_t count = floors.size() - wrong; count > kMaxFloorsPerTower) {
    problems.push_back(fmt::format("{} floors; a tower holds at most {}, the floors above them are left out", count,
                                   kMaxFloorsPerTower));
  }
  return problems;
}

std::vector<std::string> cardStringProblems(std::string_view cards) {
  std::vector<std::string> problems;
  // An empty string is a set without cards, not a fault. Split, it would give one empty token and
  // be reported.
  if (cards.empty()) return problems;
  const auto tokens = splitAtSpaces(cards);
  std::size_t wrong = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const auto token = tokens[i];
    if (parseCardId(token)) continue;
    if (++wrong > kFaultsShown) continue;
    if (token.empty()) {
      problems.push_back(fmt::format("token {} is empty (a leading, trailing or doubled space)", i + 1));
    } else {
      problems.push_back(fmt::format("token {} ({}) is not a card id from {} to {}", i + 1, platform::quoteForLog(token),
                                     kFirstCardId, kLastCardId));
    }
  }
  if (wrong > kFaultsShown) problems.push_back(fmt::format("{} more tokens are not card ids", wrong - kFaultsShown));
  if (const std::size_t count = tokens.size() - wrong; count > kMaxCardsPerSet) {
    problems.push_back(fmt::format("{} cards; a set holds at most {}, the cards after them are left out", count,
                                   kMaxCardsPerSet));
  }
  return problems;
}

// Keeps the order of the digits and drops those past the bound from the end: "12a3" becomes "123".
std::string cleanFloorString(std::string_view floors) {
  std::string out;
  for (char c : floors)
    if (isDigit(c) && out.size() < kMaxFloorsPerTower) out.push_back(c);
  return out;
}

std::string cleanCardString(std::string_view cards) {
  std::string out;
  if (cards.empty()) return out;
  std::size_t count = 0;
  for (auto token : splitAtSpaces(cards)) {
    if (!parseCardId(token)) continue;
    // Counted after the id test, so faulty tokens take no place in the set. The 25th valid id ends
    // the loop before it is appended.
    if (++count > kMaxCardsPerSet) break;
    if (!out.empty()) out.push_back(' ');
    // The token is copied as written, not reformatted from its value: "1 x  14 07" becomes "1 07".
    out.append(token);
  }
  return out;
}

LevelTableResult parseLevelTable(std::string_view text) {
  LevelTableResult result;
  auto parsed = platform::parseJson(text);
  if (auto* error = std::get_if<platform::MappingError>(&parsed)) {
    result.problems.push_back(problemLine(describePath(error->path), "not valid JSON: " + error->message));
    return result;
  }
  const json& root = std::get<json>(parsed);
  platform::JsonReader reader;
  if (!reader.expectObject(root)) {
    result.problems.push_back(problemLine("the table", "expected one object with the member \"levels\""));
    return result;
  }
  // contains() must come first: operator[] on a const json object is undefined for a missing key.
  const json* levels = root.contains("levels") && root["levels"].is_array() ? &root["levels"] : nullptr;
  if (!levels) {
    result.problems.push_back(problemLine("the table", "expected the member \"levels\" holding an array of levels"));
    return result;
  }
  reader.checkNoUnknownMembers(root, {"levels"});

  LevelData data;
  const platform::JsonReader list = reader.member("levels");
  for (size_t i = 0; i < levels->size(); ++i) {
    platform::JsonReader item = list.element(i);
    const json& object = (*levels)[i];
    Level level;
    if (item.expectObject(object)) {
      item.checkNoUnknownMembers(object, {"PlayerTowerFloor", "EnemyTowerFloor", "CardNumber1", "CardNumber2",
                                          "CardNumber3", "CardNumber4", "CardNumber5"});
      item.readString(object, "PlayerTowerFloor", level.PlayerTowerFloor);
      item.readString(object, "EnemyTowerFloor", level.EnemyTowerFloor);
      item.readString(object, "CardNumber1", level.CardNumber1);
      item.readString(object, "CardNumber2", level.CardNumber2);
      item.readString(object, "CardNumber3", level.CardNumber3);
      item.readString(object, "CardNumber4", level.CardNumber4);
      item.readString(object, "CardNumber5", level.CardNumber5);
    }
    // An entry that is no object is still added, as a level of empty strings. Skipping it would
    // move each later level down by one, and entry n must stay level n.
    data.levels.push_back(std::move(level));
  }
  for (const auto& e : reader.errors()) result.problems.push_back(problemLine(describePath(e.path), e.message));

  // The content checks: one line per fault, so a designer sees every slip at once.
  for (size_t i = 0; i < data.levels.size(); ++i) {
    const Level& level = data.levels[i];
    const auto where = [i](const char* field) { return fmt::format("level {}, {}", i, field); };
    // A member left empty by a mapping fault gets no second line here, since both checks accept
    // the empty string.
    for (const auto& p : floorStringProblems(level.PlayerTowerFloor))
      result.problems.push_back(problemLine(where("PlayerTowerFloor"), p));
    for (const auto& p : floorStringProblems(level.EnemyTowerFloor))
      result.problems.push_back(problemLine(where("EnemyTowerFloor"), p));
    // Must keep the order of kLevelFields, where the card members start at index 2: k = 0 pairs
    // CardNumber1 with kLevelFields[2].
    const std::string* cards[] = {&level.CardNumber1, &level.CardNumber2, &level.CardNumber3, &level.CardNumber4,
                                  &level.CardNumber5};
    for (int k = 0; k < 5; ++k) {
      for (const auto& p : cardStringProblems(*cards[k]))
        result.problems.push_back(problemLine(where(kLevelFields[2 + k]), p));
    }
  }
  result.data = std::move(data);
  return result;
}

// Worked example with 11 entries and loopFrom 6: last is 10 and the span 5, so levels 1 to 10 play
// themselves, 11 plays 6 + 5 % 5 = 6, 15 plays 10 and 16 plays 6 again.
std::optional<int> tableIndexForLevel(int savedLevel, int tableSize, int loopFrom) {
  const int last = tableSize - 1;
  if (last < 1) return std::nullopt;
  if (savedLevel < 1) return 1;
  if (savedLevel <= last) return savedLevel;
  // An unusable loop start falls back to cycling through the whole table from 1. This also keeps
  // the span at 1 or more, so the remainder below never divides by zero.
  if (loopFrom < 1 || loopFrom > last) loopFrom = 1;
  const int span = last - loopFrom + 1;
  return loopFrom + (savedLevel - loopFrom) % span;
}

}  // namespace game
