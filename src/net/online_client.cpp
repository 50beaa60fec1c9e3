#include "net/online_client.h"

#include "app/headless/battle_session.h"
#include "app/program/online_entry.h"
#include "app/program/paths.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_library.h"
#include "app/replay/replay_session.h"
#include "match/match_seats.h"
#include "net/protocol.h"
#include "net/socket_client.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace net {

namespace {

using ClientClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A room waits for its friend at most this long (real time).
constexpr auto kLongestWait = 10min;
// As long as the server keeps a dropped seat.
constexpr auto kSeatKept = 60s;

int quantileMs(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return static_cast<int>(values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))] + 0.5);
}

struct Waited {
  std::optional<MatchStart> start;
  int exitCode = 0;
};

// Up to the match's start: the room's code, or why there is no match.
Waited waitForStart(SocketClient& socket, const std::function<void(const std::string&)>& out) {
  const auto until = ClientClock::now() + kLongestWait;
  while (ClientClock::now() < until) {
    auto text = socket.receive(200ms);
    if (!text) {
      if (socket.ended()) {
        std::fprintf(stderr, "stackfire: the server ended the connection: %s\n", socket.endReason().c_str());
        return {std::nullopt, 2};
      }
      continue;
    }
    auto parsed = parseServerMessage(*text);
    if (!parsed.message) {
      std::fprintf(stderr, "stackfire: the server sent a malformed message: %s\n", parsed.error.c_str());
      return {std::nullopt, 2};
    }
    if (auto* room = std::get_if<RoomMade>(&*parsed.message)) out("ROOM " + room->code);
    if (auto* refused = std::get_if<Refused>(&*parsed.message)) {
      std::fprintf(stderr, "stackfire: the server refused (%s): %s\n", refused->what.c_str(), refused->reason.c_str());
      return {std::nullopt, 2};
    }
    if (auto* start = std::get_if<MatchStart>(&*parsed.message)) return {*start, 0};
  }
  std::fputs("stackfire: no match started in time\n", stderr);
  return {std::nullopt, 2};
}

}  // namespace

namespace {

// How one seat's copy of the match ended on one connection.
struct SeatPlay {
  enum class End { Finished, Dropped, Failed } end = End::Failed;
  std::optional<std::string> serverLine;
  std::optional<app::Replay> replay;  // once the copy came to its result
  std::string ownLine;
};

// Plays the seat's copy from the start, never past the confirmed frames, until the server
// says the result or the connection ends.
SeatPlay playSeat(SocketClient& socket, const MatchStart& start, const app::Options& options,
                  const std::function<void(const std::string&)>& out, std::vector<double>& latencies) {
  // Online matches change nobody's progress and pay no coins: the server cannot know a
  // client's store, so the match is played on none.
  app::Options played = options;
  played.seed = start.seed;
  played.frameTime = start.frameTime;
  played.memoryStore = true;
  played.autoplay = true;
  played.player = start.player;
  played.enemy = kOnlineEnemy;
  app::Replay header;
  header.level = start.level;
  header.seed = start.seed;
  header.frameTime = start.frameTime;
  header.autoplay = true;
  header.player = start.player;
  header.enemy = kOnlineEnemy;
  app::ReplayPlayback match(header, played, nullptr, app::PlaybackKind::Live);
  {
    // Each player sees the match from their seat: the right one's own tower on the left.
    // Only the drawing and the captions follow the seat, never what the match computes.
    const platform::World::Scope scope(match.engine().world());
    game::MatchSeats::ViewSeat = start.seat == Seat::Left ? game::Seat::Left : game::Seat::Right;
  }

  // Every copy's automatic player picks for both sides (its random draws are the match's);
  // this client sends only its own side's picks.
  const bool tapping = options.autoplay;
  const bool leftSeat = start.seat == Seat::Left;
  // Back in a seat, the copy first plays again up to where the match stands: the picks of
  // those turns were made before.
  long caughtUp = -1;
  std::optional<ClientClock::time_point> tapSent;
  std::map<long, ClientClock::time_point> shownAt;  // own stamped taps by frame: when they were sent
  match.pickHeld = [&](int position, int card) {
    if (!tapping || match.frameCount() < caughtUp || match.playerTurn() != leftSeat) return;
    socket.send(writeMessage(ClientMessage{Tap{match.frameCount(), position, card}}));
    tapSent = ClientClock::now();
  };
  match.turnOpened = [&](int turn, bool, const app::TurnHashes& hashes) {
    socket.send(writeMessage(ClientMessage{TurnHash{turn, hashes.whole()}}));
  };

  SeatPlay play;
  long confirmed = -1;
  while (!(match.done() && play.serverLine)) {
    const bool canStep = !match.done() && match.frameCount() < confirmed;
    auto text = socket.receive(canStep ? 0ms : 100ms);
    if (text) {
      auto parsed = parseServerMessage(*text);
      if (!parsed.message) {
        std::fprintf(stderr, "stackfire: the server sent a malformed message: %s\n", parsed.error.c_str());
        return play;
      }
      const ServerMessage& message = *parsed.message;
      if (auto* s = std::get_if<Stamped>(&message)) {
        match.appendInput({s->frame, s->position, s->card});
        if (s->seat == start.seat && tapSent) shownAt[s->frame] = *tapSent;
        tapSent.reset();
      } else if (auto* c = std::get_if<Confirmed>(&message)) {
        if (caughtUp < 0) caughtUp = c->frame;
        confirmed = std::max(confirmed, c->frame);
      } else if (auto* r = std::get_if<Result>(&message)) {
        play.serverLine = r->line;
      } else if (auto* m = std::get_if<Mismatch>(&message)) {
        out(fmt::format("MISMATCH turn {}: {}", m->turn, m->reason));
      } else if (auto* refused = std::get_if<Refused>(&message)) {
        out(fmt::format("REFUSED {}: {}", refused->what, refused->reason));
        tapSent.reset();
      }
      continue;  // all that has arrived first, then the frames it confirms
    }
    if (socket.ended() && !play.serverLine) {
      if (socket.closedByServer()) {
        std::fprintf(stderr, "stackfire: the server ended the connection: %s\n", socket.endReason().c_str());
        return play;
      }
      play.end = SeatPlay::End::Dropped;
      return play;
    }
    // A forfeit or a stopped server ends the match before this copy does.
    if (play.serverLine && !play.serverLine->starts_with("RESULT win") && !play.serverLine->starts_with("RESULT loss"))
      break;
    while (!match.done() && match.frameCount() < confirmed) {
      match.step();
      // A tap shows once the frame it applies at has been played.
      if (!shownAt.empty() && shownAt.begin()->first <= match.frameCount()) {
        latencies.push_back(std::chrono::duration<double, std::milli>(ClientClock::now() - shownAt.begin()->second).count());
        shownAt.erase(shownAt.begin());
      }
    }
  }
  play.end = SeatPlay::End::Finished;
  play.ownLine = match.done() ? match.outcome().line : *play.serverLine;
  if (match.done()) {
    play.replay = match.recorded();
    // Kept beside the player's store like any match of theirs.
    if (!options.memoryStore)
      (void)app::ReplayLibrary(app::replayFolderFor(app::storeFile(options)), match.engine().log()).keep(*play.replay);
  }
  return play;
}

std::unique_ptr<SocketClient> connectTo(const std::string& url, bool quiet) {
  auto connected = SocketClient::connect(url);
  if (auto* error = std::get_if<std::string>(&connected)) {
    if (!quiet) std::fprintf(stderr, "stackfire: %s\n", error->c_str());
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<SocketClient>>(connected));
}

}  // namespace

