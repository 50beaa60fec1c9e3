#include "net/online_client.h"

#include "app/headless/battle_session.h"
#include "app/program/online_entry.h"
#include "app/program/paths.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_library.h"
#include "app/replay/replay_session.h"
#include "net/protocol.h"
#include "net/socket_client.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace net {

namespace {

using ClientClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A room waits for its friend at most this long (real time).
constexpr auto kLongestWait = 10min;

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

int playOnline(const app::Options& options, const std::function<void(const std::string&)>& out) {
  auto connected = SocketClient::connect(options.connectUrl);
  if (auto* error = std::get_if<std::string>(&connected)) {
    std::fprintf(stderr, "stackfire: %s\n", error->c_str());
    return 2;
  }
  SocketClient& socket = *std::get<std::unique_ptr<SocketClient>>(connected);
  const int level = options.level.value_or(1);
  if (!options.roomCode.empty()) socket.send(writeMessage(ClientMessage{JoinRoom{options.roomCode}}));
  else if (options.createRoom) socket.send(writeMessage(ClientMessage{CreateRoom{level}}));
  else socket.send(writeMessage(ClientMessage{QuickMatch{level}}));

  const Waited waited = waitForStart(socket, out);
  if (!waited.start) return waited.exitCode;
  const MatchStart& start = *waited.start;
  out(fmt::format("SEAT {} room {} level {} seed {}", seatName(start.seat), start.code, start.level, start.seed));

  // Online matches change nobody's progress and pay no coins: the server cannot know a
  // client's store, so the match is played on none.
  app::Options played = options;
  played.seed = start.seed;
  played.frameTime = start.frameTime;
  played.memoryStore = true;
  played.autoplay = true;
  played.player = start.player;
  app::Replay header;
  header.level = start.level;
  header.seed = start.seed;
  header.frameTime = start.frameTime;
  header.autoplay = true;
  header.player = start.player;
  app::ReplayPlayback match(header, played, nullptr, app::PlaybackKind::Live);

  const bool tapping = start.seat == Seat::Left && options.autoplay;
  std::optional<ClientClock::time_point> tapSent;
  std::map<long, ClientClock::time_point> shownAt;  // own stamped taps by frame: when they were sent
  std::vector<double> latencies;
  match.pickHeld = [&](int position, int card) {
    if (!tapping) return;
    socket.send(writeMessage(ClientMessage{Tap{match.frameCount(), position, card}}));
    tapSent = ClientClock::now();
  };
  match.turnOpened = [&](int turn, bool, const app::TurnHashes& hashes) {
    socket.send(writeMessage(ClientMessage{TurnHash{turn, hashes.whole()}}));
  };

  long confirmed = -1;
  std::optional<std::string> serverLine;
  while (!(match.done() && serverLine)) {
    const bool canStep = !match.done() && match.frameCount() < confirmed;
    auto text = socket.receive(canStep ? 0ms : 100ms);
    if (text) {
      auto parsed = parseServerMessage(*text);
      if (!parsed.message) {
        std::fprintf(stderr, "stackfire: the server sent a malformed message: %s\n", parsed.error.c_str());
        return 2;
      }
      const ServerMessage& message = *parsed.message;
      if (auto* s = std::get_if<Stamped>(&message)) {
        match.appendInput({s->frame, s->position, s->card});
        if (s->seat == start.seat && tapSent) shownAt[s->frame] = *tapSent;
        tapSent.reset();
      } else if (auto* c = std::get_if<Confirmed>(&message)) {
        confirmed = std::max(confirmed, c->frame);
      } else if (auto* r = std::get_if<Result>(&message)) {
        serverLine = r->line;
      } else if (auto* m = std::get_if<Mismatch>(&message)) {
        out(fmt::format("MISMATCH turn {}: {}", m->turn, m->reason));
      } else if (auto* refused = std::get_if<Refused>(&message)) {
        out(fmt::format("REFUSED {}: {}", refused->what, refused->reason));
        tapSent.reset();
      }
      continue;  // all that has arrived first, then the frames it confirms
    }
    if (socket.ended() && !serverLine) {
      std::fprintf(stderr, "stackfire: the server ended the connection: %s\n", socket.endReason().c_str());
      return 2;
    }
    // A forfeit or a stopped server ends the match before this copy does.
    if (serverLine && !serverLine->starts_with("RESULT win") && !serverLine->starts_with("RESULT loss")) break;
    while (!match.done() && match.frameCount() < confirmed) {
      match.step();
      // A tap shows once the frame it applies at has been played.
      if (!shownAt.empty() && shownAt.begin()->first <= match.frameCount()) {
        latencies.push_back(std::chrono::duration<double, std::milli>(ClientClock::now() - shownAt.begin()->second).count());
        shownAt.erase(shownAt.begin());
      }
    }
  }

  const std::string own = match.done() ? match.outcome().line : *serverLine;
  out(own);
  if (!latencies.empty())
    out(fmt::format("LATENCY tap to screen p50 {} ms p99 {} ms over {} taps", quantileMs(latencies, 0.5),
                    quantileMs(latencies, 0.99), latencies.size()));
  int exitCode = 0;
  if (own != *serverLine) {
    std::fprintf(stderr, "stackfire: the server's result is %s; it stands\n", serverLine->c_str());
    exitCode = 1;
  }
  if (match.done() && (!options.recordPath.empty() || !options.memoryStore)) {
    const app::Replay replay = match.recorded();
    if (!options.recordPath.empty()) {
      std::ofstream file(options.recordPath, std::ios::binary | std::ios::trunc);
      file << app::writeReplay(replay);
      file.close();
      if (!file) {
        std::fprintf(stderr, "stackfire: cannot write the replay file %s\n", options.recordPath.c_str());
        exitCode = 1;
      }
    }
    // Kept beside the player's store like any match of theirs.
    if (!options.memoryStore) (void)app::ReplayLibrary(app::replayFolderFor(app::storeFile(options)), match.engine().log()).keep(replay);
  }
  return exitCode;
}

}  // namespace net

namespace app {

int runOnlineMatch(const Options& options) { return net::playOnline(options, printLine); }

}  // namespace app
