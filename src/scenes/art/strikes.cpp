#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;

Image strikeDrone(bool heal) {
  Image img{Raster(192, 96), Raster(192, 96), 0};
  const Shape body = roundRect({96, 56}, {56, 20}, 18);
  img.tinted.fill(body, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(body, 5), kArtOutline);
  for (float x : {50.0f, 142.0f}) {
    o.fill(capsule({x, 34}, {x, 22}, 4), kArtOutline);
    o.fill(roundRect({x, 18}, {34, 5}, 5), kArtOutline);
    o.fill(roundRect({x, 18}, {30, 2}, 2), kArtMetal);
  }
  if (heal) {
    o.fill(roundRect({96, 56}, {16, 6}, 2), Color::rgb(80, 240, 120));
    o.fill(roundRect({96, 56}, {6, 16}, 2), Color::rgb(80, 240, 120));
  } else {
    o.fill(circle({140, 58}, 10), kArtOutline);
    o.fill(circle({140, 58}, 6), kFireHot);
    metal(o, roundRect({96, 84}, {14, 8}, 4), kArtMetalDark);  // the bomb clamp
  }
  return img;
}

Image strikeBomber() {
  Image img{Raster(264, 96), Raster(264, 96), 0};
  const Shape fuselage = unite(roundRect({128, 52}, {104, 18}, 18), polygon({{224, 34}, {262, 52}, {224, 70}}));
  const Shape tail = polygon({{26, 50}, {14, 8}, {44, 8}, {70, 42}});
  const Shape wing = polygon({{104, 56}, {160, 56}, {136, 92}, {98, 92}});
  img.tinted.fill(unite(unite(fuselage, tail), wing), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(fuselage, 5), kArtOutline);
  o.fill(border(tail, 5), kArtOutline);
  o.fill(border(wing, 5), kArtOutline);
  o.fill(roundRect({204, 44}, {18, 7}, 6), kGlass);
  o.fill(border(roundRect({204, 44}, {18, 7}, 6), 3), kArtOutline);
  for (float x : {150.0f, 120.0f}) o.fill(circle({x, 86}, 6), kArtMetalDark);
  return img;
}

Image strikeShock() {
  Image img{Raster(160, 160), Raster(160, 160), 0};
  img.overlay->fill(ring({80, 80}, 62, 10), Color::rgb(120, 230, 255));
  const Shape bolt = polygon({{96, 10}, {46, 88}, {78, 88}, {62, 150}, {118, 64}, {86, 64}});
  img.overlay->fill(bolt.grown(4), kArtOutline);
  img.overlay->fill(bolt, Color::rgb(255, 236, 120));
  return img;
}

}  // namespace

void registerStrikeArt(platform::ImageLibrary& library) {
  library.add("strike/drone", [] { return strikeDrone(false); });
  library.add("strike/heal-drone", [] { return strikeDrone(true); });
  library.add("strike/bomber", strikeBomber);
  library.add("strike/shock", strikeShock);
}

}  // namespace scenes::art