int playOnline(const app::Options& options, const std::function<void(const std::string&)>& out) {
  std::unique_ptr<SocketClient> socket = connectTo(options.connectUrl, false);
  if (!socket) return 2;
  const int level = options.level.value_or(1);
  if (!options.roomCode.empty()) socket->send(writeMessage(ClientMessage{JoinRoom{options.roomCode}}));
  else if (options.createRoom) socket->send(writeMessage(ClientMessage{CreateRoom{level}}));
  else socket->send(writeMessage(ClientMessage{QuickMatch{level}}));

  Waited waited = waitForStart(*socket, out);
  if (!waited.start) return waited.exitCode;
  const MatchStart start = *waited.start;
  out(fmt::format("SEAT {} room {} level {} seed {}", seatName(start.seat), start.code, start.level, start.seed));

  std::vector<double> latencies;
  SeatPlay play = playSeat(*socket, start, options, out, latencies);
  // A dropped connection comes back to its seat while the server keeps it.
  const auto keptUntil = ClientClock::now() + kSeatKept;
  while (play.end == SeatPlay::End::Dropped && ClientClock::now() < keptUntil) {
    socket.reset();
    out("DROPPED: rejoining the match");
    std::this_thread::sleep_for(500ms);
    socket = connectTo(options.connectUrl, true);
    if (!socket) continue;
    socket->send(writeMessage(ClientMessage{Rejoin{start.code, start.token}}));
    waited = waitForStart(*socket, out);
    if (!waited.start) return waited.exitCode;
    play = playSeat(*socket, *waited.start, options, out, latencies);
  }
  if (play.end != SeatPlay::End::Finished) {
    if (play.end == SeatPlay::End::Dropped) std::fputs("stackfire: the connection to the server was lost\n", stderr);
    return 2;
  }

  out(play.ownLine);
  if (!latencies.empty())
    out(fmt::format("LATENCY tap to screen p50 {} ms p99 {} ms over {} taps", quantileMs(latencies, 0.5),
                    quantileMs(latencies, 0.99), latencies.size()));
  int exitCode = 0;
  if (play.ownLine != *play.serverLine) {
    std::fprintf(stderr, "stackfire: the server's result is %s; it stands\n", play.serverLine->c_str());
    exitCode = 1;
  }
  if (play.replay && !options.recordPath.empty()) {
    std::ofstream file(options.recordPath, std::ios::binary | std::ios::trunc);
    file << app::writeReplay(*play.replay);
    file.close();
    if (!file) {
      std::fprintf(stderr, "stackfire: cannot write the replay file %s\n", options.recordPath.c_str());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace net

namespace app {

int runOnlineMatch(const Options& options) { return net::playOnline(options, printLine); }

}  // namespace app
