// The messages of an online match, one JSON object per WebSocket text message, each with
// its "type". Clients ask for a room and send taps and turn hashes; the server deals the
// match, stamps every tap it accepts with the frame it applies at, confirms frames and says
// the result. Both sides parse what the other sends with these, and trust nothing of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace net {

// Far above the longest message either side writes; the transport refuses anything larger.
inline constexpr std::size_t kLargestMessage = 1024;
// Room codes: this many letters of a 32-letter alphabet (35 bits).
inline constexpr std::size_t kRoomCodeLength = 7;

enum class Seat { Left, Right };
// Every copy of an online match plays it as a two-player match: the right side's cards are
// its seat's taps too (the replay's "enemy").
inline constexpr std::string_view kOnlineEnemy = "human";
[[nodiscard]] const char* seatName(Seat seat);

// --- client to server ---
struct CreateRoom {
  int level = 1;  // the host's choice
};
struct JoinRoom {
  std::string code;
};
struct QuickMatch {
  int level = 1;  // the highest level this player has unlocked
};
// Back into a seat kept for a dropped client: the room and the token the start dealt.
struct Rejoin {
  std::string code;
  std::string token;
};
// A tap on a card, made while the client's match stood at `frame`.
struct Tap {
  long frame = 0;
  int position = 0;
  int card = 0;
};
// The whole state hash of a turn as it opened (1-based), as replays keep it.
struct TurnHash {
  int turn = 0;
  uint64_t hash = 0;
};
using ClientMessage = std::variant<CreateRoom, JoinRoom, QuickMatch, Rejoin, Tap, TurnHash>;

// --- server to client ---
struct RoomMade {
  std::string code;
};
struct MatchStart {
  std::string code;
  Seat seat = Seat::Left;
  std::string token;  // for Rejoin
  int level = 1;
  uint64_t seed = 1;
  double frameTime = 1.0 / 120.0;
  std::string player = "greedy";  // the automatic player whose random draws both copies make
  long tapDelay = 0;              // frames between a tap's acceptance and the frame it applies at
};
// An accepted tap, for every client: it is queued before frame `frame` runs.
struct Stamped {
  Seat seat = Seat::Left;
  long frame = 0;
  int position = 0;
  int card = 0;
};
// No tap will ever be stamped at this frame or before: a client may step up to it.
struct Confirmed {
  long frame = 0;
};
struct TurnOpened {
  int turn = 0;
  Seat seat = Seat::Left;
  long frame = 0;
};
// `what` was not done: "tap", "join", "rejoin", "quick", "create".
struct Refused {
  std::string what;
  std::string reason;
};
// A client's turn hash differed from the server's: the server's match stands.
struct Mismatch {
  int turn = 0;
  std::string reason;
};
struct Result {
  std::string line;  // the server's result line: the result of the match
};
using ServerMessage =
    std::variant<RoomMade, MatchStart, Stamped, Confirmed, TurnOpened, Refused, Mismatch, Result>;

template <typename Message>
struct Parsed {
  std::optional<Message> message;
  std::string error;  // why not, when there is no message
};

[[nodiscard]] Parsed<ClientMessage> parseClientMessage(std::string_view text);
[[nodiscard]] Parsed<ServerMessage> parseServerMessage(std::string_view text);
[[nodiscard]] std::string writeMessage(const ClientMessage& message);
[[nodiscard]] std::string writeMessage(const ServerMessage& message);

// True for a code of the right length made of the alphabet's letters.
[[nodiscard]] bool wellFormedRoomCode(std::string_view code);

}  // namespace net
