// Whether the app is in front of the player. The window (or the phone) reports going to the
// background and coming back; components that must act on it subscribe to `backgroundChanged`
// and keep the connection for as long as they listen.
#pragma once

#include "platform/core/event.h"

namespace platform {

class AppLifecycle {
 public:
  // Raised with true when the app goes to the background and with false when it comes back,
  // only on a change: a second report of the same state raises nothing.
  Event<bool> backgroundChanged;

  [[nodiscard]] bool inBackground() const { return inBackground_; }
  void setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    backgroundChanged.raise(inBackground);
  }

 private:
  bool inBackground_ = false;
};

}  // namespace platform
