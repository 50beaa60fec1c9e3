/*
 * Accepts WebSocket connections, brings two players together by room code or quick match, and
 * hands each pair to a ServerMatch. Connection and pairing work runs as handlers on one
 * io_context, so rooms, the waiting player and the list of matches carry no lock and rely on a
 * single thread calling run(). A Session reads one message at a time, has it parsed and passes it
 * to Impl::handle(), which forwards it to the player's running match or treats it as a request for
 * one. Pending handlers keep a Session alive, while the server refers to it only weakly. listen()
 * has to succeed before run().
 */
#include "net/match_server.h"

#include "net/room_code.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <map>
#include <vector>

namespace net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// What the transport reads at most before it gives up on a message; anything above
// kLargestMessage and below this is refused with a reason of our own.
constexpr std::size_t kTransportLimit = 64 * 1024;

std::string closeText(std::string reason) {
  if (reason.size() > 120) reason.resize(120);  // a close frame's reason holds 123 bytes
  return reason;
}

}  // namespace

struct MatchServer::Impl {
  class Session;

  explicit Impl(ServerConfig c) : config(std::move(c)), acceptor(io) {}

  void accept();
  void handle(const std::shared_ptr<Session>& from, const ClientMessage& message);
  void gone(const std::shared_ptr<Session>& session);
  void pair(const std::shared_ptr<Session>& left, const std::shared_ptr<Session>& right, const std::string& code,
            int level);
  [[nodiscard]] bool full();
  void log(const std::string& line) const {
    if (config.match.log) config.match.log(line);
  }

  ServerConfig config;
  // Declared before the acceptor, which is built from it, and therefore destroyed after it.
  asio::io_context io;
  tcp::acceptor acceptor;
  struct Room {
    std::weak_ptr<Session> host;
    int level = 1;
  };
  // A room holds its host weakly, so it cannot keep a closed connection alive. Whoever uses an
  // entry has to lock the host and cope with null.
  std::map<std::string, Room> rooms;  // waiting for their second player
  std::weak_ptr<Session> quickWaiting;
  int quickLevel = 1;
  std::vector<std::shared_ptr<ServerMatch>> matches;
  // Counts up only when config.firstSeed is set: a first seed of 10 gives the matches 10, 11, 12
  // and so on.
  uint64_t nextSeed = 0;
};

