#include "scenes/home_scene.h"

#include "home/difficulty_button.h"
#include "home/home_screen_img_hover.h"
#include "home/home_ui.h"
#include "home/open_scroll_view.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/feedback_content.h"
#include "scenes/notification_content.h"
#include "scenes/landscape_home.h"
#include "scenes/palette.h"
#include "scenes/screen_edges.h"
#include "scenes/stored_toggles.h"
#include "scenes/ui_parts.h"
#include "scenes/upgrade_menu.h"

namespace scenes {

namespace {
platform::Ref<platform::UiButton> toggle(platform::World& world, platform::Node& parent, const char* name,
                                         const char* icon, const char* caption, platform::Vec2 at,
                                         platform::NodeRef& offMark) {
  return ui::settingsToggle(world, parent, name, icon, caption, at, offMark).node().getRef<platform::UiButton>();
}
}  // namespace

void buildHomeScene(platform::World& world) {
  palette::useStoredSides();
  ensurePersistentFeedback(world);
  addNotifications(world);

  platform::Node& canvas = world.createNode("HomeCanvas");
  canvas.add<platform::Canvas>();
  turnWithTheWindow(canvas);
  platform::Node& back = ui::fullNode(world, canvas, "Background");
  back.add<platform::UiImage>().setSprite("sky");
  back.get<platform::UiImage>()->setRaycastTarget(false);

  auto& home = canvas.add<game::HomeUI>();
  home.BattleNumber = ui::text(world, canvas, "BattleNumber", "BATTLE 1", 96, {0, 660}, {800, 140})
                          .node()
                          .getRef<platform::UiText>();

  // The portal to the battle, with the player's robot beside it: tapping either sets off the
  // play sequence, in which the robot walks into the portal.
  platform::UiImage& portal = ui::image(world, canvas, "Portal", "fx/portal", palette::kElectric, {80, -20}, {380, 380});
  home.PortalOpen = portal.node().ref();
  platform::UiImage& figure =
      ui::image(world, canvas, "PlayerFigure", "unit/robot", palette::kPlayer, {-300, -40}, {240, 240});
  home.PlayerObj = figure.node().ref();
  const auto homeRef = canvas.getRef<game::HomeUI>();
  for (platform::Node* n : {&portal.node(), &figure.node()}) {
    n->add<platform::UiButton>().addTapHandler([homeRef] {
      if (auto* h = homeRef.get()) h->OnPlayButtonClicked();
    });
  }

  // The player's hero floats above the portal; it grows in, then brings in the buttons.
  // Tapping it opens the card upgrades, as the upgrade button does.
  platform::UiImage& hero = ui::image(world, canvas, "HeroPicture", "hero/archer", palette::kPlayerLight,
                                      {0, 330}, {600, 600});
  hero.node().setLocalScale({0.25f, 0.25f, 0.25f});
  auto& hover = hero.node().add<game::HomeScreenImgHover>();
  hover.hoverDistance = 24;  // canvas pixels
  hover.homeui = homeRef;
  home.homescreenimghover = hero.node().getRef<game::HomeScreenImgHover>();

  platform::UiButton& play = ui::button(world, canvas, "PlayBtn", "PLAY", palette::kHealthGood, {0, -280}, {520, 200});
  play.node().setLocalScale({0.6f, 0.6f, 0.6f});
  home.PlayBtn = play.node().getRef<platform::UiButton>();
  // Beside the play button: the enemy the next battle meets.
  platform::UiButton& difficulty =
      ui::button(world, canvas, "DifficultyBtn", "CLASSIC", palette::kMetalDark, {375, -280}, {250, 144});
  auto& level = difficulty.node().add<game::DifficultyButton>();
  level.button = difficulty.node().getRef<platform::UiButton>();
  if (auto* words = difficulty.node().getInChildren<platform::UiText>(true))
    level.caption = words->node().getRef<platform::UiText>();
  platform::UiButton& upgrade =
      ui::button(world, canvas, "CardUpgrade", "UPGRADE", palette::kGold, {0, -450}, {520, 224});
  upgrade.node().setLocalScale({0.45f, 0.45f, 0.45f});
  home.CardUpgrade = upgrade.node().getRef<platform::UiButton>();
  platform::UiButton& twoPlayers =
      ui::button(world, canvas, "TwoPlayersBtn", "TWO PLAYERS", palette::kPlayer, {0, -610}, {620, 224});
  twoPlayers.node().setLocalScale({0.45f, 0.45f, 0.45f});
  home.TwoPlayersBtn = twoPlayers.node().getRef<platform::UiButton>();
  const auto upgradeRef = home.CardUpgrade;
  hero.node().add<platform::UiButton>().addTapHandler([homeRef, upgradeRef] {
    auto* b = upgradeRef.get();
    if (auto* h = homeRef.get(); h && b && b->interactable()) h->OpenUpgradeMenu();
  });

  // The settings: a button folds the panel with the toggles open and shut. Six toggles of
  // 150 a row, 20 apart, nearly as wide as the canvas, each with its word below it; the panel
  // sits between the settings button and the upgrade button, which stays in sight.
  platform::UiImage& settings =
      ui::image(world, canvas, "SettingsPanel", "ui/panel", palette::kPanel, {0, -662}, {1040, 276});
  const float row = 50;
  home.SoundBtn = toggle(world, settings.node(), "SoundBtn", "ui/icon-sound", "Sound", {-425, row}, home.SoundOff);
  home.MusicBtn = toggle(world, settings.node(), "MusicBtn", "ui/icon-music", "Music", {-255, row}, home.MusicOff);
  home.HapticBtn =
      toggle(world, settings.node(), "HapticBtn", "ui/icon-vibration", "Vibrate", {-85, row}, home.HapticOff);
  addStoredToggles(world, settings.node(), {85, row}, {255, row}, {425, row});
  settings.node().setActive(false);
  platform::UiButton& fold =
      ui::button(world, canvas, "SettingsBtn", "SETTINGS", palette::kMetalDark, {0, -872}, {420, 144});
  auto& scroll = fold.node().add<game::OpenScrollView>();
  scroll.scrollView = settings.node().ref();
  const auto scrollRef = fold.node().getRef<game::OpenScrollView>();
  fold.addTapHandler([scrollRef] {
    if (auto* s = scrollRef.get()) s->ToggleScrollViewOnClick(&s->node());
  });

  const UpgradeMenu menu = addUpgradeMenu(world, canvas);
  home.UpgradeMenuGameObj = menu.menu;
  home.BackHome = menu.backHome;

  // The balance stays readable over the upgrade menu, which spends it.
  ui::image(world, canvas, "CoinIcon", "ui/coin", palette::kGold, {250, 900}, {80, 80}).setRaycastTarget(false);
  platform::UiText& coins = ui::text(world, canvas, "CoinsSet", "0", 60, {400, 900}, {220, 90});
  coins.setColor(palette::kGold);
  home.CoinsSet = coins.node().getRef<platform::UiText>();

  arrangeHomeInLandscape(canvas);

  // Drawn last: the fade to black before the battle. It lets taps through while clear.
  platform::Node& black = ui::fullNode(world, canvas, "BlackImg");
  auto& blackImage = black.add<platform::UiImage>();
  blackImage.setSprite("ui/overlay");
  blackImage.setColor(platform::Color{0, 0, 0, 0});
  blackImage.setRaycastTarget(false);
  home.BlackImg = black.getRef<platform::UiImage>();
}

}  // namespace scenes
