/*
 * Turns the messages between client and server into JSON text and back, and checks every field it
 * reads. Both parsers first pass the text through objectAndType(), then pick the message by its
 * type and read its fields with helpers that throw BadField. That exception is caught inside the
 * parser, so a caller sees either a message or a reason, never a BadField. Writing goes the other
 * way: std::visit chooses the writer for the message held, and the result is dumped as text. The
 * field names and ranges of a writer and its parser have to be changed together.
 */
#include "net/protocol.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace net {

namespace {

using nlohmann::json;

// I, O, 0 and 1 are left out, as they are easily confused when a code is read out or typed.
// Lower-case letters are not in it either.
constexpr std::string_view kRoomAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// A field that is missing or of the wrong kind ends the parse with this reason.
struct BadField {
  std::string reason;
};

// Returns a reference into the object, so the document has to outlive its use.
const json& field(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) throw BadField{std::string("no \"") + name + "\""};
  return *it;
}

// Reads an integer between lowest and highest, both included. A number written as 5.0 is a float
// to the JSON library and is refused, as is an integer too large for 64 bits. The highest bound
// must not be negative, because it is cast to unsigned below.
long long whole(const json& object, const char* name, long long lowest, long long highest) {
  const json& value = field(object, name);
  if (!value.is_number_integer()) throw BadField{std::string("\"") + name + "\" is not a whole number"};
  const auto outOfRange = [&] {
    return BadField{std::string("\"") + name + "\" is out of range (" + std::to_string(lowest) + " to " +
                    std::to_string(highest) + ")"};
  };
  // Compared as unsigned before the conversion, which could not represent a value above the signed
  // range: 18446744073709551615 would come out as -1.
  if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(highest))
    throw outOfRange();
  const long long n = value.get<long long>();
  if (n < lowest || n > highest) throw outOfRange();
  return n;
}

std::string text(const json& object, const char* name, std::size_t longest) {
  const json& value = field(object, name);
  if (!value.is_string()) throw BadField{std::string("\"") + name + "\" is not a string"};
  std::string s = value.get<std::string>();
  // The limit counts bytes, not characters, so accented text reaches it sooner.
  if (s.size() > longest) throw BadField{std::string("\"") + name + "\" is too long"};
  return s;
}

Seat seat(const json& object) {
  const std::string s = text(object, "seat", 8);
  if (s == "left") return Seat::Left;
  if (s == "right") return Seat::Right;
  throw BadField{"\"seat\" is neither left nor right"};
}

// Takes exactly 16 digits without a 0x prefix, so "00000000000000ff" gives 255 while "ff" is
// refused.
uint64_t hexHash(const json& object, const char* name) {
  const std::string s = text(object, name, 16);
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  // from_chars stops quietly at the first character that is no hex digit, so the end has to be
  // compared too: 15 digits and a "g" would otherwise pass.
  if (s.size() != 16 || ec != std::errc{} || end != s.data() + s.size())
    throw BadField{std::string("\"") + name + "\" is not 16 hex digits"};
  return value;
}

// to_chars writes no leading zeros, so they are added here: 255 becomes "ff" with 14 zeros before
// it, the full width hexHash() insists on.
std::string hexText(uint64_t value) {
  char digits[17] = {};
  auto [end, ec] = std::to_chars(digits, digits + 16, value, 16);
  std::string s(digits, end);
  return std::string(16 - s.size(), '0') + s;
}

constexpr long long kLastFrame = 1LL << 40;  // years of frames; a bound for what a frame may say
constexpr int kHighestLevel = 1000;

