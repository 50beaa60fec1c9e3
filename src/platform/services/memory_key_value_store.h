// A key-value store that lives only as long as the object: for tests and for runs that must
// leave no trace on disk.
#pragma once

#include <map>
#include <string>

#include "platform/services/key_value_store.h"

namespace platform {

class MemoryKeyValueStore final : public KeyValueStore {
 public:
  [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0) const override {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void setInt(const std::string& key, int value) override { values_[key] = value; }
  [[nodiscard]] bool hasKey(const std::string& key) const override { return values_.contains(key); }
  void deleteKey(const std::string& key) override { values_.erase(key); }
  void deleteAll() override { values_.clear(); }
  bool save() override { return true; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace platform
