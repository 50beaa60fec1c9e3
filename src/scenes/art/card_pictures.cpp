/*
 * Holds the fixed table from card id to picture name; a name the library cannot find leaves that
 * face without its emblem.
 */
#include "scenes/art/card_pictures.h"

#include <array>

namespace scenes::art {

std::span<const CardPicture> cardPictures() {
  // Static, so the returned span stays valid. Keep the 13 equal to the rows: a larger count would
  // add blank rows with id 0.
  static constexpr std::array<CardPicture, 13> kTable{{
      {1, "box/mortar"},
      {2, "box/missile"},
      {3, "box/laser"},
      {4, "box/twinlaser"},
      {5, "box/gear"},
      {6, "box/flame"},
      {7, "unit/robot"},
      {8, "unit/tesla"},
      {9, "unit/lasertank"},
      {10, "strike/drone"},
      {11, "strike/bomber"},
      {12, "strike/shock"},
      {13, "strike/heal-drone"},
  }};
  return kTable;
}

}  // namespace scenes::art
