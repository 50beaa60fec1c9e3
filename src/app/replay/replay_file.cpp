/*
 * Turns a recorded match into a JSON document and back, refusing a document whose fields are
 * missing, out of range or out of order. The writer lays the fields out in one go; the reader
 * walks the same fields through small checking helpers that throw on the first problem, and it
 * turns that into one line of text for its caller. Both directions share the hash code: each
 * turn's combined hash is written beside its parts and computed again on reading. A change to how
 * the hash is mixed, or to its order, therefore makes files already written fail to read.
 */
#include "app/replay/replay_file.h"

#include "match/auto_player.h"
#include "platform/core/log_text.h"

#include <nlohmann/json.hpp>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace app {

namespace {

using nlohmann::json;

// FNV-1a: stable across builds and machines, which std::hash is not.
uint64_t fnv(uint64_t h, uint64_t value) {
  // Takes the value's bytes lowest first by shifting, so the machine's byte order plays no part:
  // 0x0102 feeds 0x02, then 0x01, then six zero bytes. The zero bytes count too, since each still
  // multiplies h. The multiplication is meant to wrap, which unsigned arithmetic defines.
  for (int i = 0; i < 8; ++i) {
    h ^= (value >> (8 * i)) & 0xffu;
    h *= 1099511628211ull;
  }
  return h;
}

// A complaint about the document's content. parseReplay catches it and hands its text to the
// caller as the error, so the message must make sense on its own.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// For fields a file must have; optional ones are looked up with find() instead. The reference
// points into the document, which must stay alive while it is used.
const json& member(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) throw Bad(fmt::format("\"{}\" is missing", name));
  return *it;
}

// Refuses 5.0 as well as "5", since only numbers written as integers count. `high` must not be
// negative: the unsigned comparison below would turn it into a huge limit.
long long wholeNumber(const json& value, const char* what, long long low, long long high) {
  if (!value.is_number_integer()) throw Bad(fmt::format("{} is not a whole number", what));
  // An unsigned value beyond the signed range would wrap to a negative one when read signed.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(high))
    throw Bad(fmt::format("{} is {}, not from {} to {}", what, value.dump(), low, high));
  const long long n = value.get<long long>();
  if (n < low || n > high) throw Bad(fmt::format("{} is {}, not from {} to {}", what, n, low, high));
  return n;
}

std::string text(const json& value, const char* what) {
  if (!value.is_string()) throw Bad(fmt::format("{} is not a string", what));
  return value.get<std::string>();
}

uint64_t hashValue(const json& value, const std::string& what) {
  if (!value.is_string()) throw Bad(what + " is not a hash string");
  const std::string s = value.get<std::string>();
  // Exactly the form hashText writes. The check comes before stoull because stoull alone would
  // also take a sign, a 0x prefix or leading blanks, and would stop quietly at the first odd
  // character.
  if (s.size() != 16 || s.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw Bad(what + " is not 16 hex digits");
  return std::stoull(s, nullptr, 16);
}

// Half of the signed 64-bit range, which leaves headroom for the tick sums and differences in
// readStart.
constexpr long long kLargestTicks = 1LL << 62;

ReplayStart readStart(const json& start) {
  if (!start.is_object()) throw Bad("\"start\" is not an object");
  ReplayStart out;
  const json& random = member(start, "random");
  if (!random.is_array() || random.size() != out.random.size()) throw Bad("start random is not 4 hash strings");
  for (std::size_t i = 0; i < out.random.size(); ++i) out.random[i] = hashValue(random[i], "start random");
  // Tested only once all four words are in: a single zero word is fine, four of them are not.
  if (out.random == platform::Random::State{}) throw Bad("start random is all zero, not a generator state");
  out.clock.frameCount = static_cast<long>(wholeNumber(member(start, "frame"), "start frame", 0, 1LL << 40));
  out.clock.ticks = wholeNumber(member(start, "ticks"), "start ticks", 0, kLargestTicks);
  out.clock.unscaledTicks = wholeNumber(member(start, "unscaledTicks"), "start unscaledTicks", 0, kLargestTicks);
  out.clock.physicsTicks = wholeNumber(member(start, "physicsTicks"), "start physicsTicks", 0, kLargestTicks);
  // The physics catch-up runs while physics time lags game time; far behind, a first frame
  // would run as many steps as the gap holds.
  if (out.clock.physicsTicks > out.clock.ticks + platform::Clock::kToleranceTicks ||
      out.clock.ticks - out.clock.physicsTicks > platform::Clock::kPhysicsStepTicks)
    throw Bad("start physicsTicks is not within one physics step before start ticks");
  return out;
}

}  // namespace

