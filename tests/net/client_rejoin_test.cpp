// A headless client whose connection breaks in the middle of a match comes back to its
// seat, plays its copy again from the taps the server kept, and ends with the server's
// result. The break is made by a relay between the client and the server that cuts every
// connection through it at once, as a lost network does (no WebSocket close).
#include "net/server_fixture.h"

#include "program_run.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>

#include <array>
#include <filesystem>
#include <future>

namespace net::testing {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Both directions of one connection through the relay.
class RelayedConnection : public std::enable_shared_from_this<RelayedConnection> {
 public:
  RelayedConnection(tcp::socket client, tcp::socket server) : client_(std::move(client)), server_(std::move(server)) {}
  void start() {
    pump(client_, server_, up_);
    pump(server_, client_, down_);
  }
  void cut() {
    boost::system::error_code ignored;
    client_.close(ignored);
    server_.close(ignored);
  }

 private:
  void pump(tcp::socket& from, tcp::socket& to, std::array<char, 8192>& buffer) {
    from.async_read_some(asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](auto ec, std::size_t n) {
      if (ec) return self->cut();
      asio::async_write(to, asio::buffer(buffer.data(), n), [self, &from, &to, &buffer](auto ec, std::size_t) {
        if (ec) return self->cut();
        self->pump(from, to, buffer);
      });
    });
  }
  tcp::socket client_, server_;
  std::array<char, 8192> up_{}, down_{};
};

class Relay {
 public:
  explicit Relay(unsigned short serverPort) : serverPort_(serverPort) {
    acceptor_.open(tcp::v4());
    acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor_.listen();
    accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~Relay() {
    io_.stop();
    thread_.join();
  }
  [[nodiscard]] unsigned short port() const { return acceptor_.local_endpoint().port(); }
  // Ends every connection through the relay; new ones are relayed again.
  void cut() {
    asio::post(io_, [this] {
      for (auto& weak : connections_)
        if (auto c = weak.lock()) c->cut();
      connections_.clear();
    });
  }

 private:
  void accept() {
    acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket client) {
      if (ec) return;
      tcp::socket server(io_);
      server.connect({asio::ip::make_address("127.0.0.1"), serverPort_}, ec);
      if (!ec) {
        auto c = std::make_shared<RelayedConnection>(std::move(client), std::move(server));
        connections_.push_back(c);
        c->start();
      }
      accept();
    });
  }
  unsigned short serverPort_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  std::vector<std::weak_ptr<RelayedConnection>> connections_;
  std::thread thread_;
};

class ClientRejoinTest : public ServerFixture {};

TEST_F(ClientRejoinTest, ACutConnectionRejoinsItsSeatAndEndsWithTheServersResult) {
  startServer(/*speed=*/10);
  Relay relay(server_->port());
  const auto folder = std::filesystem::temp_directory_path() / ("stackfire_rejoin_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto client = [&](unsigned short port, const std::string& record) {
    return std::async(std::launch::async, [=] {
      return game::testing::runStackfire("--headless --quiet --memory-store --connect ws://127.0.0.1:" +
                                             std::to_string(port) + " --quick --level 2 --autoplay --player greedy --record " +
                                             (folder / record).string(),
                                         "", game::testing::Streams::OutputOnly);
    });
  };
  auto direct = client(server_->port(), "direct.json");
  auto relayed = client(relay.port(), "relayed.json");
  std::this_thread::sleep_for(2s);  // a few turns into the match
  relay.cut();
  const game::testing::ProgramRun a = direct.get();
  const game::testing::ProgramRun b = relayed.get();
  ASSERT_EQ(b.exitCode, 0) << b.output;
  ASSERT_EQ(a.exitCode, 0) << a.output;
  EXPECT_NE(b.output.find("DROPPED: rejoining the match"), std::string::npos) << b.output;
  const auto resultOf = [](const game::testing::ProgramRun& run) {
    for (const std::string& line : run.lines())
      if (line.starts_with("RESULT ")) return line;
    return std::string();
  };
  ASSERT_NE(resultOf(a), "");
  EXPECT_EQ(resultOf(b), resultOf(a));
  const auto line = matchLine(5s);
  ASSERT_TRUE(line);
  EXPECT_NE(line->find(": " + resultOf(a) + " ("), std::string::npos) << *line;
  EXPECT_NE(line->find(" 0 hash mismatches"), std::string::npos) << *line;
  const auto replay = game::testing::runStackfire("--headless --quiet --replay " + (folder / "relayed.json").string());
  EXPECT_NE(replay.output.find("replay matches"), std::string::npos) << replay.output;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace net::testing
