// The card board: the panel in the lower part of the battle screen, the set label above
// it, and the CardGenerator with its layout values, colours and card faces.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
class UiImage;
class UiText;
}  // namespace platform

namespace game {
class CardGenerator;
}

namespace scenes {

// `bannerImage` and `bannerCaption` are the turn banner that the board shows.
platform::Ref<game::CardGenerator> addCardPanel(platform::World& world, platform::Node& canvas,
                                                platform::Ref<platform::UiImage> bannerImage,
                                                platform::Ref<platform::UiText> bannerCaption);

}  // namespace scenes
