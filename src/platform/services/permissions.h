// Run-time permissions, such as the permission to post notifications.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Permissions {
 public:
  virtual ~Permissions() = default;
  [[nodiscard]] virtual bool has(const std::string& permission) const = 0;
  // Asks the player. `done` (may be empty) gets the answer, possibly after this returns.
  virtual void request(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

// Headless back end: answers every request at once (a held permission with yes, any other
// with a set answer) and remembers the requests, for tests.
class RecordingPermissions final : public Permissions {
 public:
  explicit RecordingPermissions(bool answer = true) : answer_(answer) {}

  [[nodiscard]] bool has(const std::string& permission) const override { return held_.contains(permission); }
  void request(const std::string& permission, std::function<void(bool granted)> done) override {
    requests_.push_back(permission);
    const bool granted = held_.contains(permission) || answer_;
    if (granted) held_.insert(permission);
    if (done) done(granted);
  }

  // What later requests answer.
  void setAnswer(bool granted) { answer_ = granted; }
  // As if the player had granted it earlier.
  void grant(const std::string& permission) { held_.insert(permission); }
  void revoke(const std::string& permission) { held_.erase(permission); }
  // Every permission asked for, oldest first.
  [[nodiscard]] const std::vector<std::string>& requests() const { return requests_; }

 private:
  bool answer_;
  std::set<std::string> held_;
  std::vector<std::string> requests_;
};

}  // namespace platform
