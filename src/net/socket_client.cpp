/*
 * Carries a WebSocket connection on a network thread and hands its messages to the caller through
 * a queue. connect does the opening and the handshake on the calling thread, then starts the
 * thread that runs io. From then on the stream and outbox belong to that thread: send only posts
 * work to it, while read fills inbox for receive to empty. The mutex guards inbox and the fields
 * that tell how the connection ended.
 */
#include "net/socket_client.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::size_t kClientTransportLimit = 64 * 1024;

}  // namespace

std::optional<SocketAddress> parseSocketAddress(const std::string& url) {
  const std::string scheme = "ws://";
  if (!url.starts_with(scheme)) return std::nullopt;
  std::string rest = url.substr(scheme.size());
  SocketAddress address;
  if (auto slash = rest.find('/'); slash != std::string::npos) {
    address.path = rest.substr(slash);
    rest.resize(slash);
  }
  const auto colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size()) return std::nullopt;
  address.host = rest.substr(0, colon);
  address.port = rest.substr(colon + 1);
  for (char c : address.port)
    if (c < '0' || c > '9') return std::nullopt;
  return address;
}

struct SocketClient::Impl {
  asio::io_context io;
  websocket::stream<beast::tcp_stream> ws{io};
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;  // network thread only
  std::thread thread;

  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::string> inbox;
  bool ended = false;
  bool closedByServer = false;
  std::string reason;

  // Keeps one read under way by starting the next from its own handler. The buffer must be emptied
  // first, or the next message would be appended to this one. An error ends the chain and wakes a
  // waiting receive.
  void read() {
    ws.async_read(buffer, [this](beast::error_code ec, std::size_t) {
      std::lock_guard lock(mutex);
      if (ec) {
        ended = true;
        closedByServer = ec == websocket::error::closed;
        reason = ws.reason().reason.empty() ? ec.message() : std::string(ws.reason().reason.data(), ws.reason().reason.size());
        arrived.notify_all();
        return;
      }
      inbox.push_back(beast::buffers_to_string(buffer.data()));
      buffer.consume(buffer.size());
      arrived.notify_all();
      read();
    });
  }

  // The stream allows one write at a time, so the handler starts the next. The message stays at
  // the front of outbox until its write ends, because the write only points at its text.
  void writeNext() {
    ws.text(true);
    ws.async_write(asio::buffer(outbox.front()), [this](beast::error_code ec, std::size_t) {
      outbox.pop_front();
      if (ec) outbox.clear();
      else if (!outbox.empty()) writeNext();
    });
  }
};

std::variant<std::unique_ptr<SocketClient>, std::string> SocketClient::connect(const std::string& url) {
  const auto address = parseSocketAddress(url);
  if (!address) return std::string("not a ws://HOST:PORT address: ") + url;
  auto impl = std::make_unique<Impl>();
  try {
    tcp::resolver resolver(impl->io);
    auto& stream = beast::get_lowest_layer(impl->ws);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(resolver.resolve(address->host, address->port));
    stream.expires_never();
    impl->ws.read_message_max(kClientTransportLimit);
    impl->ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    impl->ws.handshake(address->host + ":" + address->port, address->path);
  } catch (const std::exception& e) {
    return std::string("cannot connect to ") + url + ": " + e.what();
  }
  Impl* raw = impl.get();
  // The first read is started before the thread, since io.run() returns at once when it has no
  // work.
  raw->read();
  raw->thread = std::thread([raw] { raw->io.run(); });
  return std::unique_ptr<SocketClient>(new SocketClient(std::move(impl)));
}

SocketClient::SocketClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SocketClient::~SocketClient() {
  // A polite close, bounded in time; then the network thread ends.
  asio::post(impl_->io, [impl = impl_.get()] {
    beast::get_lowest_layer(impl->ws).expires_after(std::chrono::seconds(2));
    impl->ws.async_close(websocket::close_code::normal, [impl](beast::error_code) { impl->io.stop(); });
  });
  if (impl_->thread.joinable()) {
    // A connection the server already ended has no close to wait for.
    {
      std::unique_lock lock(impl_->mutex);
      if (impl_->ended) impl_->io.stop();
    }
    // The handlers hold a plain pointer to Impl, so the thread must end before Impl is freed.
    impl_->thread.join();
  }
}

void SocketClient::send(std::string message) {
  asio::post(impl_->io, [impl = impl_.get(), message = std::move(message)]() mutable {
    impl->outbox.push_back(std::move(message));
    // A size of one means the queue was empty and no write is under way; otherwise the running
    // write's handler gets to this message.
    if (impl->outbox.size() == 1) impl->writeNext();
  });
}

// Messages that came before the end are still handed out after it. An empty answer alone doesn't
// tell a timeout from an ended connection; ended() does.
std::optional<std::string> SocketClient::receive(std::chrono::milliseconds wait) {
  std::unique_lock lock(impl_->mutex);
  impl_->arrived.wait_for(lock, wait, [this] { return !impl_->inbox.empty() || impl_->ended; });
  if (impl_->inbox.empty()) return std::nullopt;
  std::string message = std::move(impl_->inbox.front());
  impl_->inbox.pop_front();
  return message;
}

bool SocketClient::ended() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->ended && impl_->inbox.empty();
}

// Can turn true while messages still wait in inbox, unlike ended().
bool SocketClient::closedByServer() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->closedByServer;
}

std::string SocketClient::endReason() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->reason;
}

}  // namespace net
