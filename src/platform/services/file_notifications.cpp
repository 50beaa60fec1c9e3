/*
 * Keeps notifications and channels in memory in `state_` and mirrors them to one JSON file. The
 * constructor settles the path, clears leftovers when it is the writer, and loads; load() hands
 * `state_` either the whole checked content or nothing. Later calls alter `state_` first and then
 * report through changed(), and flush() writes the full state again when `dirty_` is set.
 * `mayReplaceFile_` turns false when the file on disk must stay as it is, which stops saving for
 * the rest of the run while notifications go on working in memory.
 */
#include "platform/services/file_notifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/log_text.h"
#include "platform/services/durable_file.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/json_mapping.h"
#include "platform/services/whole_file.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// load() treats a file with another number as damaged, so raising this loses the reminders in
// existing files unless load() also learns to read the old layout.
constexpr int kVersion = 1;

// Compares with the very names toJson() writes, so the two cannot drift apart. A status added to
// the enum must join this list, or a file that holds it is taken for damaged.
std::optional<NotificationStatus> statusFromName(const std::string& name) {
  for (auto s : {NotificationStatus::Unknown, NotificationStatus::Scheduled, NotificationStatus::Delivered,
                 NotificationStatus::Unavailable}) {
    if (notificationStatusName(s) == name) return s;
  }
  return std::nullopt;
}

// Fire times and repeat intervals beyond the year 9999 are no reminder of ours; the bound also
// keeps the arithmetic of a repeat's next time far from overflowing.
constexpr int64_t kLatestEpochSeconds = 253'402'300'799;

// Member `key` of `object`; throws with a plain reason when it is missing or of another kind,
// so that one message names what is wrong with the file.
const json& present(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
  return *it;
}

std::string textMember(const json& object, const char* key) {
  const json& value = present(object, key);
  if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" is {}", key, jsonKindName(value)));
  return value.get<std::string>();
}

// A whole number member held to [low, high]: a number out of range is mended, not a reason to
// drop the file (and with it every reminder).
int64_t wholeNumber(const json& object, const char* key, int64_t low, int64_t high) {
  const json& value = present(object, key);
  if (value.is_number_unsigned()) {
    // Checked as unsigned first: a number above the int64_t range would turn negative if read as
    // signed. Here 2^63 becomes `high`, and 0 with a `low` of 1 becomes 1. The cast of `high`
    // needs it not to be negative.
    const auto v = value.get<std::uint64_t>();
    return v > static_cast<std::uint64_t>(high) ? high : std::max(static_cast<int64_t>(v), low);
  }
  // A fraction such as 3.5 is refused rather than rounded, and the exception makes load() reject
  // the whole file.
  if (!value.is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is {}", key, jsonKindName(value)));
  // Negative numbers from the file end up here: -5 with a `low` of 0 becomes 0.
  return std::clamp(value.get<int64_t>(), low, high);
}

// The cast loses nothing, since the value is already held to the int range.
int intMember(const json& object, const char* key, int low = std::numeric_limits<int>::min()) {
  return static_cast<int>(wholeNumber(object, key, low, std::numeric_limits<int>::max()));
}

json toJson(const RecordingNotifications& state) {
  json channels = json::array();
  for (const auto& [id, c] : state.channels()) {
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  }
  json notifications = json::array();
  for (const auto& [id, s] : state.sent()) {
    const Notification& n = s.notification;
    // A repeat interval of 0 stands for no repeat, and load() turns it back into an empty
    // optional. The style is stored as one flag, so a style other than BigText comes back as
    // Default. Each member written here is required by load(); a new one that load() also demands
    // would make existing files count as damaged.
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
  // The counter is stored apart from the notifications, so it survives even when none are left.
  return {{"version", kVersion}, {"nextId", state.nextId()}, {"channels", channels}, {"notifications", notifications}};
}

}  // namespace

FileNotifications::FileNotifications(fs::path file, Log& log, Access access)
    : file_(std::move(file)), log_(log), access_(access) {
  // Set before the path check, so that the handler is in place even when the file is refused and
  // the constructor returns early. It captures `this`, so the object must stay at its address
  // while `state_` can call it.
  state_.setReceivedHandler([this](const Notification& n) { show(n); });
  // A missing file is no problem here; only something other than a regular file is refused.
  if (auto problem = storePathProblem(file_)) {
    mayReplaceFile_ = false;
    log_.warning(fmt::format("Notification file {} cannot be used ({}); it is left alone and nothing will be saved",
                             name(), *problem));
    return;
  }
  // Saves go to the file that a link points to; renaming over the link would cut it.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(file_, ec))) {
    if (auto target = fs::canonical(file_, ec); !ec) file_ = target;
  }
  // A reader must not clean up: the temporary file it would delete may be a save that the writing
  // game has in progress.
  if (access_ == Access::Writer) {
    for (const fs::path& removed : removeUnfinishedSaves(file_)) {
      log_.warning(fmt::format("Notification file {}: removed the unfinished save {}", name(),
                               shortenForLog(removed.string())));
    }
  }
  load();
}

