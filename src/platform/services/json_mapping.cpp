/*
 * Handles JSON in two stages that treat errors differently. parseJson returns either a value or a
 * single error, with DuplicateFinder walking alongside nlohmann's parser to know where each key
 * sits. JsonReader then works on the parsed value: each typed read goes through find(), checks
 * kind and range, and writes its output only once every check has passed. Failures go into one
 * vector that a reader shares with the readers derived from it, so ok() on one of them answers for
 * all. Duplicate members have to be caught in the first stage, because the parsed value no longer
 * shows them.
 */
#include "platform/services/json_mapping.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace platform {

using nlohmann::json;

std::string MappingError::text() const { return path.empty() ? message : path + ": " + message; }

std::string_view jsonKindName(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "number";
    case json::value_t::string: return "string";
    case json::value_t::array: return "array";
    case json::value_t::object: return "object";
    case json::value_t::binary: return "binary data";
    case json::value_t::discarded: return "nothing";
  }
  return "nothing";
}

// Cuts through the first "] ", so "[json.exception.out_of_range.406] number overflow" becomes
// "number overflow"; text without the prefix comes back whole. The result is a copy because what()
// belongs to the exception.
std::string plainJsonMessage(const json::exception& e) {
  std::string_view text = e.what();
  if (text.starts_with("[json.exception.")) {
    if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

namespace {

// Follows the parser through the document so that a duplicate member can be named by its
// path; nlohmann's callback reports keys but not where they are.
class DuplicateFinder {
 public:
  explicit DuplicateFinder(int maxDepth) : maxDepth_(maxDepth) {}

  // Thrown from the parser's callback to stop at once: the rest of a too-deep document is
  // not worth reading.
  struct TooDeep {
    MappingError error;
  };

  // Keeps one frame per open array or object. Scalars arrive as a single value event, containers
  // as a start and an end, so an element is counted at its value or at its end.
  bool onEvent(json::parse_event_t event, const json& parsed) {
    using E = json::parse_event_t;
    switch (event) {
      case E::object_start:
      case E::array_start:
        // Tested before the push, so path() names the place where the container would open. With a
        // limit of 32, the 33rd nested opening throws.
        if (static_cast<int>(frames_.size()) >= maxDepth_)
          throw TooDeep{{path(), fmt::format("nested deeper than {} arrays and objects", maxDepth_)}};
        frames_.push_back({event == E::object_start, {}, 0, {}});
        break;
      case E::key: {
        auto& top = frames_.back();
        // Stored before the duplicate test because path() reads it. In {"a": [{"b": 1, "b": 2}]}
        // the frames hold a, index 0 and b, which gives "a[0].b". Only the first duplicate is
        // kept.
        top.key = parsed.get<std::string>();
        if (!top.keys.insert(top.key).second && !duplicate_) duplicate_ = MappingError{path(), "duplicate member"};
        break;
      }
      case E::object_end:
      case E::array_end:
        // The pop comes first: the finished container is an element of its parent, so it is the
        // parent's index that must advance.
        frames_.pop_back();
        countElement();
        break;
      case E::value: countElement(); break;
    }
    // Returning false would make the parser discard the value; this callback only observes.
    return true;
  }
  [[nodiscard]] const std::optional<MappingError>& duplicate() const { return duplicate_; }

 private:
  struct Frame {
    bool object;
    std::string key;      // the member being read, in an object
    std::size_t index;    // the element being read, in an array
    std::set<std::string> keys;
  };
  // Does nothing after the outermost value, when no frame is left, or inside an object, where the
  // key marks the position.
  void countElement() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
  }
  [[nodiscard]] std::string path() const {
    std::string out;
    for (const auto& f : frames_) {
      if (f.object) {
        out += out.empty() ? f.key : "." + f.key;
      } else {
        out += fmt::format("[{}]", f.index);
      }
    }
    return out;
  }
  int maxDepth_;
  std::vector<Frame> frames_;
  std::optional<MappingError> duplicate_;
};

// "parse error at line 2, column 3: syntax error ..." -> {"line 2, column 3", "syntax error ..."}
std::pair<std::string, std::string> splitPosition(std::string message) {
  constexpr std::string_view lead = "parse error at ";
  if (!message.starts_with(lead)) return {{}, message};
  auto colon = message.find(": ");
  if (colon == std::string::npos) return {{}, message};
  return {message.substr(lead.size(), colon - lead.size()), message.substr(colon + 2)};
}

}  // namespace

std::variant<json, MappingError> parseJson(std::string_view text, int maxDepth) {
  // The parser takes a NUL byte for the end of the text and would drop whatever follows it
  // without a word; JSON text never holds one (a string spells it \u0000).
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return MappingError{{}, fmt::format("not valid JSON at byte {}: a NUL byte", nul + 1)};
  DuplicateFinder finder(maxDepth);
  try {
    // The finder is captured by reference so that what the callback records is still there after
    // parsing.
    json value = json::parse(text.begin(), text.end(),
                             [&finder](int, json::parse_event_t event, json& parsed) {
                               return finder.onEvent(event, parsed);
                             });
    // Reached only when the whole text parsed, so a syntax error after a duplicate is the one
    // reported.
    if (finder.duplicate()) return *finder.duplicate();
    return value;
  } catch (DuplicateFinder::TooDeep& e) {
    return std::move(e.error);
  } catch (const json::parse_error& e) {
    auto [where, what] = splitPosition(plainJsonMessage(e));
    std::string at = where.empty() ? fmt::format("byte {}", e.byte) : fmt::format("byte {} ({})", e.byte, where);
    return MappingError{{}, fmt::format("not valid JSON at {}: {}", at, what)};
  } catch (const json::exception& e) {
    // Must follow the parse_error handler, which is the more specific type. A number too large for
    // a double, such as 1e400, ends here and has no byte position.
    return MappingError{{}, fmt::format("not valid JSON: {}", plainJsonMessage(e))};
  }
}

JsonReader::JsonReader(std::string path)
    : path_(std::move(path)), errors_(std::make_shared<std::vector<MappingError>>()) {}

// Used by member() and element(): the new reader joins an existing list instead of starting its
// own.
JsonReader::JsonReader(std::string path, std::shared_ptr<std::vector<MappingError>> errors)
    : path_(std::move(path)), errors_(std::move(errors)) {}

JsonReader JsonReader::member(std::string_view name) const { return {memberPath(name), errors_}; }

JsonReader JsonReader::element(std::size_t index) const { return {fmt::format("{}[{}]", path_, index), errors_}; }

// An empty path adds no dot, so a member of the root is "levels", while one below "levels[3]" is
// "levels[3].name".
std::string JsonReader::memberPath(std::string_view name) const {
  return path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
}

void JsonReader::fail(std::string message) { errors_->push_back({path_, std::move(message)}); }

void JsonReader::fail(std::string_view name, std::string message) {
  errors_->push_back({memberPath(name), std::move(message)});
}

std::string JsonReader::errorText() const {
  std::string out;
  for (const auto& e : *errors_) {
    if (!out.empty()) out += '\n';
    out += e.text();
  }
  return out;
}

bool JsonReader::expectObject(const json& value) {
  if (value.is_object()) return true;
  fail(fmt::format("expected an object, got {}", jsonKindName(value)));
  return false;
}

// Returns a pointer into `object`, not a copy. A non-object is recorded at this reader's own path,
// a missing member at the member's path.
const json* JsonReader::find(const json& object, std::string_view name) {
  if (!expectObject(object)) return nullptr;
  auto it = object.find(name);
  if (it == object.end()) {
    fail(name, "missing member");
    return nullptr;
  }
  return &*it;
}

// Returns false in every case, so a read can record the problem and leave in one statement.
bool JsonReader::wrongKind(std::string_view name, std::string_view expected, const json& got) {
  fail(name, fmt::format("expected {}, got {}", expected, jsonKindName(got)));
  return false;
}

bool JsonReader::readString(const json& object, std::string_view name, std::string& out) {
  const json* v = find(object, name);
  if (!v) return false;
  if (!v->is_string()) return wrongKind(name, "a string", *v);
  out = v->get<std::string>();
  return true;
}

bool JsonReader::readInt(const json& object, std::string_view name, int& out) {
  const json* v = find(object, name);
  if (!v) return false;
  if (!v->is_number()) return wrongKind(name, "a whole number", *v);
  // A whole number written as 3.0 is accepted; 3.5 is not.
  const double d = v->get<double>();
  if (v->is_number_float() && d != std::floor(d)) {
    fail(name, fmt::format("expected a whole number, got {}", v->dump()));
    return false;
  }
  // Unsigned values are compared as integers; the others as doubles, which hold both int limits
  // exactly. So 2147483648 is refused and -2147483648 accepted. This must come before the casts
  // below, since converting an out-of-range double to int is undefined.
  const bool fits = v->is_number_unsigned()
                        ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                        : d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
  if (!fits) {
    fail(name, fmt::format("the number {} is out of range", v->dump()));
    return false;
  }
  // is_number_integer() is true for unsigned values too, so only numbers written as floats, such
  // as 3.0, are converted from the double.
  out = v->is_number_integer() ? static_cast<int>(v->get<std::int64_t>()) : static_cast<int>(d);
  return true;
}

bool JsonReader::readFloat(const json& object, std::string_view name, float& out) {
  const json* v = find(object, name);
  if (!v) return false;
  if (!v->is_number()) return wrongKind(name, "a number", *v);
  const double d = v->get<double>();
  // Only magnitude is checked: 1e39 is refused, while 0.1 is rounded to the nearest float without
  // a problem being recorded.
  if (std::abs(d) > std::numeric_limits<float>::max()) {
    fail(name, fmt::format("the number {} is out of range", v->dump()));
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool JsonReader::readBool(const json& object, std::string_view name, bool& out) {
  const json* v = find(object, name);
  if (!v) return false;
  if (!v->is_boolean()) return wrongKind(name, "true or false", *v);
  out = v->get<bool>();
  return true;
}

const json* JsonReader::readArray(const json& object, std::string_view name) {
  const json* v = find(object, name);
  if (!v) return nullptr;
  if (!v->is_array()) {
    wrongKind(name, "an array", *v);
    return nullptr;
  }
  return v;
}

const json* JsonReader::readObject(const json& object, std::string_view name) {
  const json* v = find(object, name);
  if (!v) return nullptr;
  if (!v->is_object()) {
    wrongKind(name, "an object", *v);
    return nullptr;
  }
  return v;
}

namespace {

// Sizes are compared first because std::equal reads as many characters from b as a has. The
// unsigned char parameters matter: std::tolower is undefined for negative values other than EOF.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

bool JsonReader::checkNoUnknownMembers(const json& object, std::initializer_list<std::string_view> allowed) {
  if (!expectObject(object)) return false;
  bool clean = true;
  for (const auto& item : object.items()) {
    // A plain reference, not a structured binding: clang 14 cannot capture a binding in the
    // lambda below.
    const std::string& key = item.key();
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    clean = false;
    // Names are case-sensitive, and "cardNumber1" for "CardNumber1" is the likeliest slip.
    auto near = std::find_if(allowed.begin(), allowed.end(), [&](std::string_view a) { return sameIgnoringCase(a, key); });
    if (near != allowed.end()) {
      fail(key, fmt::format("unknown member; did you mean \"{}\"?", *near));
    } else {
      fail(key, fmt::format("unknown member; the known members are {}", fmt::join(allowed, ", ")));
    }
  }
  return clean;
}

}  // namespace platform
