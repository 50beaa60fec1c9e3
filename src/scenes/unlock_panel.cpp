#include "scenes/unlock_panel.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

#include <fmt/format.h>

namespace scenes {

game::Carddatas unlockTable() {
  const auto pictures = [](std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(fmt::format("card/{}", id));
    return out;
  };
  return {{
      {1, pictures({1, 2, 3})},
      {2, pictures({4})},
      {3, pictures({7})},
      {4, pictures({5, 12})},
      {5, pictures({8})},
      {7, pictures({6, 11})},
      {8, pictures({9, 10, 13})},
  }};
}

platform::Node& addUnlockPanel(platform::World& world, platform::Node& parent) {
  platform::UiImage& panel =
      ui::image(world, parent, "UnlockCard", "ui/panel", palette::kPanelLight, {0, -330}, {760, 520});
  ui::text(world, panel.node(), "Title", "NEW CARDS", 52, {0, 210}, {600, 70});
  platform::Node& show = ui::rectNode(world, panel.node(), "CardShowParent", {0, -30}, {700, 400});
  auto& script = panel.node().add<game::UnLockScript>();
  script.levelDatas = unlockTable();
  script.CardShowParent = show.ref();
  script.unlockCardTemplate = {"UnlockCardPicture", [](platform::Node& root) {
                                 auto& rect = root.add<platform::UiRect>();
                                 rect.setSizeDelta({260, 340});
                                 auto& img = root.add<platform::UiImage>();
                                 img.setColor(palette::kText);
                                 img.setRaycastTarget(false);
                               }};
  panel.node().setActive(false);
  return panel.node();
}

}  // namespace scenes