std::string FileNotifications::name() const { return shortenForLog(file_.string()); }

// The presenter runs before the received handler, and either may be unset.
void FileNotifications::show(const Notification& notification) {
  if (presenter_) presenter_(notification);
  if (received_) received_(notification);
}

void FileNotifications::load() {
  std::error_code ec;
  // Nothing saved yet is an ordinary start: `state_` stays empty and nothing is logged.
  if (fs::status(file_, ec).type() == fs::file_type::not_found) return;

  const WholeFile text = readWholeFile(file_);
  if (!text.text) {
    // A failed read is no damage (a failing disk, a permission): the reminders may still be
    // there, so the file is kept as it is.
    mayReplaceFile_ = false;
    log_.error(fmt::format("Notification file {} cannot be read ({}); starting with no notifications, and it will "
                           "not be saved over",
                           name(), shortenForLog(text.error)));
    return;
  }

  // Filled here and given to `state_` only at the end, so an error in the last entry does not
  // leave half of the file's reminders loaded.
  std::map<std::string, NotificationChannel> channels;
  std::map<int, RecordingNotifications::Sent> sent;
  std::vector<RecordingNotifications::Sent> withoutId;  // ids out of range or repeated
  int nextId = 1;
  try {
    // Parse errors are thrown as well, so that every kind of damage found below leads to the same
    // setAside().
    auto parsed = parseJson(*text.text);
    if (auto* error = std::get_if<MappingError>(&parsed)) throw std::runtime_error(error->text());
    const json& root = std::get<json>(parsed);
    if (!root.is_object()) throw std::runtime_error(fmt::format("expected an object, got {}", jsonKindName(root)));
    // Clamping cannot make a wrong version pass: -3 becomes 0, which is still not 1.
    if (const int64_t v = wholeNumber(root, "version", 0, std::numeric_limits<int>::max()); v != kVersion)
      throw std::runtime_error(fmt::format("unknown version {}", v));
    nextId = intMember(root, "nextId", 1);
    const json& cs = present(root, "channels");
    const json& ns = present(root, "notifications");
    if (!cs.is_array() || !ns.is_array()) throw std::runtime_error("\"channels\" and \"notifications\" must be arrays");
    for (const json& c : cs) {
      if (!c.is_object()) throw std::runtime_error("a channel is not an object");
      NotificationChannel channel{.id = textMember(c, "id"),
                                  .name = textMember(c, "name"),
                                  .description = textMember(c, "description"),
                                  .importance = intMember(c, "importance")};
      // When a channel id is repeated, the later entry wins; repeated notification ids are instead
      // kept apart below.
      channels[channel.id] = channel;
    }
    for (const json& e : ns) {
      if (!e.is_object()) throw std::runtime_error("a notification is not an object");
      RecordingNotifications::Sent s;
      // Read over the full 64-bit range on purpose. Held to the int range, 5000000000 would become
      // 2147483647 and pass for a real id; this way the check below sees that it is out of range.
      const int64_t id = wholeNumber(e, "id", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
      s.channelId = textMember(e, "channelId");
      const std::string statusName = textMember(e, "status");
      const auto st = statusFromName(statusName);
      if (!st) throw std::runtime_error(fmt::format("unknown status {}", quoteForLog(statusName)));
      s.status = *st;
      s.deliveries = intMember(e, "deliveries", 0);
      Notification& n = s.notification;
      n.title = textMember(e, "title");
      n.text = textMember(e, "text");
      n.smallIcon = textMember(e, "smallIcon");
      n.largeIcon = textMember(e, "largeIcon");
      n.intentData = textMember(e, "intentData");
      // A time before the epoch is raised to 0 and one past the bound is lowered to it, so the
      // reminder is kept.
      n.fireTimeEpochSeconds = wholeNumber(e, "fireTime", 0, kLatestEpochSeconds);
      if (const auto repeat = wholeNumber(e, "repeatInterval", 0, kLatestEpochSeconds); repeat > 0)
        n.repeatIntervalSeconds = repeat;
      const auto bigText = e.find("bigText");
      if (bigText == e.end() || !bigText->is_boolean()) throw std::runtime_error("\"bigText\" is missing or not true/false");
      n.style = bigText->get<bool>() ? NotificationStyle::BigText : NotificationStyle::Default;
      // The file holds the channel id once per entry, but both structs carry it.
      n.channelId = s.channelId;
      // The range is tested before the cast, which would otherwise change a large id into another
      // number. With id 7 given twice, the first entry keeps it and the second waits for a new
      // one.
      if (id < 1 || id > std::numeric_limits<int>::max() || sent.contains(static_cast<int>(id))) {
        withoutId.push_back(std::move(s));
        continue;
      }
      s.id = n.id = static_cast<int>(id);
      sent.emplace(s.id, std::move(s));
    }
  } catch (const json::exception& e) {
    // json::exception derives from std::exception, so this handler has to come first for its
    // message to be made plain.
    return setAside(plainJsonMessage(e));
  } catch (const std::exception& e) {
    return setAside(e.what());
  }
  // Done only after the whole file is read: an id handed out earlier could collide with one that
  // appears further down. Each entry is inserted before the next id is sought, so two of them
  // cannot get the same one.
  for (RecordingNotifications::Sent& s : withoutId) {
    s.id = s.notification.id = RecordingNotifications::lowestFreeId(sent);
    sent.emplace(s.id, std::move(s));
  }
  if (!withoutId.empty()) {
    log_.warning(fmt::format("Notification file {}: gave new ids to {} notifications whose ids were out of range or "
                             "repeated",
                             name(), withoutId.size()));
    changed();  // the next save mends the file
  }
  // Reached only when the file passed every check; the early returns above leave `state_` as it
  // was.
  state_.restore(std::move(channels), std::move(sent), nextId);
}

void FileNotifications::setAside(const std::string& reason) {
  if (access_ == Access::Reader) {
    // Not this run's file to move: the game that holds the store decides.
    mayReplaceFile_ = false;
    log_.warning(fmt::format("Notification file {} is damaged ({}); starting with no notifications",
                             name(), shortenForLog(reason)));
    return;
  }
  const fs::path aside = nextAsidePath(file_);
  std::error_code ec;
  // After a successful move the path is free and `mayReplaceFile_` is left alone, so a later
  // flush() can create a fresh file there.
  fs::rename(file_, aside, ec);
  if (ec) {
    mayReplaceFile_ = false;
    log_.warning(fmt::format("Notification file {} is damaged ({}) and could not be moved aside ({}); starting "
                             "with no notifications, and it will not be saved over",
                             name(), shortenForLog(reason), ec.message()));
    return;
  }
  log_.warning(fmt::format("Notification file {} is damaged ({}); moved it to {} and started with no notifications",
                           name(), shortenForLog(reason), shortenForLog(aside.string())));
}

// Last chance to write changes made since the latest flush(). The result is dropped, so a failure
// shows at most in the log.
FileNotifications::~FileNotifications() { flush(); }

// Returns true when there is nothing to write. After a failure `dirty_` stays set, so the next
// call tries again.
bool FileNotifications::flush() {
  // A reader's changes live in memory only; that is its normal state and not reported as a
  // failure.
  if (!dirty_ || access_ == Access::Reader) return true;
  auto failed = [this](const std::string& why) {
    // Only the first failure in a row is logged. deliverDue() flushes on each call, so a full disk
    // would otherwise repeat the line every time; a successful save arms it again.
    if (!saveFailing_) log_.error(fmt::format("Could not save the notifications to {}: {}", name(), why));
    saveFailing_ = true;
    return false;
  };
  if (!mayReplaceFile_) return false;  // said so when the file was found damaged

  const std::string text = toJson(state_).dump(2) + "\n";
  const fs::path folder = file_.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return failed(fmt::format("cannot create the folder {}: {}", shortenForLog(folder.string()), ec.message()));
  }
  if (auto why = replaceDurably(file_, tempFileFor(file_), text)) return failed(shortenForLog(*why));
  saveFailing_ = false;
  // Cleared only once the new file is in place, or a failed save would be forgotten.
  dirty_ = false;
  return true;
}

void FileNotifications::registerChannel(const NotificationChannel& channel) {
  // Compared before `state_` takes the channel, because afterwards the entry may already hold the
  // new values and no change would be noticed.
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
  // An id that `state_` does not cancel changes nothing, so no write is asked for.
  if (!state_.cancel(id)) return false;
  changed();
  return true;
}

void FileNotifications::cancelAll() {
  // With nothing to cancel, the file need not be written again.
  if (state_.sent().empty()) return;
  state_.cancelAll();
  changed();
}

// Also the regular point where earlier changes reach the disk: flush() runs even when nothing was
// due, which covers sends and cancels since the last call and retries a failed save. changed()
// comes before it so that new deliveries go out in the same write. The caller gets the number
// shown, not whether the save worked.
int FileNotifications::deliverDue(int64_t nowEpochSeconds) {
  const int shown = state_.deliverDue(nowEpochSeconds);
  if (shown > 0) changed();
  flush();
  return shown;
}

}  // namespace platform
