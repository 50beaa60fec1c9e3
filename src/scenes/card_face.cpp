/*
 * Names the picture of a card's face and lays the bold number over it, for screens that show cards
 * outside the board.
 */
#include "scenes/card_face.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/palette.h"

#include <fmt/format.h>

namespace scenes {

// The id goes in unchecked: 7 gives "card/7", and 0 gives "card/0", not the blank face.
std::string cardFaceSprite(int cardId) { return fmt::format("card/{}", cardId); }

platform::UiText& addCardFaceNumber(platform::World& world, platform::Node& face, float fontSize) {
  // The same band of the face as the board's number.
  platform::Node& number = world.createNode("Number", &face);
  auto& rect = number.add<platform::UiRect>();
  // With a zero size delta the band follows the face: on a face 200 wide it is 160 wide.
  rect.setAnchors({0.1f, 0.25f}, {0.9f, 0.75f});
  rect.setSizeDelta({0, 0});
  auto& label = number.add<platform::UiText>();
  label.setFontSize(fontSize);
  label.setBold(true);
  label.setOutline(true);
  label.setColor(palette::kText);
  label.setRaycastTarget(false);
  return label;
}

}  // namespace scenes
