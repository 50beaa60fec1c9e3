#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;

// A star not yet earned: its outline over a dark hollow, the same size as "ui/star", so
// that an earned star covers it exactly.
Image homeStarSlot() {
  Image img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(star({32, 34}, 31, 14, 5), kArtOutline);
  img.tinted.fill(star({32, 34}, 24, 10.5f, 5), Color{0, 0, 0, 0.45f});
  return img;
}

// The frame round a selected upgrade entry: a bright band with a soft glow outside it,
// stretched to the entry by its nine-slice border.
Image homeSelected() {
  Image img{Raster(96, 96), Raster(96, 96), 34};
  const Shape band = roundRect({48, 48}, {40, 40}, 24);
  img.tinted.fill(border(band.grown(6), 6), Color{1, 1, 1, 0.35f});
  img.tinted.fill(border(band, 7), kWhiteTone);
  img.overlay->fill(border(band, 2), Color{1, 1, 1, 0.6f});
  return img;
}

// The upgrade button's sign: a thick arrow pointing up.
Image homeUpgradeArrow() {
  Image img{Raster(64, 64), Raster(64, 64), 0};
  const Shape arrow = polygon({{32, 4}, {60, 32}, {43, 32}, {43, 60}, {21, 60}, {21, 32}, {4, 32}});
  img.tinted.fill(arrow.grown(-4), kWhiteTone);
  img.overlay->fill(border(arrow.grown(-1), 5), kArtOutline);
  return img;
}

}  // namespace

void registerHomeArt(platform::ImageLibrary& library) {
  library.add("home/star-slot", homeStarSlot);
  library.add("home/selected", homeSelected);
  library.add("home/upgrade-arrow", homeUpgradeArrow);
}

}  // namespace scenes::art
