#include "scenes/stored_toggles.h"

#include "home/stored_toggle.h"
#include "match/first_match_hints.h"
#include "match/scene_ids.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

namespace scenes {

void addStoredToggles(platform::World& world, platform::Node& panel, platform::Vec2 hintsAt, platform::Vec2 paletteAt,
                      platform::Vec2 replaysAt) {
  platform::NodeRef hintsOff;
  platform::UiButton& hints = ui::settingsToggle(world, panel, "HintsBtn", "ui/icon-hints", hintsAt, hintsOff);
  auto& hintsToggle = hints.node().add<game::StoredToggle>();
  hintsToggle.button = hints.node().getRef<platform::UiButton>();
  hintsToggle.offMark = hintsOff;
  hintsToggle.key = game::FirstMatchHints::HintsShownKey;
  hintsToggle.onValue = 0;  // the flag not set: the hints are still to come
  hintsToggle.offValue = 1;
  hintsToggle.defaultValue = 0;

  platform::NodeRef paletteOff;
  platform::UiButton& colours = ui::settingsToggle(world, panel, "PaletteBtn", "ui/icon-palette", paletteAt, paletteOff);
  auto& paletteToggle = colours.node().add<game::StoredToggle>();
  paletteToggle.button = colours.node().getRef<platform::UiButton>();
  paletteToggle.offMark = paletteOff;
  paletteToggle.key = palette::kColourBlindKey;
  paletteToggle.onValue = 1;
  paletteToggle.offValue = 0;
  paletteToggle.defaultValue = 0;
  paletteToggle.reloadScene = game::kHomeScene;

  platform::NodeRef replaysOff;
  platform::UiButton& replays = ui::settingsToggle(world, panel, "KeepReplaysBtn", "ui/icon-replay", replaysAt, replaysOff);
  auto& replaysToggle = replays.node().add<game::StoredToggle>();
  replaysToggle.button = replays.node().getRef<platform::UiButton>();
  replaysToggle.offMark = replaysOff;
  replaysToggle.key = game::UIManager::KeepReplaysKey;
  replaysToggle.onValue = 1;
  replaysToggle.offValue = 0;
  replaysToggle.defaultValue = 1;  // matches are kept unless the player says otherwise
}

}  // namespace scenes
