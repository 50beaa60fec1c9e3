// The key-value store kept in one JSON file: an object of key text -> integer.
//
// Saving writes a temporary file beside the file (its name carries the process id), forces it
// to disk and renames it over the file, so a crash leaves either the old or the new content,
// never a mix. A damaged file (not JSON, nested too deep, a key twice, not an object) is moved
// aside to "<file>.corrupt-<n>" (kept for inspection, never deleted) and the store starts
// empty, so a bad file costs the player their progress but never the game. A file that parses
// but holds values that are not ints is copied there before the first save over it.
//
// Only a regular file (or a link to one) is ever read, moved or replaced: a folder, a device
// or a pipe at the path is refused and left alone. A link is followed to its target once, when
// the store opens (a target not made yet included): the target is read, saved (through a
// temporary file in its own folder) and set aside next to itself, and the link stays a link.
// A file that cannot be read (an I/O error, even half-way) is not damaged: it is kept as it is
// and never saved over. A NUL byte anywhere makes the file damaged.
//
// A running game holds an advisory lock on "<file>.lock". A second game on the same store
// reads the values but keeps its changes in memory (saving writes nothing), so that two games
// never overwrite each other's progress.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/services/key_value_store.h"

namespace platform {

class FileKeyValueStore final : public KeyValueStore {
 public:
  // Reads `file` at once; a missing file gives an empty store. `log` must outlive the store.
  FileKeyValueStore(std::filesystem::path file, Log& log);
  ~FileKeyValueStore() override;
  FileKeyValueStore(const FileKeyValueStore&) = delete;
  FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

  [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0) const override;
  void setInt(const std::string& key, int value) override;
  [[nodiscard]] bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  // Creates the parent folders as needed. Logs an error and returns false on failure.
  // While another game holds the store, writes nothing and returns true.
  bool save() override;

  // Called when a save fails for lack of space: frees some space the game itself holds (its
  // oldest replays) and says whether it did, and the save is tried again. Progress comes before
  // the game's own files. Empty: a full disk fails the save.
  void setSpaceFreer(std::function<bool()> freeSome) { freeSpace_ = std::move(freeSome); }
  // True when the latest save failed (the values are then in memory only).
  [[nodiscard]] bool lastSaveFailed() const { return lastSaveFailed_; }

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  // Every key and its value, for tools and checks.
  [[nodiscard]] const std::map<std::string, int>& values() const { return values_; }
  // True when another running game held the store's lock when this one opened it.
  [[nodiscard]] bool inUse() const { return inUse_; }
  // True while this store holds the lock: the files beside the store are this run's to write.
  [[nodiscard]] bool holdsLock() const { return lockFd_ >= 0; }

 private:
  void load();
  void lock();
  void removeUnfinishedSaves();
  void setAside(const std::string& reason);
  [[nodiscard]] std::filesystem::path tempFile() const;
  [[nodiscard]] std::string name() const;

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, int> values_;
  int lockFd_ = -1;
  bool inUse_ = false;
  // False when the file there must be kept as it is (it could not be read, or a damaged file
  // could not be moved aside): saving would destroy it.
  bool mayReplaceFile_ = true;
  // The file held values that the store skipped; the first save keeps a copy of it first.
  bool skippedValues_ = false;
  std::function<bool()> freeSpace_;
  bool lastSaveFailed_ = false;
};

// Why `file` cannot hold a store: empty, or something other than a regular file (or a link
// to one) already there. std::nullopt when it can (a missing file included).
std::optional<std::string> storePathProblem(const std::filesystem::path& file);

// Where the player's store lives: $XDG_DATA_HOME/stackfire/store.json, else
// $HOME/.local/share/stackfire/store.json, else ./stackfire-store.json.
std::filesystem::path defaultStorePath();

}  // namespace platform
