/*
 * Adds a row with three toggles to a menu and wires them to one SettingsToggles component on the
 * row.
 */
#include "scenes/menu_toggles.h"

#include "feedback/settings_toggles.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "scenes/ui_parts.h"

namespace scenes {

void addMenuToggles(platform::World& world, platform::Node& menu, float y) {
  platform::Node& row = ui::rectNode(world, menu, "MenuSettings", {0, y}, {700, 160});
  // The component has to exist before the buttons: settingsToggle receives its soundOff, musicOff
  // and hapticOff fields by reference for the off marks, while the returned button goes into the
  // matching button field.
  auto& toggles = row.add<game::SettingsToggles>();
  toggles.soundButton =
      ui::settingsToggle(world, row, "MenuSoundBtn", "ui/icon-sound", {-220, 0}, toggles.soundOff).node().getRef<platform::UiButton>();
  toggles.musicButton =
      ui::settingsToggle(world, row, "MenuMusicBtn", "ui/icon-music", {0, 0}, toggles.musicOff).node().getRef<platform::UiButton>();
  toggles.hapticButton = ui::settingsToggle(world, row, "MenuHapticBtn", "ui/icon-vibration", {220, 0}, toggles.hapticOff)
                             .node()
                             .getRef<platform::UiButton>();
}

}  // namespace scenes
