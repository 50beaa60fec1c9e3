// Strict mapping of JSON text onto plain records, with problems told in plain words:
//   "levels[3].CardNumber2: expected a string, got number"
//
// A JsonReader stands for one place in the document (its path). It reads members of an
// object at that place into plain fields and records every problem instead of stopping at
// the first, so a designer sees all mistakes of a hand-edited file at once. Readers made
// with member() and element() share their parent's list of problems.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct MappingError {
  std::string path;  // e.g. "levels[3].CardNumber2"; empty for the whole document
  std::string message;
  // "path: message", or the message alone when the path is empty.
  [[nodiscard]] std::string text() const;
};

// How deep arrays and objects may nest in a parsed document. Our files are two or three
// levels deep; the limit keeps a hostile file from costing a deep recursion later (printing
// or comparing a value recurses once per level).
inline constexpr int kMaxJsonDepth = 32;

// Parses `text` as one JSON value. Syntax errors come back with their byte position; a
// member name that appears twice in one object is an error too (nlohmann would silently
// keep the last one, hiding a copy-and-paste slip), and so is nesting deeper than
// `maxDepth` arrays and objects.
std::variant<nlohmann::json, MappingError> parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// The JSON kind in plain words: "null", "boolean", "number", "string", "array", "object".
std::string_view jsonKindName(const nlohmann::json& value);

// nlohmann's exception text without its "[json.exception.xxx.nnn] " prefix.
std::string plainJsonMessage(const nlohmann::json::exception& e);

class JsonReader {
 public:
  explicit JsonReader(std::string path = {});

  // A reader for `name` below this place ("levels" -> "levels.name") or for item `index`
  // ("levels" -> "levels[3]"), sharing this reader's problems.
  [[nodiscard]] JsonReader member(std::string_view name) const;
  [[nodiscard]] JsonReader element(std::size_t index) const;

  // Each read looks up `name` in `object` (the value at this reader's place) and stores it
  // in `out` when it has the right kind; otherwise it records a problem, leaves `out`
  // untouched and returns false. A non-object `object` is recorded once per read.
  bool readString(const nlohmann::json& object, std::string_view name, std::string& out);
  bool readInt(const nlohmann::json& object, std::string_view name, int& out);  // whole numbers only
  bool readFloat(const nlohmann::json& object, std::string_view name, float& out);
  bool readBool(const nlohmann::json& object, std::string_view name, bool& out);
  // The array member, or nullptr (problem recorded). The pointer lives as long as `object`.
  const nlohmann::json* readArray(const nlohmann::json& object, std::string_view name);
  // The object member, or nullptr (problem recorded). The pointer lives as long as `object`.
  const nlohmann::json* readObject(const nlohmann::json& object, std::string_view name);

  // Records a problem unless `value` (the value at this reader's place) is an object.
  bool expectObject(const nlohmann::json& value);
  // Records one problem per member of `object` whose name is not in `allowed`. Names are
  // compared exactly, case included.
  bool checkNoUnknownMembers(const nlohmann::json& object, std::initializer_list<std::string_view> allowed);

  // Records a problem of the caller's own at this place, e.g. a value outside its range.
  void fail(std::string message);
  // The same, for member `name` below this place.
  void fail(std::string_view name, std::string message);

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] bool ok() const { return errors_->empty(); }
  [[nodiscard]] const std::vector<MappingError>& errors() const { return *errors_; }
  // Every problem's text(), one a line.
  [[nodiscard]] std::string errorText() const;

 private:
  JsonReader(std::string path, std::shared_ptr<std::vector<MappingError>> errors);
  [[nodiscard]] std::string memberPath(std::string_view name) const;
  // The member's value, or nullptr after recording why there is none.
  const nlohmann::json* find(const nlohmann::json& object, std::string_view name);
  bool wrongKind(std::string_view name, std::string_view expected, const nlohmann::json& got);

  std::string path_;
  std::shared_ptr<std::vector<MappingError>> errors_;
};

}  // namespace platform
