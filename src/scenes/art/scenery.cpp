#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;


Image ground() {
  // A wide strip: a lit turf lip over darker soil with pebbles; the content tints it. The
  // strip is stretched to many world units, so its lines are thin in texture pixels.
  Image img{Raster(512, 80), Raster(512, 80), 0};
  img.tinted.fill(roundRect({256, 40}, {256, 40}, 0), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(roundRect({256, 6}, {256, 5}, 0), Color{1, 1, 1, 0.22f});
  o.fill(roundRect({256, 1}, {256, 1.2f}, 0), kArtOutline);
  o.fill(roundRect({256, 12}, {256, 1}, 0), Color{0, 0, 0, 0.18f});
  o.fill(roundRect({256, 54}, {256, 26}, 0), Color{0, 0, 0, 0.16f});
  for (int i = 0; i < 16; ++i) {
    const float x = 14.0f + static_cast<float>(i) * 32.0f;
    o.fill(roundRect({x, 40.0f + static_cast<float>(i % 3) * 11.0f}, {4, 2.5f}, 2), Color{0, 0, 0, 0.18f});
    o.fill(polygon({{x + 6, 10}, {x + 9, 3}, {x + 12, 10}}), Color{1, 1, 1, 0.25f});
  }
  return img;
}

Image sky() {
  // Deeper at the top, pale at the horizon, a few flat clouds.
  Image img{Raster(128, 256), Raster(128, 256), 0};
  img.tinted.fillGradient(roundRect({64, 128}, {64, 128}, 0), Color{0.55f, 0.70f, 0.95f, 1}, kWhiteTone, 0, 256);
  Raster& o = *img.overlay;
  const Color cloud{1, 1, 1, 0.55f};
  for (Vec2 c : {Vec2{30, 70}, Vec2{98, 120}, Vec2{56, 170}}) {
    o.fill(unite(unite(circle(c, 10), circle(c + Vec2(12, -5), 12)), roundRect(c + Vec2(8, 5), {20, 6}, 6)), cloud);
  }
  return img;
}

// A plain white patch for the content to tint: the sky above the sky picture and the soil
// below the ground strip, which only a far-back camera (a wide window, a tall tower) sees.
Image fill() {
  Image img{Raster(8, 8), std::nullopt, 0};
  img.tinted.fill(roundRect({4, 4}, {4, 4}, 0), kWhiteTone);
  return img;
}

}  // namespace

void registerSceneryArt(platform::ImageLibrary& library) {
  library.add("ground", ground);
  library.add("sky", sky);
  library.add("scenery/fill", fill);
}

}  // namespace scenes::art
