// Any bytes as the notifications file beside the store: loading must neither crash nor hang,
// every line it logs must be short and printable, a damaged file must be set aside byte for
// byte, ids must stay positive and distinct through a departure's sends, and what loaded must
// come back unchanged after a save and a reload.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/services/file_notifications.h"

namespace {

namespace fs = std::filesystem;
using platform::RecordingNotifications;

void require(bool condition) {
  if (!condition) std::abort();
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("stackfire-fuzz-notifications-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

bool same(const RecordingNotifications::Sent& a, const RecordingNotifications::Sent& b) {
  const platform::Notification& x = a.notification;
  const platform::Notification& y = b.notification;
  return a.id == b.id && a.channelId == b.channelId && a.status == b.status && a.deliveries == b.deliveries &&
         x.title == y.title && x.text == y.text && x.smallIcon == y.smallIcon && x.largeIcon == y.largeIcon &&
         x.intentData == y.intentData && x.fireTimeEpochSeconds == y.fireTimeEpochSeconds &&
         x.repeatIntervalSeconds == y.repeatIntervalSeconds && x.style == y.style && x.id == y.id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = folder() / "store.notifications.json";
  fs::path aside = file;
  aside += ".corrupt-1";
  std::error_code ec;
  fs::remove(aside, ec);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  platform::Log log;
  log.setCaptureEnabled(true);
  std::map<int, RecordingNotifications::Sent> loaded;
  int nextId = 0;
  {
    platform::FileNotifications service(file, log);
    if (fs::exists(aside)) require(readFile(aside) == bytes);  // set aside whole
    loaded = service.state().sent();
    nextId = service.state().nextId();
    require(service.flush());
  }
  for (const auto& line : log.captured()) {
    require(line.text.size() < 1200);
    for (char c : line.text) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  }

  platform::FileNotifications reloaded(file, log);
  const auto& again = reloaded.state().sent();
  require(again.size() == loaded.size());
  for (const auto& [id, sent] : loaded) {
    require(id > 0);
    auto it = again.find(id);
    require(it != again.end() && same(it->second, sent));
  }
  require(reloaded.state().nextId() == nextId);

  // A departure's sends and a day's deliveries on what was read: no id twice, none below 1.
  reloaded.registerChannel({.id = "fuzz"});
  for (int i = 0; i < 45; ++i) reloaded.send({.title = "r", .fireTimeEpochSeconds = 1000 + i}, "fuzz");
  require(reloaded.state().sent().size() == loaded.size() + 45);
  for (const auto& [id, sent] : reloaded.state().sent()) require(id > 0 && sent.notification.id == id);
  (void)reloaded.deliverDue(1'800'000'000);
  (void)reloaded.deliverDue(253'402'300'799);
  return 0;
}
