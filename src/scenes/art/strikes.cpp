#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

#include <string>

namespace scenes::art {

namespace {

using namespace platform::shapes;

// The drones are seen from the side, a body between two rotors. `frame` 0 shows the rotor
// blades spread, 1 edge-on, so that two frames make them whirr. The attack drone faces +x
// (its eye on the right, the bomb clamp under it); the heal drone faces -x and carries its
// lamp at the back, where it turns towards the floor it heals.
void rotors(Raster& o, int frame) {
  for (float x : {50.0f, 142.0f}) {
    o.fill(capsule({x, 36}, {x, 22}, 4), kArtOutline);
    const float half = frame == 0 ? 36.0f : 12.0f;
    o.fill(roundRect({x, 18}, {half + 3, 5}, 5), kArtOutline);
    o.fill(roundRect({x, 18}, {half, 2}, 2), frame == 0 ? kArtMetal : kWhiteTone);
    o.fill(circle({x, 18}, 5), kArtMetalDark);
  }
}

Image attackDrone(int frame) {
  Image img{Raster(192, 96), Raster(192, 96), 0};
  const Shape body = unite(roundRect({96, 56}, {58, 20}, 18), polygon({{140, 40}, {178, 56}, {140, 72}}));
  img.tinted.fill(body, kLightTone);
  img.tinted.fill(roundRect({90, 66}, {44, 6}, 6), kShadeTone);  // the shaded belly
  Raster& o = *img.overlay;
  o.fill(border(body, 5), kArtOutline);
  rotors(o, frame);
  o.fill(circle({146, 54}, 11), kArtOutline);  // the eye
  o.fill(circle({146, 54}, 7), kFireDeep);
  o.fill(circle({148, 52}, 3), kFireHot);
  metal(o, roundRect({96, 82}, {22, 7}, 4), kArtMetalDark);  // the bomb clamp
  return img;
}

Image healDrone(int frame) {
  Image img{Raster(192, 96), Raster(192, 96), 0};
  const Shape body = unite(roundRect({96, 56}, {58, 20}, 18), polygon({{52, 40}, {14, 56}, {52, 72}}));
  img.tinted.fill(body, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(body, 5), kArtOutline);
  rotors(o, frame);
  o.fill(circle({46, 54}, 10), kArtOutline);  // the eye
  o.fill(circle({46, 54}, 6), kGlass);
  // The green cross of a healer, and the lamp at the back.
  const Color green = Color::rgb(80, 240, 120);
  o.fill(roundRect({98, 56}, {20, 8}, 3).grown(3), kArtOutline);
  o.fill(roundRect({98, 56}, {8, 20}, 3).grown(3), kArtOutline);
  o.fill(roundRect({98, 56}, {20, 8}, 3), green);
  o.fill(roundRect({98, 56}, {8, 20}, 3), green);
  o.fill(roundRect({160, 58}, {10, 14}, 5), kArtOutline);
  o.fill(roundRect({162, 58}, {6, 10}, 4), Color::rgb(200, 255, 210));
  return img;
}

// A teardrop bomb hanging nose down, fins on top; its own colours, so a white tint.
Image bomb() {
  Image img{Raster(48, 64), Raster(48, 64), 0};
  Raster& o = *img.overlay;
  const Shape fins = polygon({{10, 4}, {38, 4}, {30, 22}, {18, 22}});
  const Shape shell = unite(circle({24, 40}, 17), polygon({{12, 28}, {24, 61}, {36, 28}}));
  o.fill(fins.grown(3), kArtOutline);
  o.fill(fins, kArtMetal);
  o.fill(shell.grown(3), kArtOutline);
  o.fill(shell, Color::rgb(60, 66, 84));
  o.fill(circle({18, 36}, 5), Color::rgb(120, 128, 150));  // a glint
  o.fill(roundRect({24, 26}, {14, 3}, 2), kFire);           // the warning band
  return img;
}

// The heal light: a soft glow that spreads from the lamp (the left edge) towards the
// floor, brighter in its core. White, so the sprite's colour makes it green.
Image healLight() {
  Image img{Raster(272, 176), std::nullopt, 0};
  Raster& r = img.tinted;
  for (int i = 0; i < 6; ++i) {
    const float k = static_cast<float>(i);
    r.fill(roundRect({150 - k * 10, 88}, {120 - k * 16, 80 - k * 12}, 80 - k * 12), Color{1, 1, 1, 0.12f + 0.05f * k});
  }
  // Rays from the lamp, fanning out.
  for (float y : {40.0f, 88.0f, 136.0f}) r.fill(capsule({20, 88}, {250, y}, 5), Color{1, 1, 1, 0.35f});
  r.fill(circle({36, 88}, 22), kWhiteTone);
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
  // The plain names are the cards' pictures: the first wing frame.
  library.add("strike/drone", [] { return attackDrone(0); });
  library.add("strike/heal-drone", [] { return healDrone(0); });
  for (int frame : {0, 1}) {
    library.add("strike/drone-" + std::to_string(frame), [frame] { return attackDrone(frame); });
    library.add("strike/heal-drone-" + std::to_string(frame), [frame] { return healDrone(frame); });
  }
  library.add("strike/bomb", bomb);
  library.add("strike/heal-light", healLight);
  library.add("strike/bomber", strikeBomber);
  library.add("strike/shock", strikeShock);
}

}  // namespace scenes::art