class MatchServer::Impl::Session : public Peer, public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& server, tcp::socket socket) : server_(server), ws_(std::move(socket)) {}

  void start() {
    // Beast's suggested server settings limit the handshake and idle time, so a peer that falls
    // silent ends in a read error instead of holding its session forever.
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(kTransportLimit);
    ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
      if (!ec) self->read();
    });
  }

  // A match calls this from its own thread, so the work is posted to the socket's executor, the
  // only place where outbox_ and closing_ are touched. Messages sent after closing has begun are
  // dropped.
  void send(std::string message) override {
    asio::post(ws_.get_executor(), [self = shared_from_this(), message = std::move(message)]() mutable {
      if (self->closing_) return;
      self->outbox_.push_back(std::move(message));
      // The front message stays queued until its write completes, so a size of 1 means that no
      // write is running. With 2 or more, the running write's handler goes on to the next;
      // starting another here would overlap two writes, which a Beast stream does not allow.
      if (self->outbox_.size() == 1) self->writeNext();
    });
  }

  void close(std::string reason) override {
    asio::post(ws_.get_executor(), [self = shared_from_this(), reason = std::move(reason)] { self->closeNow(reason); });
  }

  // Weak, because the server's list owns the match: once full() has dropped a finished one, this
  // locks to null.
  std::weak_ptr<ServerMatch> match;
  Seat seat = Seat::Left;
  // Set while this player holds a room or the quick place, cleared by pair(). handle() refuses
  // further requests meanwhile, so nobody can be paired with themselves.
  bool waiting = false;  // a room's host or the quick match's waiting player
  int failedJoins = 0;

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
  }

  // Handles one finished read and starts the next only after the message has been dealt with, so a
  // client's messages are handled in the order they came. Each early return leaves no read
  // pending.
  void onRead(beast::error_code ec) {
    if (ec) {
      if (ec == websocket::error::message_too_big) closeNow("message too large");
      // Any read error ends the session at once, without waiting for the close handshake. The
      // close handler may call ended() again, which then does nothing.
      ended();
      return;
    }
    std::string text = beast::buffers_to_string(buffer_.data());
    // The buffer has to be emptied before the next read, which would otherwise append to the old
    // message.
    buffer_.consume(buffer_.size());
    if (closing_) return;
    if (!ws_.got_text()) return closeNow("messages are JSON text");
    if (overRate()) return closeNow("too many messages");
    Parsed<ClientMessage> parsed = parseClientMessage(text);
    if (!parsed.message) return closeNow("malformed message: " + parsed.error);
    server_.handle(shared_from_this(), *parsed.message);
    if (!closing_) read();
  }

  // Counts messages in a window that restarts with the first message arriving more than a second
  // after the last start. With the default of 40, the 41st message inside one window closes the
  // connection.
  bool overRate() {
    const auto now = std::chrono::steady_clock::now();
    if (now - windowStart_ > std::chrono::seconds(1)) {
      windowStart_ = now;
      windowCount_ = 0;
    }
    return ++windowCount_ > server_.config.messagesPerSecond;
  }

  void writeNext() {
    ws_.text(true);
    // asio::buffer only refers to the string, so it must stay in place until the handler runs. A
    // deque's push_back does not move its elements, so send() may queue more meanwhile.
    ws_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->outbox_.pop_front();
      if (ec) {
        self->outbox_.clear();
        return;
      }
      if (!self->outbox_.empty()) self->writeNext();
      else if (self->closeReason_) self->finishClose();
    });
  }

  // Only the first call counts, and its reason is the one the client gets. Setting closing_ stops
  // new messages, while those already queued still go out: with two left, writeNext() sends both
  // and then calls finishClose().
  void closeNow(const std::string& reason) {
    if (closing_) return;
    closing_ = true;
    closeReason_ = closeText(reason);
    if (outbox_.empty()) finishClose();  // otherwise once what is queued has gone
  }

  void finishClose() {
    ws_.async_close(websocket::close_reason(websocket::close_code::policy_error, *closeReason_),
                    [self = shared_from_this()](beast::error_code) { self->ended(); });
  }

  // Reached from a failed read and from the finished close, so ended_ makes sure that gone() runs
  // once for each session.
  void ended() {
    if (ended_) return;
    ended_ = true;
    server_.gone(shared_from_this());
  }

  Impl& server_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  std::optional<std::string> closeReason_;
  bool closing_ = false;
  bool ended_ = false;
  std::chrono::steady_clock::time_point windowStart_ = std::chrono::steady_clock::now();
  int windowCount_ = 0;
};

void MatchServer::Impl::accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec != asio::error::operation_aborted) log(fmt::format("accept failed: {}", ec.message()));
      // A closed acceptor ends the chain of accepts. After any other error the next accept is
      // started, so one failed connection does not stop the server from listening.
      if (!acceptor.is_open()) return;
    } else {
      std::make_shared<Session>(*this, std::move(socket))->start();
    }
    accept();
  });
}

// Not a plain query: it first drops the finished matches, so their places count as free again.
// With maxMatches at 64, it says yes while 64 unfinished matches remain.
bool MatchServer::Impl::full() {
  std::erase_if(matches, [](const auto& m) { return m->finished(); });
  return static_cast<int>(matches.size()) >= config.maxMatches;
}

void MatchServer::Impl::pair(const std::shared_ptr<Session>& left, const std::shared_ptr<Session>& right,
                             const std::string& code, int level) {
  const uint64_t seed = config.firstSeed ? nextSeed++ : newMatchSeed();
  auto match = std::make_shared<ServerMatch>(code, level, seed, config.match);
  for (auto [session, seat] : {std::pair{left, Seat::Left}, std::pair{right, Seat::Right}}) {
    session->match = match;
    session->seat = seat;
    session->waiting = false;
  }
  // The sessions hold the match weakly, so this entry is what keeps it alive after pair() returns.
  matches.push_back(match);
  match->start(left, right);
}

