#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

#include <cmath>
#include <vector>

namespace scenes::art {

namespace {

using namespace platform::shapes;

// Ground units face right, the opponent's side (the enemy's are mirrored).

void wheel(Raster& o, Vec2 c, float r) {
  o.fill(circle(c, r), kArtOutline);
  o.fill(circle(c, r - 5), kArtMetalDark);
  o.fill(circle(c, r * 0.35f), kArtMetal);
}

Image unitRobot() {
  Image img{Raster(128, 160), Raster(128, 160), 0};
  const Shape torso = roundRect({58, 88}, {34, 30}, 10);
  const Shape head = roundRect({58, 38}, {24, 18}, 8);
  img.tinted.fill(unite(torso, head), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(torso, 5), kArtOutline);
  o.fill(border(head, 5), kArtOutline);
  o.fill(roundRect({64, 36}, {14, 6}, 5), kArtOutline);
  o.fill(circle({70, 36}, 4), kFireHot);
  metal(o, roundRect({100, 86}, {22, 8}, 4));  // arm gun
  o.fill(roundRect({58, 88}, {16, 12}, 4), Color{0, 0, 0, 0.25f});
  wheel(o, {36, 136}, 18);
  wheel(o, {82, 136}, 18);
  return img;
}

Image unitTesla() {
  Image img{Raster(144, 160), Raster(144, 160), 0};
  const Shape base = roundRect({72, 116}, {60, 16}, 8);
  img.tinted.fill(base, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(base, 5), kArtOutline);
  metal(o, roundRect({72, 78}, {10, 26}, 4), kArtMetalDark);
  for (float y : {88.0f, 72.0f, 56.0f}) {
    o.fill(roundRect({72, y}, {26, 6}, 6), kArtOutline);
    o.fill(roundRect({72, y}, {22, 3}, 3), Color::rgb(210, 140, 60));
  }
  o.fill(circle({72, 30}, 20), kArtOutline);
  o.fill(circle({72, 30}, 15), kGlass);
  o.fill(circle({66, 24}, 5), kWhiteTone);
  wheel(o, {36, 140}, 16);
  wheel(o, {108, 140}, 16);
  return img;
}

Image unitLaserTank() {
  Image img{Raster(256, 160), Raster(256, 160), 0};
  const Shape hull = polygon({{20, 70}, {190, 70}, {214, 104}, {8, 104}});
  const Shape turret = roundRect({100, 56}, {46, 20}, 12);
  img.tinted.fill(unite(hull, turret), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(hull, 5), kArtOutline);
  o.fill(border(turret, 5), kArtOutline);
  metal(o, roundRect({190, 52}, {54, 6}, 4));  // long thin barrel
  o.fill(circle({246, 52}, 7), kArtOutline);
  o.fill(circle({246, 52}, 4), Color::rgb(255, 60, 200));
  const Shape tread = roundRect({112, 128}, {104, 22}, 22);
  o.fill(tread, kArtOutline);
  for (float x : {40.0f, 112.0f, 184.0f}) wheel(o, {x, 128}, 18);
  return img;
}

Image unitDroneHive() {
  Image img{Raster(224, 160), Raster(224, 160), 0};
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * i);
    hex.push_back(Vec2(112, 68) + Vec2(std::cos(a), std::sin(a)) * 56.0f);
  }
  const Shape hive = polygon(hex);
  img.tinted.fill(hive, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(hive, 6), kArtOutline);
  for (Vec2 c : {Vec2{96, 56}, Vec2{128, 56}, Vec2{112, 84}}) {
    o.fill(circle(c, 11), kArtOutline);
    o.fill(circle(c, 6), kFireHot);
  }
  metal(o, roundRect({112, 126}, {92, 10}, 5), kArtMetalDark);
  wheel(o, {44, 140}, 16);
  wheel(o, {180, 140}, 16);
  return img;
}

}  // namespace

void registerUnitArt(platform::ImageLibrary& library) {
  library.add("unit/robot", unitRobot);
  library.add("unit/tesla", unitTesla);
  library.add("unit/lasertank", unitLaserTank);
  library.add("unit/dronehive", unitDroneHive);
}

}  // namespace scenes::art
