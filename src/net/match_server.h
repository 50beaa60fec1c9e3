// The match server: WebSocket connections on one network thread, rooms and quick match in
// memory, and a ServerMatch (an engine on its own thread) for each match being played.
#pragma once

#include "net/server_match.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace net {

struct ServerConfig {
  std::string address = "127.0.0.1";
  unsigned short port = 7000;  // 0: any free port (port() says which)
  MatchSettings match;
  std::optional<uint64_t> firstSeed;  // the matches' seeds count up from it; drawn from the system otherwise
  int maxMatches = 64;                // matches at once; a room or a quick match beyond is refused
  int messagesPerSecond = 40;         // a client sends a few a turn; far more closes its connection
  int failedJoins = 5;                // wrong codes a connection may try before it is closed
};

class MatchServer {
 public:
  explicit MatchServer(ServerConfig config);
  MatchServer(const MatchServer&) = delete;
  MatchServer& operator=(const MatchServer&) = delete;
  ~MatchServer();

  // Binds the address; says why when it cannot.
  [[nodiscard]] std::optional<std::string> listen();
  [[nodiscard]] unsigned short port() const;
  // Serves until stop(); call after listen().
  void run();
  // From any thread: ends run() and every match.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
