/*
 * Tests the JSON reading layer from text to filled records. parseJson yields either a document or
 * one MappingError; a JsonReader then reads members from the document and collects errors instead
 * of stopping at the first. mapRows plays the part of game code on top of both, so the first two
 * tests check values and messages through it. The last two call parseJson alone, for syntax errors
 * and repeated members.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/services/json_mapping.h"

namespace platform {
namespace {

using nlohmann::json;

// A record the way game code maps one: every member read, unknown ones refused.
struct Row {
  std::string floors;
  int health = 0;
  float speed = 0;
  bool boss = false;
};

// Appends to `rows` and returns the error texts, empty on success. A syntax error ends the work at
// once with a single text. A row is added even when one of its members was bad, so a caller must
// look at the errors before using the rows.
std::vector<std::string> mapRows(std::string_view text, std::vector<Row>& rows) {
  auto parsed = parseJson(text);
  if (auto* error = std::get_if<MappingError>(&parsed)) return {error->text()};
  // This refers into `parsed`, which must stay alive as long as root, levels and object are used.
  const json& root = std::get<json>(parsed);
  JsonReader reader;
  // A root that is not an object does not stop the mapping here. This call and readArray each
  // report it, which is why the case [1, 2] expects the same message twice.
  reader.checkNoUnknownMembers(root, {"levels"});
  if (const json* levels = reader.readArray(root, "levels")) {
    // Readers made by member() and element() extend the path, giving "levels[1].Floors", and their
    // errors arrive in the root reader's list, the only one read at the end.
    JsonReader list = reader.member("levels");
    for (std::size_t i = 0; i < levels->size(); ++i) {
      JsonReader item = list.element(i);
      const json& object = (*levels)[i];
      // An element that is not an object is reported once and skipped. Reading on would add an
      // error for each of its members, and a row with nothing in it.
      if (!item.expectObject(object)) continue;
      item.checkNoUnknownMembers(object, {"Floors", "Health", "Speed", "Boss"});
      Row row;
      item.readString(object, "Floors", row.floors);
      item.readInt(object, "Health", row.health);
      item.readFloat(object, "Speed", row.speed);
      item.readBool(object, "Boss", row.boss);
      rows.push_back(row);
    }
  }
  std::vector<std::string> texts;
  for (const auto& e : reader.errors()) texts.push_back(e.text());
  return texts;
}

TEST(JsonMappingTest, MapsAWellFormedDocument) {
  std::vector<Row> rows;
  auto errors = mapRows(R"({"levels": [{"Floors": "1234", "Health": 3, "Speed": 1.5, "Boss": true},
                                       {"Floors": "", "Health": -2.0, "Speed": 2, "Boss": false}]})",
                        rows);
  // The streamed front() is evaluated only when the expectation fails, so it is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].floors, "1234");
  EXPECT_EQ(rows[0].health, 3);
  EXPECT_FLOAT_EQ(rows[0].speed, 1.5f);
  EXPECT_TRUE(rows[0].boss);
  EXPECT_EQ(rows[1].floors, "");
  // The text holds -2.0: a number written with a fraction is accepted as an int when the fraction
  // is zero. The 2.5 in the next test is refused.
  EXPECT_EQ(rows[1].health, -2);
  EXPECT_FLOAT_EQ(rows[1].speed, 2.0f);
  EXPECT_FALSE(rows[1].boss);
}

TEST(JsonMappingTest, TellsEveryProblemInPlainWordsWithItsPath) {
  // The four valid members without their braces, so that a case can wrap them in an object or
  // append one more member.
  const std::string good = R"("Floors": "1", "Health": 1, "Speed": 1, "Boss": false)";
  const struct {
    std::string text;
    std::vector<std::string> errors;
  } cases[] = {
      {R"({"levels": [{)" + good + R"(}, {"Floors": 12, "Health": 1, "Speed": 1, "Boss": false}]})",
       {"levels[1].Floors: expected a string, got number"}},
      {R"({"levels": [{"Floors": "1", "Speed": 1, "Boss": false}]})", {"levels[0].Health: missing member"}},
      {R"({"levels": [{"Floors": "1", "Health": 2.5, "Speed": 1, "Boss": false}]})",
       {"levels[0].Health: expected a whole number, got 2.5"}},
      {R"({"levels": [{"Floors": "1", "Health": 3000000000, "Speed": 1, "Boss": false}]})",
       {"levels[0].Health: the number 3000000000 is out of range"}},
      {R"({"levels": [{"Floors": "1", "Health": "3", "Speed": null, "Boss": "yes"}]})",
       {"levels[0].Health: expected a whole number, got string", "levels[0].Speed: expected a number, got null",
        "levels[0].Boss: expected true or false, got string"}},
      {R"({"levels": [{)" + good + R"(, "floors": "2"}]})",
       {"levels[0].floors: unknown member; did you mean \"Floors\"?"}},
      {R"({"levels": [], "Levels2": 1})",
       {"Levels2: unknown member; the known members are levels"}},
      {R"({"levels": [[1], {)" + good + R"(}]})", {"levels[0]: expected an object, got array"}},
      {R"({"levels": {"0": {}}})", {"levels: expected an array, got object"}},
      {R"({})", {"levels: missing member"}},
      {R"([1, 2])", {"expected an object, got array", "expected an object, got array"}},
  };
  for (const auto& c : cases) {
    std::vector<Row> rows;
    // Whole vectors are compared, so the errors must come in the order the members are read, with
    // none missing and none extra.
    EXPECT_EQ(mapRows(c.text, rows), c.errors) << c.text;
  }
}

TEST(JsonMappingTest, ParseErrorsCarryTheirPosition) {
  // `error` is only the start of the expected text, since the parser's own wording follows it.
  // Bytes, lines and columns count from 1: in the first case the bracket after the stray comma is
  // byte 18.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"{\"levels\": [1, 2,]}", "not valid JSON at byte 18 (line 1, column 18): "},
      // The position is that of the last byte of the token that did not fit: "b" ends at 16.
      {"{\n  \"a\": 1\n  \"b\": 2\n}", "not valid JSON at byte 16 (line 3, column 5): "},
      {"", "not valid JSON at byte 1 (line 1, column 1): "},
  };
  for (const auto& c : cases) {
    auto parsed = parseJson(c.text);
    ASSERT_TRUE(std::holds_alternative<MappingError>(parsed)) << c.text;
    const auto& error = std::get<MappingError>(parsed);
    // A syntax error belongs to the text and not to a member, so there is no path to give.
    EXPECT_TRUE(error.path.empty());
    EXPECT_TRUE(error.text().starts_with(c.error)) << error.text();
    // The library's exception prefix must not leak into a message meant for people.
    EXPECT_EQ(error.text().find("json.exception"), std::string::npos) << error.text();
  }
}

TEST(JsonMappingTest, AMemberGivenTwiceIsAnErrorAtItsPath) {
  // The path must lead to the object that repeats the name. In the last case the object is element
  // 2 of g; the k inside its first k belongs to a deeper object and does not count, so the path
  // has to return to g[2] after leaving that one.
  const struct {
    std::string text;
    std::string path;
  } cases[] = {
      {R"({"a": 1, "a": 2})", "a"},
      {R"({"levels": [{"x": 1}, {"x": 1, "y": 2, "x": 3}]})", "levels[1].x"},
      {R"({"g": [[1, [2]], 3, {"k": {"k": 1}, "k": 2}]})", "g[2].k"},
  };
  for (const auto& c : cases) {
    auto parsed = parseJson(c.text);
    ASSERT_TRUE(std::holds_alternative<MappingError>(parsed)) << c.text;
    EXPECT_EQ(std::get<MappingError>(parsed).text(), c.path + ": duplicate member");
  }
  // The same name in different objects is no duplicate.
  EXPECT_TRUE(std::holds_alternative<json>(parseJson(R"([{"k": 1}, {"k": 2, "o": {"k": 3}}])")));
}

}  // namespace
}  // namespace platform
