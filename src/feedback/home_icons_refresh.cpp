#include "feedback/home_icons_refresh.h"

#if __has_include("home/home_ui.h")
#include "home/home_ui.h"
#define STACKFIRE_FEEDBACK_HAS_HOME_UI 1
#endif

namespace game {

void refreshHomeSoundIcons() {
#ifdef STACKFIRE_FEEDBACK_HAS_HOME_UI
  if (auto* home = HomeUI::instance.get()) home->UpdateSoundIcons();
#endif
}

}  // namespace game