// Each step starts from the hash so far, so the order matters: swapping two parts that differ
// gives another result. The frame goes in last, so two turns with equal parts but different
// opening frames still differ.
uint64_t TurnHashes::whole() const {
  uint64_t h = 14695981039346656037ull;
  h = fnv(h, healths);
  h = fnv(h, positions);
  h = fnv(h, board);
  return fnv(h, static_cast<uint64_t>(frame));
}

// A newer format needs no test here, because parseReplay refuses it. A replay recorded by this
// game carries the defaults of both fields and gives false.
bool recordedByAnotherGame(const Replay& r) {
  return r.formatVersion < kReplayFormatVersion || r.gameVersion != kGameVersion;
}

// The zero padding is needed, as hashValue takes 16 digits and nothing shorter: 255 becomes
// 00000000000000ff.
std::string hashText(uint64_t hash) { return fmt::format("{:016x}", hash); }

std::string writeReplay(const Replay& r) {
  json doc;
  doc["format"] = "stackfire replay";
  // The current version, not r.formatVersion: a replay read from a version 1 file is written as
  // version 3, while "game" still names the game that recorded it.
  doc["version"] = kReplayFormatVersion;
  doc["game"] = r.gameVersion;
  doc["level"] = r.level;
  doc["seed"] = r.seed;
  doc["frameTime"] = r.frameTime;
  doc["autoplay"] = r.autoplay;
  doc["player"] = r.player;
  doc["enemy"] = r.enemy;
  // Left out rather than written empty, since parseReplay takes a missing "start" to mean the
  // engine's first scene.
  if (r.start) {
    json random = json::array();
    for (uint64_t word : r.start->random) random.push_back(hashText(word));
    doc["start"] = {{"random", random},
                    {"frame", r.start->clock.frameCount},
                    {"ticks", r.start->clock.ticks},
                    {"unscaledTicks", r.start->clock.unscaledTicks},
                    {"physicsTicks", r.start->clock.physicsTicks}};
  }
  json entry = json::object();
  // The order must match game::kLevelFields and the same list in parseReplay. A swap in one place
  // would store a value under another field's name.
  const std::string* fields[] = {&r.entry.PlayerTowerFloor, &r.entry.EnemyTowerFloor, &r.entry.CardNumber1,
                                 &r.entry.CardNumber2,      &r.entry.CardNumber3,     &r.entry.CardNumber4,
                                 &r.entry.CardNumber5};
  for (std::size_t i = 0; i < 7; ++i) entry[game::kLevelFields[i]] = *fields[i];
  doc["entry"] = entry;
  json levels = json::object();
  // JSON keys are strings, so card 7 is stored under "7". Every id in the range is written because
  // the reader demands each of them.
  for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id) levels[std::to_string(id)] = r.cardLevels[id];
  doc["cardLevels"] = levels;
  json inputs = json::array();
  for (const auto& in : r.inputs) inputs.push_back({{"frame", in.frame}, {"position", in.position}, {"card", in.card}});
  doc["inputs"] = inputs;
  // A searching enemy without picks still gets an empty array here.
  if (r.enemy == "search") {
    json picks = json::array();
    for (const auto& in : r.enemyPicks) picks.push_back({{"frame", in.frame}, {"position", in.position}, {"card", in.card}});
    doc["enemyPicks"] = picks;
  }
  json turns = json::array();
  for (const auto& t : r.turns)
    turns.push_back({{"frame", t.hashes.frame},
                     {"hash", hashText(t.hashes.whole())},
                     {"healths", hashText(t.hashes.healths)},
                     {"positions", hashText(t.hashes.positions)},
                     {"board", hashText(t.hashes.board)}});
  doc["turns"] = turns;
  doc["result"] = r.result;
  // nlohmann's json sorts object keys, so the text comes out in alphabetical order and not in the
  // order of the assignments above.
  return doc.dump(1) + "\n";
}

