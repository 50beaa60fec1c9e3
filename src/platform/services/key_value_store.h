// The persistent key-value store of integers that holds the player's settings and progress.
// Back ends: MemoryKeyValueStore (tests, throw-away runs) and FileKeyValueStore (a JSON file).
#pragma once

#include <string>

namespace platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // The stored value, or defaultValue when the key is absent.
  [[nodiscard]] virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  [[nodiscard]] virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;

  // Makes the current values durable. Returns true on success; on failure the values stay
  // in memory, so a later save may still succeed.
  virtual bool save() = 0;
};

}  // namespace platform
