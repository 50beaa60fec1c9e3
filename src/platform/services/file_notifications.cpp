#include "platform/services/file_notifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/services/durable_file.h"
#include "platform/services/json_mapping.h"
#include "platform/services/whole_file.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kVersion = 1;

std::optional<NotificationStatus> statusFromName(const std::string& name) {
  for (auto s : {NotificationStatus::Unknown, NotificationStatus::Scheduled, NotificationStatus::Delivered,
                 NotificationStatus::Unavailable}) {
    if (notificationStatusName(s) == name) return s;
  }
  return std::nullopt;
}

// Member `key` of `object` as T; throws with a plain reason when it is missing or of another
// kind, so that one message names what is wrong with the file.
template <typename T>
T member(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
  const bool fits = [&] {
    if constexpr (std::is_same_v<T, std::string>) return it->is_string();
    else return it->is_number_integer();
  }();
  if (!fits) throw std::runtime_error(fmt::format("\"{}\" is {}", key, jsonKindName(*it)));
  return it->get<T>();
}

json toJson(const RecordingNotifications& state) {
  json channels = json::array();
  for (const auto& [id, c] : state.channels()) {
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  }
  json notifications = json::array();
  for (const auto& [id, s] : state.sent()) {
    const Notification& n = s.notification;
    notifications.push_back({{"id", id},
                             {"channelId", s.channelId},
                             {"title", n.title},
                             {"text", n.text},
                             {"smallIcon", n.smallIcon},
                             {"largeIcon", n.largeIcon},
                             {"intentData", n.intentData},
                             {"fireTime", n.fireTimeEpochSeconds},
                             {"repeatInterval", n.repeatIntervalSeconds.value_or(0)},
                             {"bigText", n.style == NotificationStyle::BigText},
                             {"status", std::string(notificationStatusName(s.status))},
                             {"deliveries", s.deliveries}});
  }
  return {{"version", kVersion}, {"nextId", state.nextId()}, {"channels", channels}, {"notifications", notifications}};
}

}  // namespace

FileNotifications::FileNotifications(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
  state_.setReceivedHandler([this](const Notification& n) { show(n); });
  load();
}

void FileNotifications::show(const Notification& notification) {
  if (presenter_) presenter_(notification);
  if (received_) received_(notification);
}