// The common part of both parsers: a JSON object of a bounded size, and its type.
std::optional<std::string> objectAndType(std::string_view in, json& doc, std::string& type) {
  // Tested before parsing, so an oversized text costs no parsing work.
  if (in.size() > kLargestMessage) return std::string("message too large");
  // With false as the last argument, bad JSON gives a discarded value instead of an exception.
  doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) return std::string("not JSON");
  if (!doc.is_object()) return std::string("not a JSON object");
  // Needs its own try, because the parsers call this function outside theirs.
  try {
    type = text(doc, "type", 16);
  } catch (const BadField& bad) {
    return bad.reason;
  }
  // Nothing returned means success; a returned string is the problem.
  return std::nullopt;
}

}  // namespace

// The words here are the ones seat() accepts, so a change to one needs the other.
const char* seatName(Seat s) { return s == Seat::Left ? "left" : "right"; }

bool wellFormedRoomCode(std::string_view code) {
  if (code.size() != kRoomCodeLength) return false;
  for (char c : code)
    if (kRoomAlphabet.find(c) == std::string_view::npos) return false;
  return true;
}

Parsed<ClientMessage> parseClientMessage(std::string_view in) {
  json doc;
  std::string type;
  if (auto problem = objectAndType(in, doc, type)) return {std::nullopt, *problem};
  try {
    if (type == "create") return {CreateRoom{static_cast<int>(whole(doc, "level", 1, kHighestLevel))}, {}};
    // Only the length is limited here. A code of the wrong form still parses and is then refused
    // as an unknown room, whereas a parse failure closes the connection.
    if (type == "join") return {JoinRoom{text(doc, "room", 32)}, {}};
    if (type == "quick") return {QuickMatch{static_cast<int>(whole(doc, "level", 1, kHighestLevel))}, {}};
    if (type == "rejoin") return {Rejoin{text(doc, "room", 32), text(doc, "token", 64)}, {}};
    if (type == "tap")
      return {Tap{static_cast<long>(whole(doc, "frame", 0, kLastFrame)), static_cast<int>(whole(doc, "position", 0, 1000)),
                  static_cast<int>(whole(doc, "card", 0, 1000))},
              {}};
    if (type == "hash") return {TurnHash{static_cast<int>(whole(doc, "turn", 1, 1 << 24)), hexHash(doc, "hash")}, {}};
  } catch (const BadField& bad) {
    // The type goes in front of the reason: a create message with level 0 gives: create: "level"
    // is out of range (1 to 1000).
    return {std::nullopt, type + ": " + bad.reason};
  }
  return {std::nullopt, "unknown message type"};
}

// The type "tap" is read as Stamped here but as Tap in parseClientMessage(), so the two parsers
// are not interchangeable.
Parsed<ServerMessage> parseServerMessage(std::string_view in) {
  json doc;
  std::string type;
  if (auto problem = objectAndType(in, doc, type)) return {std::nullopt, *problem};
  try {
    if (type == "room") return {RoomMade{text(doc, "room", 32)}, {}};
    if (type == "start") {
      MatchStart m;
      m.code = text(doc, "room", 32);
      m.seat = seat(doc);
      m.token = text(doc, "token", 64);
      m.level = static_cast<int>(whole(doc, "level", 1, kHighestLevel));
      // whole() works with signed numbers, so the seed may use 63 bits at most; a larger one fails
      // the whole start message.
      m.seed = static_cast<uint64_t>(whole(doc, "seed", 0, std::numeric_limits<long long>::max()));
      const json& frameTime = field(doc, "frameTime");
      // An integer passes is_number() as well, but the range leaves room for fractions only: 0 is
      // too small and 1 too large.
      if (!frameTime.is_number() || !(frameTime.get<double>() >= 0.001 && frameTime.get<double>() <= 0.1))
        throw BadField{"\"frameTime\" is not a frame time"};
      m.frameTime = frameTime.get<double>();
      m.player = text(doc, "player", 16);
      m.tapDelay = static_cast<long>(whole(doc, "tapDelay", 1, 1000));
      return {m, {}};
    }
    if (type == "tap")
      return {Stamped{seat(doc), static_cast<long>(whole(doc, "frame", 1, kLastFrame)),
                      static_cast<int>(whole(doc, "position", 0, 1000)), static_cast<int>(whole(doc, "card", 0, 1000))},
              {}};
    if (type == "confirm") return {Confirmed{static_cast<long>(whole(doc, "frame", 0, kLastFrame))}, {}};
    if (type == "turn")
      return {TurnOpened{static_cast<int>(whole(doc, "turn", 1, 1 << 24)), seat(doc),
                         static_cast<long>(whole(doc, "frame", 0, kLastFrame))},
              {}};
    // These lengths bind the sender too: a longer reason makes the client reject the whole message
    // as malformed.
    if (type == "refused") return {Refused{text(doc, "what", 16), text(doc, "reason", 200)}, {}};
    if (type == "mismatch") return {Mismatch{static_cast<int>(whole(doc, "turn", 1, 1 << 24)), text(doc, "reason", 200)}, {}};
    if (type == "result") return {Result{text(doc, "line", 200)}, {}};
  } catch (const BadField& bad) {
    return {std::nullopt, type + ": " + bad.reason};
  }
  return {std::nullopt, "unknown message type"};
}

