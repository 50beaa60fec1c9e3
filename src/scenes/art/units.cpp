#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

#include <cmath>
#include <vector>

namespace scenes::art {

namespace {

using namespace platform::shapes;

// Ground units face right, towards the opponent (the enemy's turn half about the vertical
// axis). Each unit is drawn in parts that the templates move on their own: the hull, the
// part that aims (Body), the wheels. Tinted layers take the side's colour; metal, glass and
// glow keep theirs. 16 px a unit-local unit (160 px a world unit).
constexpr float kPx = 16;

Image layers(int w, int h) { return Image{Raster(w, h), Raster(w, h), 0}; }

// --- parts -------------------------------------------------------------------------

// Spokes show the spin; the light notch on the rim shows it even when the spokes blur.
Image wheelPart() {
  Image img = layers(64, 64);
  Raster& o = *img.overlay;
  o.fill(circle({32, 32}, 31), kArtOutline);
  o.fill(circle({32, 32}, 25), Color::rgb(52, 56, 70));
  for (float a : {0.0f, 60.0f, 120.0f}) {
    const Vec2 d{std::cos(glm::radians(a)) * 22, std::sin(glm::radians(a)) * 22};
    o.fill(capsule(Vec2(32, 32) - d, Vec2(32, 32) + d, 3.5f), kArtMetal);
  }
  o.fill(circle({32, 32}, 9), kArtOutline);
  o.fill(circle({32, 32}, 6), kArtMetal);
  o.fill(circle({32, 10}, 4), kFireHot);
  return img;
}

// The robot: a squat body on two legs that end in the wheel axles, a domed head with a
// visor. 8 x 8 local units, centred 0.6 below the unit's root.
Image robotHull() {
  Image img = layers(128, 128);
  const Shape torso = roundRect({64, 62}, {34, 26}, 10);
  const Shape head = roundRect({62, 24}, {22, 16}, 12);
  const Shape legs = unite(capsule({46, 82}, {26, 110}, 8), capsule({82, 82}, {102, 110}, 8));
  img.tinted.fill(unite(torso, head), kLightTone);
  img.tinted.fill(intersect(torso, roundRect({64, 80}, {40, 8}, 0)), kShadeTone);
  Raster& o = *img.overlay;
  o.fill(legs.grown(3), kArtOutline);
  o.fill(legs, kArtMetalDark);
  o.fill(border(torso, 5), kArtOutline);
  o.fill(border(head, 5), kArtOutline);
  o.fill(roundRect({72, 24}, {14, 6}, 5), kArtOutline);  // visor, looking ahead
  o.fill(roundRect({74, 24}, {9, 3}, 3), kFireHot);
  o.fill(capsule({52, 8}, {46, -2}, 2.5f), kArtOutline);  // antenna
  o.fill(circle({46, 2}, 4), Color::rgb(255, 80, 60));
  for (float x : {50.0f, 64.0f, 78.0f}) o.fill(roundRect({x, 64}, {4, 10}, 2), Color{0, 0, 0, 0.22f});
  return img;
}

// The robot's blaster: the same above and below its axis, so it reads right at any aim.
// 7 x 2.8 local units, turning about 30 % of its length.
Image robotGun() {
  Image img = layers(112, 46);
  const Shape block = roundRect({30, 23}, {22, 18}, 7);
  img.tinted.fill(block, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(block, 4), kArtOutline);
  metal(o, roundRect({76, 23}, {28, 7}, 4));
  o.fill(roundRect({100, 23}, {8, 11}, 4), kArtOutline);
  o.fill(roundRect({101, 23}, {4, 6}, 2), kFireHot);
  o.fill(circle({30, 23}, 6), kArtOutline);
  o.fill(circle({30, 23}, 3), kArtMetal);
  return img;
}

// The tesla coil's carriage: a wide wheeled base and a pylon that carries the emitter arm.
// 9 x 8.5 local units, centred 0.4 below the root.
Image teslaBase() {
  Image img = layers(144, 136);
  const Shape deck = roundRect({72, 100}, {66, 16}, 8);
  const Shape pylon = polygon({{56, 96}, {88, 96}, {80, 18}, {64, 18}});
  img.tinted.fill(unite(deck, pylon), kLightTone);
  img.tinted.fill(intersect(deck, roundRect({72, 112}, {70, 6}, 0)), kShadeTone);
  Raster& o = *img.overlay;
  o.fill(border(deck, 5), kArtOutline);
  o.fill(border(pylon, 5), kArtOutline);
  for (float y : {78.0f, 58.0f, 38.0f}) {  // insulator rings up the pylon
    o.fill(roundRect({72, y}, {20, 5}, 5), kArtOutline);
    o.fill(roundRect({72, y}, {16, 2.5f}, 2), Color::rgb(210, 140, 60));
  }
  o.fill(circle({72, 18}, 10), kArtOutline);
  o.fill(circle({72, 18}, 6), kArtMetal);
  return img;
}

// The emitter arm: a copper-wound coil round a metal core. 6.5 x 2.6 local units.
Image teslaArm() {
  Image img = layers(104, 42);
  Raster& o = *img.overlay;
  metal(o, roundRect({52, 21}, {48, 8}, 6), kArtMetalDark);
  for (float x : {30.0f, 44.0f, 58.0f, 72.0f, 86.0f}) {
    o.fill(roundRect({x, 21}, {5, 17}, 4), kArtOutline);
    o.fill(roundRect({x, 21}, {2.5f, 14}, 2), Color::rgb(222, 142, 58));
  }
  const Shape hub = circle({21, 21}, 16);
  img.tinted.fill(hub, kLightTone);
  o.fill(border(hub, 4), kArtOutline);
  return img;
}

// The emitter head: a glass orb that glows in the tint. 3 x 3 local units.
Image teslaHead() {
  Image img = layers(48, 48);
  img.tinted.fill(circle({24, 24}, 20), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(ring({24, 24}, 21, 4), kArtOutline);
  o.fill(circle({18, 18}, 6), Color{1, 1, 1, 0.8f});
  o.fill(star({24, 24}, 12, 5, 4, 45), Color{1, 1, 1, 0.55f});
  return img;
}

// The laser tank's hull: long and low, sloped at the front, with a tread round its wheels.
// 14 x 6 local units, centred 2 below the root.
Image laserTankHull() {
  Image img = layers(224, 96);
  const Shape hull = polygon({{26, 14}, {180, 14}, {214, 48}, {8, 48}});
  img.tinted.fill(hull, kLightTone);
  img.tinted.fill(intersect(hull, roundRect({112, 42}, {110, 6}, 0)), kShadeTone);
  Raster& o = *img.overlay;
  o.fill(border(hull, 5), kArtOutline);
  o.fill(roundRect({112, 74}, {104, 22}, 22), kArtOutline);  // tread
  o.fill(roundRect({112, 74}, {98, 16}, 16), Color::rgb(60, 64, 78));
  for (float x : {40.0f, 72.0f, 104.0f, 136.0f, 168.0f}) o.fill(roundRect({x, 30}, {9, 4}, 2), Color{0, 0, 0, 0.25f});
  o.fill(roundRect({190, 30}, {8, 5}, 2), kFireHot);  // headlight
  return img;
}

// Its turret and long laser barrel, the same above and below the axis. 9 x 3.2 local units,
// turning about a quarter of its length.
Image laserTurret() {
  Image img = layers(144, 52);
  const Shape dome = roundRect({38, 26}, {30, 22}, 16);
  img.tinted.fill(dome, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(dome, 5), kArtOutline);
  metal(o, roundRect({98, 26}, {40, 6}, 4));
  for (float x : {82.0f, 112.0f}) o.fill(roundRect({x, 26}, {4, 9}, 2), kArtOutline);
  o.fill(circle({136, 26}, 9), kArtOutline);
  o.fill(circle({136, 26}, 6), Color::rgb(255, 60, 200));
  o.fill(circle({40, 26}, 8), kArtOutline);
  o.fill(circle({40, 26}, 5), kGlass);
  return img;
}

// The drone hive: a honeycomb carrier with glowing cells. 11 x 8 local units.
Image droneHiveHull() {
  Image img = layers(176, 128);
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * i);
    hex.push_back(Vec2(88, 56) + Vec2(std::cos(a), std::sin(a)) * 54.0f);
  }
  const Shape hive = polygon(hex);
  img.tinted.fill(hive, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(hive, 6), kArtOutline);
  for (Vec2 c : {Vec2{72, 44}, Vec2{104, 44}, Vec2{88, 72}}) {
    o.fill(circle(c, 11), kArtOutline);
    o.fill(circle(c, 6), kFireHot);
  }
  metal(o, roundRect({88, 112}, {70, 8}, 5), kArtMetalDark);
  return img;
}

// --- bullets -----------------------------------------------------------------------

Image robotShot() {
  Image img{Raster(48, 48), Raster(48, 48), 0};
  img.tinted.fill(circle({24, 24}, 22), Color{1, 1, 1, 0.35f});
  img.tinted.fill(circle({24, 24}, 15), kWhiteTone);
  img.overlay->fill(ring({24, 24}, 16, 3), kArtOutline);
  img.overlay->fill(circle({24, 24}, 7), kFireHot);
  return img;
}

Image teslaBolt() {
  Image img{Raster(64, 64), Raster(64, 64), 0};
  img.tinted.fill(circle({32, 32}, 30), Color{1, 1, 1, 0.3f});
  img.tinted.fill(circle({32, 32}, 19), kWhiteTone);
  img.overlay->fill(star({32, 32}, 30, 10, 6, 0), Color{1, 1, 1, 0.7f});
  img.overlay->fill(circle({32, 32}, 8), kWhiteTone);
  return img;
}

Image laserBolt() {
  Image img{Raster(96, 32), Raster(96, 32), 0};
  img.tinted.fill(capsule({14, 16}, {82, 16}, 14), Color{1, 1, 1, 0.35f});
  img.tinted.fill(capsule({16, 16}, {80, 16}, 8), kWhiteTone);
  img.overlay->fill(capsule({22, 16}, {78, 16}, 3.5f), Color{1, 1, 1, 0.9f});
  return img;
}

// --- whole units, for the card faces --------------------------------------------------

struct Placed {
  Image (*draw)();
  Vec2 centre;  // local units from the root, y up
  Vec2 size;    // local units
};

// The parts stamped in order into one picture of `w` x `h` local units, the root at
// `root` (local units from the picture's top left).
Image assembled(float w, float h, Vec2 root, std::initializer_list<Placed> parts) {
  const int pw = static_cast<int>(w * kPx), ph = static_cast<int>(h * kPx);
  Image img = layers(pw, ph);
  for (const Placed& p : parts) {
    const Raster flat = platform::flattenImage(p.draw());
    const Vec2 c{(root.x + p.centre.x) * kPx, (root.y - p.centre.y) * kPx};
    img.overlay->stamp(flat, {c.x - p.size.x * kPx / 2, c.y - p.size.y * kPx / 2, p.size.x * kPx, p.size.y * kPx});
  }
  return img;
}

Image unitRobot() {
  return assembled(11, 10, {4.5f, 5.0f},
                   {{wheelPart, {-2.4f, -3.4f}, {3.2f, 3.2f}}, {wheelPart, {2.4f, -3.4f}, {3.2f, 3.2f}},
                    {robotHull, {0, -0.6f}, {8, 8}}, {robotGun, {1.4f, 1.2f}, {7, 2.8f}}});
}

Image unitTesla() {
  return assembled(12, 10, {4.5f, 5.0f},
                   {{wheelPart, {-2.8f, -3.5f}, {3, 3}}, {wheelPart, {2.8f, -3.5f}, {3, 3}},
                    {teslaBase, {0, -0.4f}, {9, 8.5f}}, {teslaArm, {1.95f, 2.8f}, {6.5f, 2.6f}},
                    {teslaHead, {4.8f, 2.8f}, {3, 3}}});
}

Image unitLaserTank() {
  return assembled(16, 8, {7.5f, 5.0f},
                   {{laserTankHull, {0, -2.0f}, {14, 6}}, {wheelPart, {-4.4f, -3.6f}, {2.8f, 2.8f}},
                    {wheelPart, {0, -3.6f}, {2.8f, 2.8f}}, {wheelPart, {4.4f, -3.6f}, {2.8f, 2.8f}},
                    {laserTurret, {1.75f, 1.4f}, {9, 3.2f}}});
}

Image unitDroneHive() {
  return assembled(12, 10, {6.0f, 5.0f},
                   {{wheelPart, {-3.2f, -3.4f}, {3.2f, 3.2f}}, {wheelPart, {3.2f, -3.4f}, {3.2f, 3.2f}},
                    {droneHiveHull, {0, 0}, {11, 8}}});
}

}  // namespace

void registerUnitArt(platform::ImageLibrary& library) {
  library.add("unit/wheel", wheelPart);
  library.add("unit/robot-hull", robotHull);
  library.add("unit/robot-gun", robotGun);
  library.add("unit/tesla-base", teslaBase);
  library.add("unit/tesla-arm", teslaArm);
  library.add("unit/tesla-head", teslaHead);
  library.add("unit/lasertank-hull", laserTankHull);
  library.add("unit/laser-turret", laserTurret);
  library.add("unit/dronehive-hull", droneHiveHull);
  library.add("projectile/robot-shot", robotShot);
  library.add("projectile/tesla-bolt", teslaBolt);
  library.add("projectile/laser-bolt", laserBolt);
  // Whole units, as the cards show them.
  library.add("unit/robot", unitRobot);
  library.add("unit/tesla", unitTesla);
  library.add("unit/lasertank", unitLaserTank);
  library.add("unit/dronehive", unitDroneHive);
}

}  // namespace scenes::art
