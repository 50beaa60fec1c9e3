#include "scenes/upgrade_menu.h"

#include "home/card_details.h"
#include "home/card_up_grade_script.h"
#include "home/upgrade_script.h"
#include "home/shut_button_look.h"
#include "home/upgration_script.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/card_face.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"
#include "scenes/landscape_home.h"
#include "scenes/screen_edges.h"
#include "scenes/ui_parts.h"

#include <fmt/format.h>

namespace scenes {

namespace {

constexpr int kCards = 13;
constexpr int kStars = 5;
const platform::Vec2 kCardCell{180, 250};
const platform::Vec2 kTrainingCell{150, 210};
constexpr float kLandscapePriceSize = 36;  // 12 sp at 3 reference pixels a dp

// A row of star slots, always shown, with the gold stars over them that the entry shows.
std::vector<platform::NodeRef> starRow(platform::World& world, platform::Node& parent, float y, float size) {
  // The 2 below is the middle index of five stars and centres the row: at size 30 the step is 33,
  // so x runs -66, -33, 0, 33, 66. Changing kStars means changing that 2 as well.
  std::vector<platform::NodeRef> stars;
  for (int i = 0; i < kStars; ++i) {
    const platform::Vec2 at{(static_cast<float>(i) - 2) * (size + 3), y};
    ui::image(world, parent, fmt::format("Slot{}", i + 1), "home/star-slot", palette::kText, at, {size, size})
        .setRaycastTarget(false);
    platform::UiImage& star = ui::image(world, parent, fmt::format("Star{}", i + 1), "ui/star", palette::kGold, at, {size, size});
    star.setRaycastTarget(false);
    star.node().setActive(false);
    // Only the gold stars are returned, from left to right, so switching on the first n of them
    // shows a rating of n over the fixed slots.
    stars.push_back(star.node().ref());
  }
  return stars;
}

// Both kinds of entry call this first and rely on the UiButton it adds: the card entry puts a tap
// handler on it, the training entry stores a reference to it.
platform::Node& entryRoot(platform::Node& root, platform::Vec2 size) {
  auto& rect = root.add<platform::UiRect>();
  rect.setSizeDelta(size);
  auto& back = root.add<platform::UiImage>();
  back.setSprite("ui/panel");
  back.setColor(palette::kPanelLight);
  root.add<platform::UiButton>();
  return root;
}

// Starts hidden and ignores taps, so that it cannot take them from the entry's button. Callers
// pass a size 16 larger than the cell, which leaves a rim of 8 on each side: 196 by 266 round a
// card of 180 by 250.
platform::UiImage& highlight(platform::World& world, platform::Node& root, platform::Vec2 size) {
  platform::UiImage& img = ui::image(world, root, "Selected", "home/selected", palette::kGold, {0, 0}, size);
  img.setRaycastTarget(false);
  img.node().setActive(false);
  return img;
}

// One entry of the card-level list; the list sets the picture and the card id.
platform::Template cardEntryTemplate() {
  return {"CardUpgradeEntry", [](platform::Node& root) {
            platform::World& world = root.world();
            entryRoot(root, kCardCell);
            auto& entry = root.add<game::CardUpGradeScript>();
            entry.SelectedImg = highlight(world, root, kCardCell + platform::Vec2{16, 16}).node().ref();
            platform::UiImage& face = ui::image(world, root, "Face", cardFaceSprite(0), palette::kText, {0, 30}, {136, 178});
            face.setRaycastTarget(false);
            entry.CardSprite = face.node().getRef<platform::UiImage>();
            entry.FaceNumber = addCardFaceNumber(world, face.node(), 200).node().getRef<platform::UiText>();
            entry.UpgradeStar = starRow(world, root, -80, 30);
            ui::image(world, root, "Coin", "ui/coin", palette::kGold, {-52, -108}, {30, 30}).setRaycastTarget(false);
            // Holds a number from the start: the entry's first refresh reads it.
            platform::UiText& price = ui::text(world, root, "Price", "0", 32, {14, -108}, {110, 40});
            price.setColor(palette::kGold);
            entry.Coins = price.node().getRef<platform::UiText>();
            placeInLandscape(root, {{"Price", {0.5f, 0.5f}, {14, -108}, platform::Vec2{130, 44}, kLandscapePriceSize}});
            const auto self = root.getRef<game::CardUpGradeScript>();
            root.get<platform::UiButton>()->addTapHandler([self] {
              if (auto* e = self.get()) e->OnCardClick();
            });
          }};
}

// One entry of the training counters.
platform::Template trainingEntryTemplate() {
  return {"TrainingEntry", [](platform::Node& root) {
            platform::World& world = root.world();
            entryRoot(root, kTrainingCell);
            auto& entry = root.add<game::CardDetails>();
            entry.CardBtn = root.getRef<platform::UiButton>();
            entry.CardSelectedImage = highlight(world, root, kTrainingCell + platform::Vec2{16, 16}).node().getRef<platform::UiImage>();
            platform::UiImage& picture = ui::image(world, root, "Picture", "box/plain", palette::kPlayerLight, {0, 30}, {110, 110});
            picture.setRaycastTarget(false);
            entry.CardImage = picture.node().getRef<platform::UiImage>();
            entry.AllStars = starRow(world, root, -42, 22);
            platform::UiText& price = ui::text(world, root, "Price", "", 28, {0, -78}, {130, 36});
            price.setColor(palette::kGold);
            entry.UpdgradeValueText = price.node().getRef<platform::UiText>();
            placeInLandscape(root, {{"Price", {0.5f, 0.5f}, {0, -80}, platform::Vec2{146, 44}, kLandscapePriceSize}});
          }};
}

platform::Node& grid(platform::World& world, platform::Node& parent, const char* name, platform::Vec2 at, platform::Vec2 size,
                     platform::Vec2 cell) {
  platform::Node& n = ui::rectNode(world, parent, name, at, size);
  auto& layout = n.add<platform::GridLayout>();
  layout.cellSize = cell;
  layout.spacing = {14, 16};
  // As many columns as the rect holds: five cards and six boxes a row on the portrait menu,
  // fewer in the landscape one's narrower column.
  layout.constraint = platform::GridLayout::Constraint::Flexible;
  layout.childAlignment = platform::Alignment::UpperCenter;
  return n;
}

}  // namespace

UpgradeMenu addUpgradeMenu(platform::World& world, platform::Node& canvas) {
  UpgradeMenu out;
  // A dimmed backdrop that takes every tap, so the home screen behind is not pressed.
  platform::Node& menu = ui::fullNode(world, canvas, "UpgradeMenu");
  auto& dim = menu.add<platform::UiImage>();
  dim.setSprite("ui/overlay");
  dim.setColor(palette::kOutline.withAlpha(0.75f));
  ui::image(world, menu, "Frame", "ui/panel", palette::kPanel, {0, -20}, {1040, 1700});
  ui::text(world, menu, "Title", "UPGRADE CARDS", 72, {0, 768}, {900, 90});
  // What a level is, before anyone pays for one: the rule that levels change nothing in
  // battle is the game's, so the menu says it.
  ui::text(world, menu, "LevelNote", "Each level is a gold star on the card in battle.\nThe card plays the same at every level.",
           36, {0, 670}, {1000, 92});

  // The card-level list: entries appear when the menu first starts.
  platform::Node& cards = grid(world, menu, "Cards", {0, 220}, {1000, 790}, kCardCell);
  auto& list = menu.add<game::UpgrationScript>();
  list.sprites.push_back(cardFaceSprite(0));  // entry 0 is not listed
  for (int id = 1; id <= kCards; ++id) list.sprites.push_back(cardFaceSprite(id));
  list.SetTarget = cards.ref();
  list.entryTemplate = cardEntryTemplate();
  list.refusedClip = soundClip("refused");
  platform::UiButton& upgrade = ui::button(world, menu, "UpgradeCardBtn", "UPGRADE", palette::kHealthGood, {0, -250}, {460, 144});
  platform::UiText& caption = *upgrade.node().findChild("Label")->get<platform::UiText>();
  caption.node().get<platform::UiRect>()->setAnchors({0.18f, 0}, {1, 1});
  platform::UiImage& arrow =
      ui::image(world, upgrade.node(), "Arrow", "home/upgrade-arrow", palette::kText, {-165, 4}, {70, 70});
  arrow.setRaycastTarget(false);
  list.UpgradeCardBtn = upgrade.node().getRef<platform::UiButton>();
  // Shut, the button turns grey and its caption fades; the tint alone would only dim the green.
  upgrade.setDisabledColor(platform::kWhite);
  auto& look = upgrade.node().add<game::ShutButtonLook>();
  look.button = list.UpgradeCardBtn;
  look.picture = upgrade.node().getRef<platform::UiImage>();
  look.openColor = palette::kHealthGood;
  look.shutColor = palette::kMetal.withAlpha(0.5f);
  look.captions.push_back(caption.node().getRef<platform::UiText>());
  look.marks.push_back(arrow.node().getRef<platform::UiImage>());
  platform::UiText& answer = ui::text(world, menu, "UpgradeAnswer", "Tap a card to choose it, then UPGRADE.", 36,
                                      {0, -350}, {1000, 50});
  answer.setColor(palette::kGold);
  list.Answer = answer.node().getRef<platform::UiText>();

  // The training counters of the six weapon boxes: free, and nothing in battle reads them.
  ui::text(world, menu, "TrainingTitle", "TRAINING", 48, {0, -410}, {700, 60});
  ui::text(world, menu, "TrainingNote", "Free counters: no coins, no change in battle.", 32, {0, -462}, {1000, 44});
  platform::Node& training = grid(world, menu, "Training", {0, -600}, {1000, 210}, kTrainingCell);
  auto& counters = menu.add<game::UpgradeScript>();
  counters.AllCardsParent = training.ref();
  counters.entryTemplate = trainingEntryTemplate();
  for (const char* box : {"box/mortar", "box/missile", "box/laser", "box/twinlaser", "box/gear", "box/flame"})
    counters.CardSprties.emplace_back(box);
  platform::UiButton& train = ui::button(world, menu, "TrainBtn", "TRAIN", palette::kPlayer, {-200, -790}, {320, 144});
  const auto countersRef = menu.getRef<game::UpgradeScript>();
  train.addTapHandler([countersRef] {
    if (auto* c = countersRef.get()) c->OnUpgradeBtnClick();
  });

  out.backHome = ui::button(world, menu, "BackHome", "BACK", palette::kMetalDark, {200, -790}, {320, 144})
                     .node()
                     .getRef<platform::UiButton>();
  arrangeUpgradeMenuInLandscape(menu);
  menu.setActive(false);
  out.menu = menu.ref();
  return out;
}

}  // namespace scenes
