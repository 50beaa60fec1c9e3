#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"
#include "scenes/art/card_pictures.h"

#include "platform/draw/image_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace scenes::art {

namespace {

using namespace platform::shapes;

// A card face: white card (the board tints it per side), dark outline, and `picture` (what
// the card does) as a faint emblem behind the big number the card prints.
Image card(const platform::ImageLibrary& library, std::string_view picture, bool special) {
  Image img{Raster(180, 240), Raster(180, 240), 44};
  const Shape face = roundRect({90, 120}, {86, 116}, 26);
  const Shape inner = roundRect({90, 124}, {68, 92}, 16);
  img.tinted.fill(face, kWhiteTone);
  img.tinted.fill(inner, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(face, 7), kArtOutline);
  o.fill(border(inner, 3), Color{0, 0, 0, 0.22f});
  o.fill(intersect(face.grown(-7), roundRect({90, 16}, {90, 9}, 0)), Color{1, 1, 1, 0.5f});
  if (const auto drawn = picture.empty() ? std::nullopt : library.find(picture)) {
    const Raster flat = platform::flattenImage(*drawn);
    const float aspect = static_cast<float>(flat.width()) / static_cast<float>(flat.height());
    const float w = std::min(124.0f, 150.0f * aspect), h = w / aspect;
    o.stamp(flat, {90 - w / 2, 124 - h / 2, w, h}, Color{1, 1, 1, 0.6f});
    // A special card also shows what it sends, small and clear below the number.
    if (special) {
      const float sh = 44, sw = std::min(96.0f, sh * aspect);
      o.fill(roundRect({90, 206}, {sw / 2 + 8, sh / 2 + 4}, 12), Color{1, 1, 1, 0.85f});
      o.stamp(flat, {90 - sw / 2, 206 - (sw / aspect) / 2, sw, sw / aspect}, Color{1, 1, 1, 1});
    }
  }
  return img;
}

// The card's silhouette alone, for the shade over a card that cannot be played now.
Image cardShade() {
  Image img{Raster(180, 240), std::nullopt, 44};
  img.tinted.fill(roundRect({90, 120}, {86, 116}, 26), kWhiteTone);
  return img;
}

}  // namespace

void registerCardArt(platform::ImageLibrary& library) {
  library.add("card/blank", [&library] { return card(library, {}, false); });
  library.add("card/shade", cardShade);
  for (const CardPicture& row : cardPictures()) {
    library.add(fmt::format("card/{}", row.cardId), [&library, picture = row.picture, special = row.cardId >= 7] {
      return card(library, picture, special);
    });
  }
}

}  // namespace scenes::art
