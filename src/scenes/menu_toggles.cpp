#include "scenes/menu_toggles.h"

#include "feedback/settings_toggles.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "scenes/ui_parts.h"

namespace scenes {

void addMenuToggles(platform::World& world, platform::Node& menu, float y) {
  // The buttons sit a little above the row's middle, so their words below stay on the menu.
  platform::Node& row = ui::rectNode(world, menu, "MenuSettings", {0, y}, {700, 160});
  auto& toggles = row.add<game::SettingsToggles>();
  const auto toggle = [&](const char* name, const char* icon, const char* caption, float x, platform::NodeRef& off) {
    return ui::settingsToggle(world, row, name, icon, caption, {x, 25}, off).node().getRef<platform::UiButton>();
  };
  toggles.soundButton = toggle("MenuSoundBtn", "ui/icon-sound", "Sound", -220, toggles.soundOff);
  toggles.musicButton = toggle("MenuMusicBtn", "ui/icon-music", "Music", 0, toggles.musicOff);
  toggles.hapticButton = toggle("MenuHapticBtn", "ui/icon-vibration", "Vibrate", 220, toggles.hapticOff);
}

}  // namespace scenes
