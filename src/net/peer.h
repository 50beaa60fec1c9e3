// One end of a client's connection as a match sees it. A match runs on its own thread and the
// connections on the network's, so both calls may come from any thread.
#pragma once

#include <string>

namespace net {

class Peer {
 public:
  virtual ~Peer() = default;
  virtual void send(std::string message) = 0;
  // Ends the connection, telling the client why.
  virtual void close(std::string reason) = 0;
};

}  // namespace net
