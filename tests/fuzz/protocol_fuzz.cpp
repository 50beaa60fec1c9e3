// Any bytes as a message of an online match, read both as the server reads a client's and as
// a client reads the server's: parsing must neither crash nor hang, a refusal is one short
// line (the server sends it as the reason it closes a connection), and a message it accepts
// comes back the same once written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "net/protocol.h"

namespace {

template <typename Message>
void roundTrip(const net::Parsed<Message>& parsed, net::Parsed<Message> (*parse)(std::string_view)) {
  if (!parsed.message) {
    fuzzing::require(!parsed.error.empty());
    fuzzing::requireOneShortLine(parsed.error, 200);
    return;
  }
  const std::string written = net::writeMessage(*parsed.message);
  fuzzing::require(written.size() <= net::kLargestMessage);
  const auto again = parse(written);
  fuzzing::require(again.message.has_value());
  fuzzing::require(net::writeMessage(*again.message) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  roundTrip(net::parseClientMessage(text), &net::parseClientMessage);
  roundTrip(net::parseServerMessage(text), &net::parseServerMessage);
  return 0;
}
