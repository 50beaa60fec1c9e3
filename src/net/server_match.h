// One online match on the server: its own engine on its own thread, playing the match as
// the live replay session does, with the server as its clock. Taps from the seats are checked
// against this copy of the match, stamped with the frame they apply at and sent to both
// seats; the clients' turn hashes are compared with this copy's, and its result is the
// result.
#pragma once

#include "net/peer.h"
#include "net/protocol.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace net {

struct MatchSettings {
  double speed = 1;             // game seconds per real second; tests run matches faster
  long tapDelay = 6;            // frames from a tap's acceptance to the frame it applies at (50 ms)
  double seatKeptSeconds = 60;  // a dropped seat waits this long (real time) before the match is forfeited
  double frameTime = 1.0 / 120.0;
  double gameSeconds = 900;     // the game time a match may last
  std::string player = "greedy";
  std::function<void(const std::string&)> log;  // the server's log (one line per match, and problems)
};

class ServerMatch {
 public:
  ServerMatch(std::string code, int level, uint64_t seed, MatchSettings settings);
  ServerMatch(const ServerMatch&) = delete;
  ServerMatch& operator=(const ServerMatch&) = delete;
  ~ServerMatch();  // stops the match and waits for its thread

  // Both seats are taken: the match starts on its thread.
  void start(std::shared_ptr<Peer> left, std::shared_ptr<Peer> right);
  // What a seat's client sent; handled on the match's thread at its next frame.
  void receive(Seat seat, ClientMessage message);
  // The seat's connection ended: its seat is kept for seatKeptSeconds. A connection that
  // ends after its seat was taken again by a new one changes nothing.
  void dropped(Seat seat, std::shared_ptr<Peer> peer);
  // A client back in its seat; nothing when the token is not that of a seat.
  std::optional<Seat> rejoin(const std::string& token, std::shared_ptr<Peer> peer);
  void stop();

  [[nodiscard]] const std::string& code() const { return code_; }
  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] bool finished() const { return finished_; }

 private:
  struct Event {
    enum class Kind { Message, Dropped, Rejoined } kind = Kind::Message;
    Seat seat = Seat::Left;
    std::optional<ClientMessage> message;
    std::shared_ptr<Peer> peer;
  };
  class Run;
  void run();

  const std::string code_;
  const int level_;
  const uint64_t seed_;
  const MatchSettings settings_;
  std::array<std::string, 2> tokens_;
  std::array<std::shared_ptr<Peer>, 2> initial_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Event> inbox_;
  bool stopping_ = false;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace net
