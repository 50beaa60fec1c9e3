#include "feedback/home_icons_refresh.h"

#include "home/home_ui.h"

namespace game {

void refreshHomeSoundIcons() {
  // Outside the home scene there is no screen to refresh; it reads the settings when it starts.
  if (auto* home = HomeUI::instance.get()) home->UpdateSoundIcons();
}

}  // namespace game
