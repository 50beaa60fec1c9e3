/*
 * Fills the unlock panel with the cards of the level now set in GameLevel. Each time the panel is
 * enabled, Fill clears the old pictures, looks up the level's entry, asks Arrangement for the
 * places and has CreateCard build a picture at each. Without a matching entry the panel stays
 * empty.
 */
#include "home/un_lock_script.h"

#include "match/game_level.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <cmath>

namespace game {

// Up to three pictures have fixed places; more go into a grid with steps of 200, filled row by row
// from the top left. Zero or a negative count gives no places.
std::vector<platform::Vec2> UnLockScript::Arrangement(int k) {
  switch (k) {
    case 0: return {};
    case 1: return {{0, 0}};
    case 2: return {{-150, 0}, {150, 0}};
    case 3: return {{0, 100}, {-150, -100}, {150, -100}};
    default: break;
  }
  if (k < 0) return {};
  // Columns are the square root rounded up, and rows are k / c rounded up. For k = 5 that is 3
  // columns and 2 rows, and the last picture (j = 4) is in row 1, column 1, at (0, -100).
  const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(k))));
  const int r = (k + c - 1) / c;
  std::vector<platform::Vec2> out;
  for (int j = 0; j < k; ++j) {
    const int row = j / c;
    const int column = j - row * c;
    out.push_back({static_cast<float>(column) * 200.0f - static_cast<float>(c - 1) * 200.0f * 0.5f,
                   static_cast<float>(r - 1) * 200.0f * 0.5f - static_cast<float>(row) * 200.0f});
  }
  return out;
}

void UnLockScript::onStart() { instance = ref<UnLockScript>(); }

void UnLockScript::onEnable() { Fill(); }

void UnLockScript::Fill() {
  auto* parent = CardShowParent.get();
  if (!parent) return;
  // Removes the previous pictures, which would otherwise pile up each time the panel is shown.
  for (platform::Node* child : parent->children()) world().destroy(*child);
  auto* level = GameLevel::instance.get();
  if (!level) return;
  const Levels* entry = nullptr;
  for (const auto& l : levelDatas.levels) {
    // The first entry for the level wins; later ones with the same number are ignored.
    if (l.LevelToUnlock == level->SetLevel) {
      entry = &l;
      break;
    }
  }
  if (!entry) return;
  const auto places = Arrangement(static_cast<int>(entry->CardImg.size()));
  for (size_t i = 0; i < places.size(); ++i) {
    const platform::NodeRef card = CreateCard(entry->CardImg[i], places[i]);
    // A picture without an id of its own keeps the template's number text.
    if (i >= entry->CardIds.size() || !card) continue;
    if (platform::Node* number = card->findChild("Number"))
      if (auto* text = number->get<platform::UiText>()) text->setText(std::to_string(entry->CardIds[i]));
  }
}

platform::NodeRef UnLockScript::CreateCard(const std::string& cardSprite, platform::Vec2 anchoredPosition) {
  auto* parent = CardShowParent.get();
  if (!parent || unlockCardTemplate.empty()) return {};
  platform::Node* card = world().instantiate(unlockCardTemplate, parent).get();
  if (!card) return {};
  card->setLocalScale({0.5f, 0.5f, 0.5f});
  // A node with a UiRect is placed by its anchor, any other by its local position.
  if (auto* rect = card->get<platform::UiRect>())
    rect->setAnchoredPosition(anchoredPosition);
  else
    card->setLocalPosition({anchoredPosition.x, anchoredPosition.y, 0});
  if (auto* image = card->get<platform::UiImage>()) image->setSprite(cardSprite);
  return card->ref();
}

}  // namespace game
