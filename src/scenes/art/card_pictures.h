// Which picture a card face shows faintly behind its number: the thing the card plays.
#pragma once

#include <span>
#include <string_view>

namespace scenes::art {

struct CardPicture {
  int cardId;
  std::string_view picture;  // a name in the image library
};

// One row per card id that has a face.
std::span<const CardPicture> cardPictures();

}  // namespace scenes::art
