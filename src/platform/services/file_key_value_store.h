// The key-value store kept in one JSON file: an object of key text -> integer.
//
// Saving writes "<file>.tmp" beside the file, forces it to disk and renames it over the file,
// so a crash leaves either the old or the new content, never a mix. A damaged file is moved
// aside to "<file>.corrupt-<n>" (kept for inspection, never deleted) and the store starts empty,
// so a bad file costs the player their progress but never the game.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/services/key_value_store.h"

namespace platform {

class FileKeyValueStore final : public KeyValueStore {
 public:
  // Reads `file` at once; a missing file gives an empty store. `log` must outlive the store.
  FileKeyValueStore(std::filesystem::path file, Log& log);

  [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0) const override;
  void setInt(const std::string& key, int value) override;
  [[nodiscard]] bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  // Creates the parent folders as needed. Logs an error and returns false on failure.
  bool save() override;

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void setAside(const std::string& reason);
  [[nodiscard]] std::filesystem::path tempFile() const;

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, int> values_;
  // False when a damaged file could not be moved aside: saving would destroy it.
  bool mayReplaceFile_ = true;
};

// Where the player's store lives: $XDG_DATA_HOME/stackfire/store.json, else
// $HOME/.local/share/stackfire/store.json, else ./stackfire-store.json.
std::filesystem::path defaultStorePath();

}  // namespace platform
