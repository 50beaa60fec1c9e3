// A match server in the test's own process on a free loopback port, and a raw protocol
// client for the tests that send the server what a well-behaved client would not.
#pragma once

#include "net/match_server.h"
#include "net/protocol.h"
#include "net/socket_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace net::testing {

using namespace std::chrono_literals;

class ServerFixture : public ::testing::Test {
 protected:
  // Matches run this many times faster than a player sees them.
  void startServer(double speed, double seatKeptSeconds = 60) {
    ServerConfig config;
    config.address = "127.0.0.1";
    config.port = 0;
    config.firstSeed = 7;
    config.match.speed = speed;
    config.match.seatKeptSeconds = seatKeptSeconds;
    config.match.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    };
    server_ = std::make_unique<MatchServer>(config);
    ASSERT_EQ(server_->listen(), std::nullopt);
    thread_ = std::thread([this] { server_->run(); });
  }

  void TearDown() override {
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
  }

  [[nodiscard]] std::string url() const { return "ws://127.0.0.1:" + std::to_string(server_->port()); }

  [[nodiscard]] std::vector<std::string> serverLog() {
    std::lock_guard lock(logMutex_);
    return log_;
  }
  // The server's line for a match once there, waiting up to `wait`.
  [[nodiscard]] std::optional<std::string> matchLine(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      for (const std::string& line : serverLog())
        if (line.starts_with("match ") && line.find(": RESULT") != std::string::npos) return line;
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }

  std::unique_ptr<MatchServer> server_;
  std::thread thread_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

// Speaks the protocol by hand.
class RawClient {
 public:
  explicit RawClient(const std::string& url) {
    auto connected = SocketClient::connect(url);
    if (auto* socket = std::get_if<std::unique_ptr<SocketClient>>(&connected)) socket_ = std::move(*socket);
    else ADD_FAILURE() << std::get<std::string>(connected);
  }
  [[nodiscard]] bool connected() const { return socket_ != nullptr; }
  void send(const ClientMessage& message) { socket_->send(writeMessage(message)); }
  void sendText(std::string text) { socket_->send(std::move(text)); }

  // The next message of this kind, skipping others (the confirmations keep coming), or
  // nothing within `wait`.
  template <typename Message>
  std::optional<Message> next(std::chrono::milliseconds wait = 10s) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      auto text = socket_->receive(50ms);
      if (!text) {
        if (socket_->ended()) return std::nullopt;
        continue;
      }
      auto parsed = parseServerMessage(*text);
      if (!parsed.message) {
        ADD_FAILURE() << "the server sent a malformed message: " << parsed.error;
        return std::nullopt;
      }
      if (auto* c = std::get_if<Confirmed>(&*parsed.message)) confirmed = c->frame;
      if (auto* m = std::get_if<Message>(&*parsed.message)) return *m;
    }
    return std::nullopt;
  }
  // The turn that opens next for this seat.
  std::optional<TurnOpened> nextTurnOf(Seat seat, std::chrono::milliseconds wait = 20s) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (auto turn = next<TurnOpened>(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())))
      if (turn->seat == seat) return turn;
    return std::nullopt;
  }
  // Waits for the server to end the connection; its reason.
  std::optional<std::string> endReason(std::chrono::milliseconds wait = 5s) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      (void)socket_->receive(50ms);
      if (socket_->ended()) return socket_->endReason();
    }
    return std::nullopt;
  }
  void drop() { socket_.reset(); }

  long confirmed = -1;

 private:
  std::unique_ptr<SocketClient> socket_;
};

}  // namespace net::testing