ReplayParse parseReplay(std::string_view source) {
  ReplayParse out;
  // The last argument turns exceptions off: a syntax error gives a discarded value instead.
  json doc = json::parse(source.begin(), source.end(), nullptr, false);
  if (doc.is_discarded()) {
    out.error = "not a JSON document (truncated or damaged)";
    return out;
  }
  try {
    if (!doc.is_object()) throw Bad("not a JSON object");
    if (text(member(doc, "format"), "\"format\"") != "stackfire replay") throw Bad("not a replay file");
    const long long version = wholeNumber(member(doc, "version"), "\"version\"", 0, 1 << 30);
    // Version 0 passes the range above only to get this clearer message, as version 4 does.
    if (version < 1 || version > kReplayFormatVersion)
      throw Bad(fmt::format("format version {}, this game reads versions 1 to {}", version, kReplayFormatVersion));
    Replay r;
    r.formatVersion = static_cast<int>(version);
    r.gameVersion = text(member(doc, "game"), "\"game\"");
    // The limit is 2147483646, one below the largest 32-bit int, so level + 1 still fits.
    r.level = static_cast<int>(wholeNumber(member(doc, "level"), "\"level\"", 1, (1LL << 31) - 2));
    const json& seed = member(doc, "seed");
    // The seed may use all 64 bits, beyond the signed bounds wholeNumber works with, so it is
    // checked by hand.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0))
      throw Bad("\"seed\" is not a whole number from 0 up");
    r.seed = seed.get<uint64_t>();
    const json& frameTime = member(doc, "frameTime");
    if (!frameTime.is_number() || !std::isfinite(frameTime.get<double>()) ||
        frameTime.get<double>() < kShortestReplayFrameTime || frameTime.get<double>() > kLongestReplayFrameTime)
      throw Bad("\"frameTime\" is not a number from 0.001 to 0.1");
    r.frameTime = frameTime.get<double>();
    const json& autoplay = member(doc, "autoplay");
    if (!autoplay.is_boolean()) throw Bad("\"autoplay\" is not true or false");
    r.autoplay = autoplay.get<bool>();
    // Recordings made before the player's strength was a choice played the random player.
    if (auto it = doc.find("player"); it != doc.end()) {
      r.player = text(*it, "\"player\"");
      if (!game::autoPlayerKindNamed(r.player))
        throw Bad("\"player\" is " + platform::quoteForLog(r.player, 40) + ", not random, greedy or search");
    }
    if (auto it = doc.find("enemy"); it != doc.end()) {
      r.enemy = text(*it, "\"enemy\"");
      if (r.enemy != "human" && !game::autoPlayerKindNamed(r.enemy))
        throw Bad("\"enemy\" is " + platform::quoteForLog(r.enemy, 40) + ", not random, greedy, search or human");
    }
    if (auto it = doc.find("start"); it != doc.end()) {
      if (version < 2) throw Bad("\"start\" in a version 1 file");
      r.start = readStart(*it);
    }

    const json& entry = member(doc, "entry");
    if (!entry.is_object()) throw Bad("\"entry\" is not an object");
    std::string* fields[] = {&r.entry.PlayerTowerFloor, &r.entry.EnemyTowerFloor, &r.entry.CardNumber1,
                             &r.entry.CardNumber2,      &r.entry.CardNumber3,     &r.entry.CardNumber4,
                             &r.entry.CardNumber5};
    for (std::size_t i = 0; i < 7; ++i) {
      const std::string what = fmt::format("entry {}", game::kLevelFields[i]);
      *fields[i] = text(member(entry, game::kLevelFields[i]), what.c_str());
      // The first two fields are the tower floors and the other five are cards, each with its own
      // rules. Only the first problem is reported.
      const auto problems =
          i < 2 ? game::floorStringProblems(*fields[i]) : game::cardStringProblems(*fields[i]);
      if (!problems.empty()) throw Bad(fmt::format("{}: {}", what, problems.front()));
    }

    const json& levels = member(doc, "cardLevels");
    if (!levels.is_object()) throw Bad("\"cardLevels\" is not an object");
    for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id) {
      const std::string key = std::to_string(id);
      const std::string what = "card level of card " + key;
      r.cardLevels[id] = static_cast<int>(wholeNumber(member(levels, key.c_str()), what.c_str(), 0, kHighestReplayCardLevel));
    }

    const json& inputs = member(doc, "inputs");
    if (!inputs.is_array()) throw Bad("\"inputs\" is not an array");
    // Taps and turns come after the frame the match began in.
    const long firstFrame = r.start ? r.start->clock.frameCount : 0;
    // Starting from the match's own first frame makes the first tap obey the same rule as the
    // rest: with a start at frame 500, a tap at 500 is refused and one at 501 is taken.
    long previous = firstFrame;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const json& in = inputs[i];
      const std::string at = fmt::format("input {}", i + 1);
      if (!in.is_object()) throw Bad(at + " is not an object");
      ReplayInput input;
      input.frame = static_cast<long>(wholeNumber(member(in, "frame"), (at + " frame").c_str(), 1, 1LL << 40));
      input.position = static_cast<int>(wholeNumber(member(in, "position"), (at + " position").c_str(), 0,
                                                     static_cast<long long>(game::kMaxCardsPerSet) - 1));
      input.card = static_cast<int>(
          wholeNumber(member(in, "card"), (at + " card").c_str(), game::kFirstCardId, game::kLastCardId));
      // One tap per frame at most, in the order they landed.
      if (input.frame <= previous)
        throw Bad(fmt::format("{} frame {} is out of order (after frame {})", at, input.frame, previous));
      previous = input.frame;
      r.inputs.push_back(input);
    }

    if (auto it = doc.find("enemyPicks"); it != doc.end()) {
      if (!it->is_array()) throw Bad("\"enemyPicks\" is not an array");
      // Picks have a counter of their own, so a pick may share its frame with a tap.
      long before = firstFrame;
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& in = (*it)[i];
        const std::string at = fmt::format("enemy pick {}", i + 1);
        if (!in.is_object()) throw Bad(at + " is not an object");
        ReplayInput pick;
        pick.frame = static_cast<long>(wholeNumber(member(in, "frame"), (at + " frame").c_str(), 1, 1LL << 40));
        pick.position = static_cast<int>(wholeNumber(member(in, "position"), (at + " position").c_str(), 0,
                                                      static_cast<long long>(game::kMaxCardsPerSet) - 1));
        pick.card = static_cast<int>(
            wholeNumber(member(in, "card"), (at + " card").c_str(), game::kFirstCardId, game::kLastCardId));
        if (pick.frame <= before)
          throw Bad(fmt::format("{} frame {} is out of order (after frame {})", at, pick.frame, before));
        before = pick.frame;
        r.enemyPicks.push_back(pick);
      }
    }

    const json& turns = member(doc, "turns");
    if (!turns.is_array()) throw Bad("\"turns\" is not an array");
    // Begins again from the start frame, as turns are ordered among themselves and not after the
    // last tap.
    previous = firstFrame;
    for (std::size_t i = 0; i < turns.size(); ++i) {
      const json& t = turns[i];
      const std::string at = fmt::format("turn {}", i + 1);
      if (!t.is_object()) throw Bad(at + " is not an object");
      ReplayTurn turn;
      turn.hashes.frame = static_cast<long>(wholeNumber(member(t, "frame"), (at + " frame").c_str(), 1, 1LL << 40));
      // Looser than for taps: two turns may share a frame, so 500, 500 passes and 500, 499 does
      // not.
      if (turn.hashes.frame < previous)
        throw Bad(fmt::format("{} frame {} is out of order (after frame {})", at, turn.hashes.frame, previous));
      previous = turn.hashes.frame;
      turn.hashes.healths = hashValue(member(t, "healths"), at + " healths");
      turn.hashes.positions = hashValue(member(t, "positions"), at + " positions");
      turn.hashes.board = hashValue(member(t, "board"), at + " board");
      // Must come after all four parts are filled in, the frame included, because whole() reads
      // them all.
      if (hashValue(member(t, "hash"), at + " hash") != turn.hashes.whole())
        throw Bad(at + " hash does not match its parts (an edited turn)");
      r.turns.push_back(turn);
    }
    r.result = text(member(doc, "result"), "\"result\"");
    // Handed over only when every check has passed, so a caller never gets a half-read replay
    // along with an error.
    out.replay = std::move(r);
  } catch (const Bad& e) {
    out.error = e.what();
  } catch (const json::exception& e) {
    // Catches what the JSON library itself throws, such as a failed conversion. Its messages can
    // be long, hence the shortening.
    out.error = "unreadable value: " + platform::shortenForLog(e.what());
  }
  return out;
}

// Looks at the format mark only: a file that passes may still be refused by parseReplay, for its
// version or a damaged field.
bool isReplayFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before anything is read, so a file above 64 MiB (67108864 bytes) is never
  // loaded. A missing file sets ec and ends here too.
  if (ec || size > (64u << 20)) return false;
  std::ifstream file(path, std::ios::binary);
  const json doc = json::parse(file, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto it = doc.find("format");
  return it != doc.end() && it->is_string() && it->get<std::string>() == "stackfire replay";
}

}  // namespace app
