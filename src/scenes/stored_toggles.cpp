#include "scenes/stored_toggles.h"

#include "home/stored_toggle.h"
#include "match/first_match_hints.h"
#include "match/match_seats.h"
#include "match/scene_ids.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

#include <string>

namespace scenes {

namespace {

// One settings toggle that shows and flips a stored value: `onValue` while the toggle is on.
game::StoredToggle& storedToggle(platform::World& world, platform::Node& panel, const std::string& name,
                                 const std::string& icon, const std::string& caption, platform::Vec2 at, const std::string& key, int onValue,
                                 int offValue, int defaultValue) {
  platform::NodeRef offMark;
  platform::UiButton& button = ui::settingsToggle(world, panel, name, icon, caption, at, offMark);
  auto& toggle = button.node().add<game::StoredToggle>();
  toggle.button = button.node().getRef<platform::UiButton>();
  toggle.offMark = offMark;
  toggle.key = key;
  toggle.onValue = onValue;
  toggle.offValue = offValue;
  toggle.defaultValue = defaultValue;
  return toggle;
}

}  // namespace

void addStoredToggles(platform::World& world, platform::Node& panel, platform::Vec2 hintsAt, platform::Vec2 paletteAt,
                      platform::Vec2 replaysAt) {
  // The flag not set: the hints are still to come.
  storedToggle(world, panel, "HintsBtn", "ui/icon-hints", "Battle\nhints", hintsAt, game::FirstMatchHints::HintsShownKey, 0, 1, 0);
  storedToggle(world, panel, "PaletteBtn", "ui/icon-palette", "Colour\nblind", paletteAt, palette::kColourBlindKey, 1, 0, 0)
      .reloadScene = game::kHomeScene;
  // Matches are kept unless the player says otherwise.
  storedToggle(world, panel, "KeepReplaysBtn", "ui/icon-replay", "Keep\nreplays", replaysAt, game::UIManager::KeepReplaysKey, 1, 0, 1);
}

void addPassPhoneToggle(platform::World& world, platform::Node& parent, platform::Vec2 at) {
  // Off unless asked for: most two-player matches are played side by side.
  storedToggle(world, parent, "PassPhoneBtn", "ui/icon-hints", "Pass on", at, game::MatchSeats::HandOverScreenKey, 1,
               0, 0);
}

}  // namespace scenes