void FileNotifications::load() {
  std::error_code ec;
  fs::path tmp = file_;
  tmp += ".tmp";
  // A left-over temporary file is a save that never reached its rename; the file itself still
  // holds the last complete state.
  fs::remove(tmp, ec);

  auto status = fs::status(file_, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (ec) return setAside(ec.message());
  if (!fs::is_regular_file(status)) return setAside("it is not a regular file");

  const WholeFile text = readWholeFile(file_);
  if (!text.text) {
    // A failed read is no damage (a failing disk, a permission): the reminders may still be
    // there, so the file is kept as it is.
    mayReplaceFile_ = false;
    log_.error(fmt::format("Notification file {} cannot be read ({}); starting with no notifications, and it will "
                           "not be saved over",
                           file_.string(), text.error));
    return;
  }

  std::map<std::string, NotificationChannel> channels;
  std::map<int, RecordingNotifications::Sent> sent;
  int nextId = 1;
  try {
    const json root = json::parse(*text.text);
    if (!root.is_object()) throw std::runtime_error(fmt::format("expected an object, got {}", jsonKindName(root)));
    if (const int v = member<int>(root, "version"); v != kVersion)
      throw std::runtime_error(fmt::format("unknown version {}", v));
    nextId = member<int>(root, "nextId");
    const json& cs = root.at("channels");
    const json& ns = root.at("notifications");
    if (!cs.is_array() || !ns.is_array()) throw std::runtime_error("\"channels\" and \"notifications\" must be arrays");
    for (const json& c : cs) {
      if (!c.is_object()) throw std::runtime_error("a channel is not an object");
      NotificationChannel channel{.id = member<std::string>(c, "id"),
                                  .name = member<std::string>(c, "name"),
                                  .description = member<std::string>(c, "description"),
                                  .importance = member<int>(c, "importance")};
      channels[channel.id] = channel;
    }
    for (const json& e : ns) {
      if (!e.is_object()) throw std::runtime_error("a notification is not an object");
      RecordingNotifications::Sent s;
      s.id = member<int>(e, "id");
      if (s.id < 1 || sent.contains(s.id)) throw std::runtime_error(fmt::format("bad or repeated id {}", s.id));
      s.channelId = member<std::string>(e, "channelId");
      const std::string statusName = member<std::string>(e, "status");
      const auto st = statusFromName(statusName);
      if (!st) throw std::runtime_error(fmt::format("unknown status \"{}\"", statusName));
      s.status = *st;
      s.deliveries = member<int>(e, "deliveries");
      Notification& n = s.notification;
      n.title = member<std::string>(e, "title");
      n.text = member<std::string>(e, "text");
      n.smallIcon = member<std::string>(e, "smallIcon");
      n.largeIcon = member<std::string>(e, "largeIcon");
      n.intentData = member<std::string>(e, "intentData");
      n.fireTimeEpochSeconds = member<int64_t>(e, "fireTime");
      if (const auto repeat = member<int64_t>(e, "repeatInterval"); repeat > 0) n.repeatIntervalSeconds = repeat;
      const auto bigText = e.find("bigText");
      if (bigText == e.end() || !bigText->is_boolean()) throw std::runtime_error("\"bigText\" is missing or not true/false");
      n.style = bigText->get<bool>() ? NotificationStyle::BigText : NotificationStyle::Default;
      n.id = s.id;
      n.channelId = s.channelId;
      sent.emplace(s.id, std::move(s));
    }
  } catch (const json::exception& e) {
    return setAside(plainJsonMessage(e));
  } catch (const std::exception& e) {
    return setAside(e.what());
  }
  state_.restore(std::move(channels), std::move(sent), nextId);
}

void FileNotifications::setAside(const std::string& reason) {
  const fs::path aside = nextAsidePath(file_);
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    mayReplaceFile_ = false;
    log_.warning(fmt::format("Notification file {} is damaged ({}) and could not be moved aside ({}); starting "
                             "with no notifications, and it will not be saved over",
                             file_.string(), reason, ec.message()));
    return;
  }
  log_.warning(fmt::format("Notification file {} is damaged ({}); moved it to {} and started with no notifications",
                           file_.string(), reason, aside.string()));
}

FileNotifications::~FileNotifications() { flush(); }

bool FileNotifications::flush() {
  if (!dirty_) return true;
  auto failed = [this](const std::string& why) {
    if (!saveFailing_) log_.error(fmt::format("Could not save the notifications to {}: {}", file_.string(), why));
    saveFailing_ = true;
    return false;
  };
  if (!mayReplaceFile_) return false;  // said so when the file was found damaged

  const std::string text = toJson(state_).dump(2) + "\n";
  const fs::path folder = file_.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return failed(fmt::format("cannot create the folder {}: {}", folder.string(), ec.message()));
  }
  fs::path tmp = file_;
  tmp += ".tmp";
  if (auto why = replaceDurably(file_, tmp, text)) return failed(*why);
  saveFailing_ = false;
  dirty_ = false;
  return true;
}

void FileNotifications::registerChannel(const NotificationChannel& channel) {
  auto it = state_.channels().find(channel.id);
  const bool same = it != state_.channels().end() && it->second.name == channel.name &&
                    it->second.description == channel.description && it->second.importance == channel.importance;
  state_.registerChannel(channel);
  // Every start registers the same channel again; that is no change worth a write.
  if (!same) changed();
}

int FileNotifications::send(const Notification& notification, const std::string& channelId) {
  const int id = state_.send(notification, channelId);
  changed();  // the id counter moves even when the notification is dropped
  return id;
}

bool FileNotifications::cancel(int id) {
  if (!state_.cancel(id)) return false;
  changed();
  return true;
}

void FileNotifications::cancelAll() {
  if (state_.sent().empty()) return;
  state_.cancelAll();
  changed();
}

int FileNotifications::deliverDue(int64_t nowEpochSeconds) {
  const int shown = state_.deliverDue(nowEpochSeconds);
  if (shown > 0) changed();
  flush();
  return shown;
}

}  // namespace platform
