#include "scenes/menu_toggles.h"

#include "feedback/settings_toggles.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "match/match_seats.h"
#include "scenes/stored_toggles.h"
#include "scenes/ui_parts.h"

namespace scenes {

void addMenuToggles(platform::World& world, platform::Node& menu, float y) {
  // The buttons sit a little above the row's middle, so their words below stay on the menu.
  platform::Node& row = ui::rectNode(world, menu, "MenuSettings", {0, y}, {700, 160});
  auto& toggles = row.add<game::SettingsToggles>();
  const auto toggle = [&](const char* name, const char* icon, const char* caption, float x, platform::NodeRef& off) {
    return ui::settingsToggle(world, row, name, icon, caption, {x, 25}, off).node().getRef<platform::UiButton>();
  };
  // Two players on one device have a fourth: the cover between their turns.
  const bool twoPlayers = game::MatchSeats::RightByTaps;
  const float step = twoPlayers ? 180 : 220;
  const float first = twoPlayers ? -1.5f * step : -step;
  toggles.soundButton = toggle("MenuSoundBtn", "ui/icon-sound", "Sound", first, toggles.soundOff);
  toggles.musicButton = toggle("MenuMusicBtn", "ui/icon-music", "Music", first + step, toggles.musicOff);
  toggles.hapticButton = toggle("MenuHapticBtn", "ui/icon-vibration", "Vibrate", first + 2 * step, toggles.hapticOff);
  if (twoPlayers) addPassPhoneToggle(world, row, {first + 3 * step, 25});
}

}  // namespace scenes
