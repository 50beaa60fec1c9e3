#include "scenes/card_template.h"

#include "match/card_play_cue.h"
#include "match/card_script.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"
#include "scenes/tuning/match.h"

#include <fmt/format.h>

namespace scenes {

// A face's position in the list must equal its card id, which is why the blank goes in first: the
// loop then puts "card/1" at index 1 and "card/13" at index 13, 14 entries in all.
std::vector<std::string> cardFaceSprites() {
  std::vector<std::string> faces{"card/blank"};
  for (int id = 1; id <= 13; ++id) faces.push_back(fmt::format("card/{}", id));
  return faces;
}

platform::Template makeCardTemplate() {
  return {"Card", [](platform::Node& root) {
            platform::World& world = root.world();
            auto& rect = root.add<platform::UiRect>();
            rect.setSizeDelta({0, 0});
            auto& face = root.add<platform::UiImage>();
            face.setSprite("card/blank");
            face.setColor(palette::kText);
            // A held card tells what it does (game::CardHoldInfo) instead of being played.
            root.add<platform::UiButton>().setHoldable(true);
            auto& card = root.add<game::CardScript>();
            root.add<platform::BoxCollider>(platform::Vec2{1, 1}, true);

            // The number fills the card's middle; it scales with the card as it grows.
            platform::Node& number = world.createNode("Number", &root);
            auto& numberRect = number.add<platform::UiRect>();
            numberRect.setAnchors({0.1f, 0.25f}, {0.9f, 0.75f});
            numberRect.setSizeDelta({0, 0});
            auto& label = number.add<platform::UiText>();
            label.setFontSize(96);
            label.setBold(true);
            label.setOutline(true);
            label.setColor(palette::kText);

            card.CardBtn = root.getRef<platform::UiButton>();
            card.CardNumber = number.getRef<platform::UiText>();

            // The shade over a card that cannot be played now; it lets taps through to the
            // card, which answers them with a shake.
            platform::Node& dim = world.createNode("Dim", &root);
            auto& dimRect = dim.add<platform::UiRect>();
            dimRect.setAnchors({0, 0}, {1, 1});
            dimRect.setSizeDelta({0, 0});
            auto& dimImage = dim.add<platform::UiImage>();
            dimImage.setSprite("card/shade");
            dimImage.setColor(palette::kOutline);
            dimImage.setRaycastTarget(false);
            dim.setActive(false);
            auto& cue = root.add<game::CardPlayCue>();
            cue.dimmer = dim.getRef<platform::UiImage>();
            cue.shakeParts = {numberRect.node().getRef<platform::UiRect>(), dim.getRef<platform::UiRect>()};
            cue.refusedClip = soundClip("refused");

            // Upgrade stars along the top edge, one per card level, hidden until the card's
            // level shows them; spread evenly between the edges.
            constexpr int stars = tuning::match::kStarsPerCard;
            for (int i = 0; i < stars; ++i) {
              platform::Node& star = world.createNode(fmt::format("Star{}", i + 1), &root);
              auto& starRect = star.add<platform::UiRect>();
              const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(stars) * 0.84f + 0.08f;
              starRect.setAnchors({x, 0.88f}, {x, 0.88f});
              starRect.setSizeDelta({32, 32});
              auto& img = star.add<platform::UiImage>();
              img.setSprite("ui/star");
              img.setColor(palette::kGold);
              img.setRaycastTarget(false);
              star.setActive(false);
              card.StarObj.push_back(star.ref());
            }
          }};
}

}  // namespace scenes
