// A client's WebSocket connection to the match server: messages arrive on a network thread
// of its own and wait in a queue until the caller, who plays the match, asks for them.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace net {

class SocketClient {
 public:
  // ws://HOST:PORT[/PATH]; the connection or why there is none.
  [[nodiscard]] static std::variant<std::unique_ptr<SocketClient>, std::string> connect(const std::string& url);
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;
  ~SocketClient();

  void send(std::string message);
  // The next message, waiting at most `wait`; nothing when none came or the connection ended.
  [[nodiscard]] std::optional<std::string> receive(std::chrono::milliseconds wait);
  // True once the connection has ended and every message it brought was received.
  [[nodiscard]] bool ended() const;
  // The server's reason for ending it, if it gave one.
  [[nodiscard]] std::string endReason() const;
  // The server closed it on purpose (a WebSocket close), rather than the connection failing.
  [[nodiscard]] bool closedByServer() const;

 private:
  struct Impl;
  explicit SocketClient(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Host, port and path of a ws:// address.
struct SocketAddress {
  std::string host;
  std::string port;
  std::string path = "/";
};
[[nodiscard]] std::optional<SocketAddress> parseSocketAddress(const std::string& url);

}  // namespace net
