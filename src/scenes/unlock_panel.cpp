/*
 * Builds a hidden pop-up that announces new cards, together with the table behind it.
 * addUnlockPanel lays out the frame, the title and an empty holder, then gives the script that
 * holder, the table and a template for one card picture. The panel is returned switched off and
 * stays unseen until something activates its node.
 */
#include "scenes/unlock_panel.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/card_face.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

namespace scenes {

game::Carddatas unlockTable() {
  // Pictures and ids are pushed in step, so index i of one list belongs to index i of the other.
  // Look entries up by LevelToUnlock, not by position: level 6 has no entry, so level 7 sits
  // sixth.
  const auto cards = [](int level, std::initializer_list<int> ids) {
    game::Levels entry;
    entry.LevelToUnlock = level;
    for (int id : ids) {
      entry.CardImg.push_back(cardFaceSprite(id));
      entry.CardIds.push_back(id);
    }
    return entry;
  };
  return {{
      cards(1, {1, 2, 3}),
      cards(2, {4}),
      cards(3, {7}),
      cards(4, {5, 12}),
      cards(5, {8}),
      cards(7, {6, 11}),
      cards(8, {9, 10, 13}),
  }};
}

platform::Node& addUnlockPanel(platform::World& world, platform::Node& parent, platform::Vec2 position) {
  platform::UiImage& panel =
      ui::image(world, parent, "UnlockCard", "ui/panel", palette::kPanelLight, position, kUnlockPanelSize);
  ui::text(world, panel.node(), "Title", "NEW CARDS", 52, {0, 225}, {600, 70});
  platform::Node& show = ui::rectNode(world, panel.node(), "CardShowParent", {0, -30}, {700, 420});
  auto& script = panel.node().add<game::UnLockScript>();
  script.levelDatas = unlockTable();
  script.CardShowParent = show.ref();
  script.unlockCardTemplate = {"UnlockCardPicture", [](platform::Node& root) {
                                 auto& rect = root.add<platform::UiRect>();
                                 rect.setSizeDelta({260, 340});
                                 auto& img = root.add<platform::UiImage>();
                                 img.setColor(palette::kText);
                                 img.setRaycastTarget(false);
                                 addCardFaceNumber(root.world(), root, 200);
                               }};
  panel.node().setActive(false);
  return panel.node();
}

}  // namespace scenes
