/*
 * Draws the effect pictures, each on a single tinted layer with no overlay, so a tint reaches all
 * of it. The explosion brings its own dark and fire colours, while the others use only white at
 * varying alpha and leave the hue to the tint. The drawing functions share no state; registration
 * ties each to the name it is looked up by.
 */
#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;

Image fxExplosion() {
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(star({64, 64}, 62, 40, 11, -90), kArtOutline);
  r.fill(star({64, 64}, 56, 35, 11, -90), kFireDeep);
  // Nine points turned to -70, against eleven at -90 behind, keep the tips of the two stars from
  // lining up.
  r.fill(star({64, 64}, 42, 26, 9, -70), kFire);
  r.fill(circle({64, 64}, 20), kFireHot);
  return img;
}

Image fxSpark() {
  Image img{Raster(32, 32), std::nullopt, 0};
  img.tinted.fill(circle({16, 16}, 14), Color{1, 1, 1, 0.35f});
  img.tinted.fill(circle({16, 16}, 8), kWhiteTone);
  return img;
}

Image fxSmoke() {
  Image img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 28), Color{1, 1, 1, 0.5f});
  img.tinted.fill(circle({26, 26}, 14), Color{1, 1, 1, 0.35f});
  return img;
}

Image fxPortal() {
  Image img{Raster(160, 160), std::nullopt, 0};
  Raster& r = img.tinted;
  // The rings shrink and grow more opaque inwards: radius 72 at alpha 0.25 for the first, 20 at
  // 0.85 for the last.
  for (int i = 0; i < 5; ++i) r.fill(ring({80, 80}, 72.0f - i * 13.0f, 7), Color{1, 1, 1, 0.25f + 0.15f * i});
  r.fill(circle({80, 80}, 16), kWhiteTone);
  return img;
}

Image fxElectric() {
  Image img{Raster(48, 48), std::nullopt, 0};
  const Shape bolt = polygon({{30, 2}, {12, 26}, {22, 26}, {16, 46}, {36, 18}, {26, 18}});
  img.tinted.fill(bolt.grown(2), Color{1, 1, 1, 0.4f});
  img.tinted.fill(bolt, kWhiteTone);
  return img;
}

}  // namespace

void registerEffectArt(platform::ImageLibrary& library) {
  library.add("fx/explosion", fxExplosion);
  library.add("fx/spark", fxSpark);
  library.add("fx/smoke", fxSmoke);
  library.add("fx/portal", fxPortal);
  library.add("fx/electric", fxElectric);
}

}  // namespace scenes::art