namespace {

// Needs one overload for each message type in the variant, or std::visit does not compile. A list
// of pairs that start with a string becomes a JSON object with its keys sorted, so CreateRoom at
// level 3 is sent as {"level":3,"type":"create"}.
struct ClientWriter {
  json operator()(const CreateRoom& m) const { return {{"type", "create"}, {"level", m.level}}; }
  json operator()(const JoinRoom& m) const { return {{"type", "join"}, {"room", m.code}}; }
  json operator()(const QuickMatch& m) const { return {{"type", "quick"}, {"level", m.level}}; }
  json operator()(const Rejoin& m) const { return {{"type", "rejoin"}, {"room", m.code}, {"token", m.token}}; }
  json operator()(const Tap& m) const {
    return {{"type", "tap"}, {"frame", m.frame}, {"position", m.position}, {"card", m.card}};
  }
  // Sent as text because a hash may use all 64 bits, and whole() would refuse the upper half of
  // that range as a number.
  json operator()(const TurnHash& m) const { return {{"type", "hash"}, {"turn", m.turn}, {"hash", hexText(m.hash)}}; }
};

struct ServerWriter {
  json operator()(const RoomMade& m) const { return {{"type", "room"}, {"room", m.code}}; }
  json operator()(const MatchStart& m) const {
    return {{"type", "start"},   {"room", m.code},   {"seat", seatName(m.seat)},  {"token", m.token},
            {"level", m.level},  {"seed", m.seed},   {"frameTime", m.frameTime},  {"player", m.player},
            {"tapDelay", m.tapDelay}};
  }
  json operator()(const Stamped& m) const {
    return {{"type", "tap"}, {"seat", seatName(m.seat)}, {"frame", m.frame}, {"position", m.position}, {"card", m.card}};
  }
  json operator()(const Confirmed& m) const { return {{"type", "confirm"}, {"frame", m.frame}}; }
  json operator()(const TurnOpened& m) const {
    return {{"type", "turn"}, {"turn", m.turn}, {"seat", seatName(m.seat)}, {"frame", m.frame}};
  }
  json operator()(const Refused& m) const { return {{"type", "refused"}, {"what", m.what}, {"reason", m.reason}}; }
  json operator()(const Mismatch& m) const { return {{"type", "mismatch"}, {"turn", m.turn}, {"reason", m.reason}}; }
  json operator()(const Result& m) const { return {{"type", "result"}, {"line", m.line}}; }
};

}  // namespace

// dump() throws on a string that is not valid UTF-8, so the texts put into a message must be.
std::string writeMessage(const ClientMessage& message) { return std::visit(ClientWriter{}, message).dump(); }
std::string writeMessage(const ServerMessage& message) { return std::visit(ServerWriter{}, message).dump(); }

}  // namespace net
