// The battle menu's sound, music and vibration toggles and the home screen's are the same
// stored settings: a change in one shows in the other. The home screen's own toggles (the
// first battle's hints, the colour-blind palette, keeping replays) store their settings.
#include "game_fixture.h"

#include "feedback/settings_toggles.h"
#include "match/first_match_hints.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "scenes/palette.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class SharedSettingsTest : public GameFixture {
 protected:
  // Taps the node's centre through the input queue, as a player does.
  void tap(const char* name) {
    platform::Node* n = world().find(name);
    ASSERT_TRUE(n) << name;
    const platform::Vec3 at = n->position();
    engine().input().queueCanvasTap({at.x, at.y});
    runFor(1.0 / 120.0);
  }
  void openSettings() {
    ASSERT_TRUE(world().find("SettingsBtn")->get<platform::UiButton>()->press());
    runFor(1.0);
  }
  bool menuMark(const char* button) { return world().find(button)->findChild("Off")->activeSelf(); }
  int setting(const char* key) { return store().getInt(key, 1); }
};

TEST_F(SharedSettingsTest, AChangeInTheMenuShowsAtHomeAndBack) {
  loadBattle(1);
  runFor(0.1);
  tap("PauseBtn");
  ASSERT_TRUE(UIManager::Instance->PauseMenuObj->activeInHierarchy());
  EXPECT_FALSE(menuMark("MenuSoundBtn"));
  tap("MenuSoundBtn");
  tap("MenuHapticBtn");
  EXPECT_EQ(setting(AudioManager::AudioPrefs), 0);
  EXPECT_EQ(setting(VibrationController::VibrationPrefs), 0);
  EXPECT_TRUE(menuMark("MenuSoundBtn")) << "the mark follows at once";
  EXPECT_TRUE(menuMark("MenuHapticBtn"));
  EXPECT_FALSE(menuMark("MenuMusicBtn"));

  loadHome();
  runFor(0.1);
  openSettings();
  auto& home = *HomeUI::instance;
  EXPECT_TRUE(home.SoundOff->activeSelf());
  EXPECT_TRUE(home.HapticOff->activeSelf());
  EXPECT_FALSE(home.MusicOff->activeSelf());
  ASSERT_TRUE(home.MusicBtn->press());
  ASSERT_TRUE(home.SoundBtn->press());
  EXPECT_EQ(setting(AudioManager::MusicPrefs), 0);

  loadBattle(1);
  runFor(0.1);
  tap("PauseBtn");
  EXPECT_TRUE(menuMark("MenuMusicBtn"));
  EXPECT_FALSE(menuMark("MenuSoundBtn"));
  EXPECT_TRUE(menuMark("MenuHapticBtn"));
}

TEST_F(SharedSettingsTest, TheHintsToggleOwesTheHintsAgainAndThePaletteToggleRecolours) {
  FirstMatchHints::SetPending(false);
  loadHome();
  runFor(0.1);
  openSettings();
  auto* hints = world().find("HintsBtn")->get<platform::UiButton>();
  EXPECT_TRUE(hints->node().findChild("Off")->activeSelf()) << "already seen: the toggle is off";
  ASSERT_TRUE(hints->press());
  EXPECT_TRUE(FirstMatchHints::Pending());
  EXPECT_FALSE(hints->node().findChild("Off")->activeSelf());

  EXPECT_EQ(scenes::palette::kPlayer, scenes::palette::kStandardSides.player);
  ASSERT_TRUE(world().find("PaletteBtn")->get<platform::UiButton>()->press());
  EXPECT_EQ(store().getInt(scenes::palette::kColourBlindKey, 0), 1);
  runFor(0.1);  // the home screen is built again
  EXPECT_EQ(scenes::palette::kPlayer, scenes::palette::kColourBlindSides.player);
  EXPECT_TRUE(world().find("SettingsPanel")) << "the settings stay open where the tap was";
  EXPECT_FALSE(world().find("PaletteBtn")->findChild("Off")->activeSelf());
}

// Replays are kept unless the player says otherwise: the toggle starts on with nothing
// stored, and a tap stores the 0 that the program reads as each match ends.
TEST_F(SharedSettingsTest, TheKeepReplaysToggleStartsOnAndStoresItsSetting) {
  loadHome();
  runFor(0.1);
  openSettings();
  EXPECT_FALSE(menuMark("KeepReplaysBtn"));
  tap("KeepReplaysBtn");
  EXPECT_EQ(store().getInt(UIManager::KeepReplaysKey, -1), 0);
  EXPECT_TRUE(menuMark("KeepReplaysBtn"));
  tap("KeepReplaysBtn");
  EXPECT_EQ(store().getInt(UIManager::KeepReplaysKey, -1), 1);
  EXPECT_FALSE(menuMark("KeepReplaysBtn"));
}

}  // namespace
}  // namespace game::testing
