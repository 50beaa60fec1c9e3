// The sound, music and vibration toggles where they appear outside the home screen (the
// battle menu). They switch the same stored settings through the same managers, and show
// each setting's "off" mark from the store, so a change anywhere shows here at once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class UiButton;
}

namespace game {

class SettingsToggles : public platform::Component {
 public:
  platform::Ref<platform::UiButton> soundButton;
  platform::Ref<platform::UiButton> musicButton;
  platform::Ref<platform::UiButton> hapticButton;
  platform::NodeRef soundOff;  // shown while the setting is off
  platform::NodeRef musicOff;
  platform::NodeRef hapticOff;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  // Shows each mark as the store has it.
  void refresh();

 private:
  void bind();
  bool bound_ = false;
  platform::Connection changed_;
};

}  // namespace game
