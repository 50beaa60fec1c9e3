#include "scenes/home_scene.h"

#include "home/home_ui.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
// A settings toggle with its "off" mark (a red slash, shown while the setting is off).
platform::Ref<platform::UiButton> toggle(platform::World& world, platform::Node& canvas, const char* name,
                                         const char* icon, platform::Vec2 at, platform::NodeRef& offMark) {
  platform::UiButton& b = ui::button(world, canvas, name, "", palette::kPanelLight, at, {150, 150});
  ui::image(world, b.node(), "Icon", icon, palette::kText, {0, 0}, {100, 100}).setRaycastTarget(false);
  platform::UiImage& off = ui::image(world, b.node(), "Off", "ui/off-slash", palette::kHealthLow, {0, 0}, {130, 130});
  off.setRaycastTarget(false);
  off.node().setActive(false);
  offMark = off.node().ref();
  return b.node().getRef<platform::UiButton>();
}
}  // namespace

void buildHomeScene(platform::World& world) {
  ensurePersistentFeedback(world);

  platform::Node& canvas = world.createNode("HomeCanvas");
  canvas.add<platform::Canvas>();
  platform::Node& back = ui::fullNode(world, canvas, "Background");
  back.add<platform::UiImage>().setSprite("sky");
  back.get<platform::UiImage>()->setRaycastTarget(false);

  auto& home = canvas.add<game::HomeUI>();
  home.BattleNumber = ui::text(world, canvas, "BattleNumber", "BATTLE 1", 96, {0, 640}, {800, 140})
                          .node()
                          .getRef<platform::UiText>();
  ui::image(world, canvas, "CoinIcon", "ui/coin", palette::kGold, {250, 900}, {80, 80}).setRaycastTarget(false);
  platform::UiText& coins = ui::text(world, canvas, "CoinsSet", "0", 60, {400, 900}, {220, 90});
  coins.setColor(palette::kGold);
  home.CoinsSet = coins.node().getRef<platform::UiText>();

  platform::UiImage& portal = ui::image(world, canvas, "Portal", "fx/portal", palette::kElectric, {0, 60}, {360, 360});
  portal.setRaycastTarget(false);
  home.PortalObj = portal.node().ref();
  platform::UiImage& figure =
      ui::image(world, canvas, "PlayerFigure", "ui/avatar-player", palette::kPlayer, {-300, 60}, {220, 220});
  figure.setRaycastTarget(false);
  home.PlayerObj = figure.node().ref();

  platform::UiButton& play = ui::button(world, canvas, "PlayBtn", "PLAY", palette::kHealthGood, {0, -420}, {520, 200});
  play.node().setLocalScale({0.6f, 0.6f, 0.6f});
  home.PlayBtn = play.node().getRef<platform::UiButton>();

  home.SoundBtn = toggle(world, canvas, "SoundBtn", "ui/icon-sound", {-220, -780}, home.SoundOff);
  home.MusicBtn = toggle(world, canvas, "MusicBtn", "ui/icon-music", {0, -780}, home.MusicOff);
  home.HapticBtn = toggle(world, canvas, "HapticBtn", "ui/icon-vibration", {220, -780}, home.HapticOff);

  // Drawn last: the fade to black before the battle. It lets taps through while clear.
  platform::Node& black = ui::fullNode(world, canvas, "BlackImg");
  auto& blackImage = black.add<platform::UiImage>();
  blackImage.setSprite("ui/overlay");
  blackImage.setColor(platform::Color{0, 0, 0, 0});
  blackImage.setRaycastTarget(false);
  home.BlackImg = black.getRef<platform::UiImage>();
}

}  // namespace scenes
