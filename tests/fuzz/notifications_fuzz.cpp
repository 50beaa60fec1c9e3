// Any bytes as the notifications file beside the store: loading must neither crash nor hang,
// every line it logs must be short and printable, a damaged file must be set aside byte for
// byte, ids must stay positive and distinct through a departure's sends, and what loaded must
// come back unchanged after a save and a reload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz_support.h"
#include "platform/core/log.h"
#include "platform/services/file_notifications.h"

namespace {

namespace fs = std::filesystem;
using platform::RecordingNotifications;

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
  const fs::path file = fuzzing::scratchFolder("notifications") / "store.notifications.json";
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
    if (fs::exists(aside)) fuzzing::require(fuzzing::readFile(aside) == bytes);  // set aside whole
    loaded = service.state().sent();
    nextId = service.state().nextId();
    fuzzing::require(service.flush());
  }
  for (const auto& line : log.captured()) {
    fuzzing::requireOneShortLine(line.text, 1200);
  }

  platform::FileNotifications reloaded(file, log);
  const auto& again = reloaded.state().sent();
  fuzzing::require(again.size() == loaded.size());
  for (const auto& [id, sent] : loaded) {
    fuzzing::require(id > 0);
    auto it = again.find(id);
    fuzzing::require(it != again.end() && same(it->second, sent));
  }
  fuzzing::require(reloaded.state().nextId() == nextId);

  // A departure's sends and a day's deliveries on what was read: no id twice, none below 1.
  reloaded.registerChannel({.id = "fuzz"});
  for (int i = 0; i < 45; ++i) reloaded.send({.title = "r", .fireTimeEpochSeconds = 1000 + i}, "fuzz");
  fuzzing::require(reloaded.state().sent().size() == loaded.size() + 45);
  for (const auto& [id, sent] : reloaded.state().sent()) fuzzing::require(id > 0 && sent.notification.id == id);
  (void)reloaded.deliverDue(1'800'000'000);
  (void)reloaded.deliverDue(253'402'300'799);
  return 0;
}