void MatchServer::Impl::handle(const std::shared_ptr<Session>& from, const ClientMessage& message) {
  // A match that has ended takes nothing more; its players may go on to another.
  if (auto match = from->match.lock(); match && !match->finished()) {
    // The seat comes from the session, not from the message, so a client can act only for its own
    // side.
    match->receive(from->seat, message);
    return;
  }
  const auto refuse = [&](const char* what, const std::string& reason) {
    from->send(writeMessage(ServerMessage{Refused{what, reason}}));
  };
  // A wrong code counts against the connection: codes are only hard to guess while guesses are few.
  const auto failedJoin = [&](const char* what, const std::string& reason) {
    refuse(what, reason);
    // The refusal is posted before the close, so the client still reads it. With the default of 5,
    // the fifth wrong code is answered and then ends the connection.
    if (++from->failedJoins >= config.failedJoins) from->close("too many failed joins");
  };
  if (std::holds_alternative<Tap>(message) || std::holds_alternative<TurnHash>(message))
    return refuse("tap", "not in a match");
  if (from->waiting) return refuse("join", "already waiting for a match");
  if (const auto* create = std::get_if<CreateRoom>(&message)) {
    if (full()) return refuse("create", "the server is full");
    // Draws again until no waiting room has the code, since assigning to a used one would replace
    // that room's host.
    std::string code = newRoomCode();
    while (rooms.contains(code)) code = newRoomCode();
    rooms[code] = {from, create->level};
    from->waiting = true;
    from->send(writeMessage(ServerMessage{RoomMade{code}}));
  } else if (const auto* join = std::get_if<JoinRoom>(&message)) {
    auto room = rooms.find(join->code);
    // An unknown code and a room whose host no longer exists both give null and count as a failed
    // join.
    auto host = room == rooms.end() ? nullptr : room->second.host.lock();
    if (!host) return failedJoin("join", "no room with that code");
    // Tested after the code, so a right code on a full server is not counted as a failure and the
    // room stays open for another try.
    if (full()) return refuse("join", "the server is full");
    // Copied out first, because erasing the room invalidates the iterator.
    const int level = room->second.level;
    rooms.erase(room);
    pair(host, from, join->code, level);
  } else if (const auto* quick = std::get_if<QuickMatch>(&message)) {
    auto other = quickWaiting.lock();
    // Nobody is waiting, or the one who was has gone: this player takes the place and hears
    // nothing until a second one arrives. With levels 3 and 5, that pair plays level 3.
    if (!other) {
      quickWaiting = from;
      quickLevel = quick->level;
      from->waiting = true;
      return;
    }
    if (full()) return refuse("quick", "the server is full");
    quickWaiting.reset();
    std::string code = newRoomCode();
    // A level both players have unlocked.
    pair(other, from, code, std::min(quickLevel, quick->level));
  } else if (const auto* rejoin = std::get_if<Rejoin>(&message)) {
    for (const auto& match : matches) {
      if (match->code() != rejoin->code || match->finished()) continue;
      // The token decides the seat, so a match with the right code but no such token is passed
      // over and the search goes on.
      if (auto seat = match->rejoin(rejoin->token, from)) {
        from->match = match;
        from->seat = *seat;
        return;
      }
    }
    failedJoin("rejoin", "no seat of that room with that token");
  }
}

// The caller still holds the session, so the weak pointers to it can be locked and compared here.
// Without this clean-up, a room or the quick place could outlast its player.
void MatchServer::Impl::gone(const std::shared_ptr<Session>& session) {
  if (auto match = session->match.lock()) match->dropped(session->seat, session);
  if (quickWaiting.lock() == session) quickWaiting.reset();
  std::erase_if(rooms, [&](const auto& room) { return room.second.host.lock() == session; });
}

MatchServer::MatchServer(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
  if (impl_->config.firstSeed) impl_->nextSeed = *impl_->config.firstSeed;
}

MatchServer::~MatchServer() {
  stop();
  impl_->matches.clear();  // each waits for its thread
}

std::optional<std::string> MatchServer::listen() {
  beast::error_code ec;
  const auto address = asio::ip::make_address(impl_->config.address, ec);
  if (ec) return fmt::format("{} is not an address", impl_->config.address);
  const tcp::endpoint endpoint(address, impl_->config.port);
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), ec);
  // Each step runs only if those before it succeeded, so ec still holds the first failure when the
  // message is made.
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return fmt::format("cannot listen on {}:{}: {}", impl_->config.address, impl_->config.port, ec.message());
  impl_->accept();
  return std::nullopt;
}

// Asks the socket rather than the config, so a configured port 0 gives the port the system chose.
// Without an open acceptor the answer is 0.
unsigned short MatchServer::port() const {
  beast::error_code ec;
  const auto endpoint = impl_->acceptor.local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

// The accept started by listen() is what keeps this from returning at once, as an io_context
// without work has nothing to wait for.
void MatchServer::run() { impl_->io.run(); }

void MatchServer::stop() {
  asio::post(impl_->io, [impl = impl_.get()] {
    beast::error_code ec;
    impl->acceptor.close(ec);
    for (const auto& match : impl->matches) match->stop();
  });
  impl_->io.stop();
}

}  // namespace net
