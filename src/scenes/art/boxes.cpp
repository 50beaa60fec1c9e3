#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;

// Floor boxes are 240 x 160 (a floor is 1.5 x 1 units). The body fills the full height so floors stack
// flush; the weapon sticks out on the right, the side that faces the opponent (the enemy's
// tower is a mirror image).
constexpr int kBoxW = 240, kBoxH = 160;
const Shape kBoxBody = roundRect({98, 80}, {92, 76}, 16);

Image boxBase() {
  Image img{Raster(kBoxW, kBoxH), Raster(kBoxW, kBoxH), 0};
  Raster& t = img.tinted;
  t.fill(kBoxBody, kLightTone);
  t.fill(intersect(kBoxBody, roundRect({98, 140}, {100, 20}, 0)), kShadeTone);  // lower band
  t.fill(intersect(kBoxBody, roundRect({98, 14}, {100, 8}, 0)), kWhiteTone);    // lit top edge
  Raster& o = *img.overlay;
  outline(o, kBoxBody);
  // Corner bolts and a recessed plate for the emblem.
  for (Vec2 c : {Vec2{22, 20}, Vec2{174, 20}, Vec2{22, 140}, Vec2{174, 140}}) {
    o.fill(circle(c, 7), kArtOutline);
    o.fill(circle(c, 4), kArtMetal);
  }
  const Shape plate = roundRect({98, 80}, {52, 46}, 12);
  o.fill(plate, Color{kArtOutline.r, kArtOutline.g, kArtOutline.b, 0.85f});
  o.fill(border(plate, 3), Color{1, 1, 1, 0.25f});
  return img;
}

void emblemBalls(Raster& o) {
  for (Vec2 c : {Vec2{76, 94}, Vec2{120, 94}, Vec2{98, 60}}) {
    o.fill(circle(c, 15), kWhiteTone);
    o.fill(circle(c + Vec2(-4, -4), 5), kShadeTone);
  }
}

void emblemGear(Raster& o, Vec2 c, float r, Color body) {
  const Shape g = subtract(gear(c, r, r * 0.78f, 9), circle(c, r * 0.3f));
  o.fill(g, kArtOutline);
  o.fill(g.grown(-4), body);
}

void emblemFlame(Raster& o, Vec2 c, float s) {
  auto flame = [&](float scale) {
    return unite(circle(c + Vec2(0, 10) * s, 22 * s * scale),
                 polygon({c + Vec2(-20, 8) * s * scale, c + Vec2(2, -40) * s * scale, c + Vec2(20, 8) * s * scale}));
  };
  o.fill(flame(1.0f), kFireDeep);
  o.fill(flame(0.72f), kFire);
  o.fill(flame(0.42f), kFireHot);
}

void emblemBolt(Raster& o) {
  const Shape bolt = polygon({{108, 40}, {78, 88}, {98, 88}, {88, 122}, {122, 70}, {101, 70}});
  o.fill(bolt, kGlass);
}

Image boxMortar() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  // A short, fat tube tilted up towards the opponent, on a round mount.
  metal(o, roundRect({196, 44}, {34, 22}, 8, -35));
  o.fill(roundRect({214, 30}, {12, 26}, 6, -35), kArtOutline);
  metal(o, circle({178, 70}, 24), kArtMetalDark);
  emblemBalls(o);
  return img;
}

Image boxMissile() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  for (float y : {34.0f, 80.0f, 126.0f}) {
    const Shape nose = polygon({{186, y - 14}, {214, y - 14}, {236, y}, {214, y + 14}, {186, y + 14}});
    o.fill(nose, kArtOutline);
    o.fill(nose.grown(-4), kWhiteTone);
    o.fill(polygon({{214, y - 10}, {232, y}, {214, y + 10}}), Color::rgb(232, 60, 52));
  }
  // Emblem: a missile pointing at the opponent.
  const Shape body = roundRect({96, 80}, {34, 12}, 12);
  o.fill(body, kWhiteTone);
  o.fill(polygon({{126, 68}, {146, 80}, {126, 92}}), Color::rgb(232, 60, 52));
  o.fill(polygon({{62, 68}, {52, 56}, {74, 68}}), kShadeTone);
  o.fill(polygon({{62, 92}, {52, 104}, {74, 92}}), kShadeTone);
  return img;
}

void emitter(Raster& o, float y, float half) {
  metal(o, roundRect({206, y}, {34, half}, half * 0.5f));
  o.fill(circle({234, y}, half + 3), kArtOutline);
  o.fill(circle({234, y}, half - 1), kGlass);
}

Image boxLaser() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({190, 80}, {16, 36}, 6), kArtMetalDark);
  emitter(o, 80, 13);
  // Emblem: a lens with a beam.
  o.fill(circle({82, 80}, 24), kGlass);
  o.fill(circle({82, 80}, 12), kWhiteTone);
  o.fill(roundRect({120, 80}, {26, 5}, 5), Color::rgb(255, 60, 200));
  return img;
}

Image boxTwinLaser() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({190, 80}, {16, 58}, 6), kArtMetalDark);
  emitter(o, 42, 11);
  emitter(o, 118, 11);
  emblemBolt(o);  // it shocks every opposing floor
  return img;
}

Image boxGear() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  emblemGear(o, {206, 80}, 38, kArtMetal);  // half a gear out of the right side
  emblemGear(o, {98, 80}, 36, kWhiteTone);
  return img;
}

Image boxFlame() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  // Nozzle: a cone widening towards the opponent, fed by a pipe.
  metal(o, roundRect({188, 80}, {12, 20}, 4), kArtMetalDark);
  const Shape cone = polygon({{196, 66}, {236, 50}, {236, 110}, {196, 94}});
  o.fill(cone, kArtOutline);
  o.fill(cone.grown(-5), kArtMetal);
  emblemFlame(o, {98, 84}, 1.25f);
  return img;
}

Image boxCannon() {
  Image img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({204, 80}, {34, 24}, 10));
  metal(o, roundRect({230, 80}, {9, 30}, 5), kArtMetalDark);
  // Emblem: a fireball (what the cannon launches).
  o.fill(circle({98, 80}, 30), kFireDeep);
  o.fill(circle({98, 80}, 21), kFire);
  o.fill(circle({92, 74}, 10), kFireHot);
  return img;
}

// The boxes' moving parts and what they fire.

Image partBarrel() {
  // 160 x 48: a tube pointing right; the pivot is the content's business.
  Image img{Raster(160, 48), Raster(160, 48), 0};
  const Shape tube = roundRect({80, 24}, {76, 18}, 8);
  img.tinted.fill(tube, kLightTone);
  outline(*img.overlay, tube, 5);
  img.overlay->fill(roundRect({146, 24}, {8, 20}, 4), kArtOutline);
  img.overlay->fill(roundRect({80, 14}, {66, 4}, 3), Color{1, 1, 1, 0.35f});
  return img;
}

Image projectileBall() {
  // A shaded sphere in greys, so the content's colour decides iron, fire or energy.
  Image img{Raster(64, 64), Raster(64, 64), 0};
  img.tinted.fillGradient(circle({32, 32}, 28), kWhiteTone, kShadeTone, 6, 58);
  img.overlay->fill(ring({32, 32}, 27, 5), kArtOutline);
  img.overlay->fill(circle({24, 23}, 7), Color{1, 1, 1, 0.6f});
  img.overlay->fill(intersect(circle({32, 32}, 25), subtract(circle({32, 32}, 25), circle({28, 27}, 24))),
                    Color{0, 0, 0, 0.22f});
  return img;
}

Image projectileMissile() {
  // 128 x 48, pointing right.
  Image img{Raster(128, 48), Raster(128, 48), 0};
  const Shape body = unite(roundRect({60, 24}, {44, 11}, 11), polygon({{96, 13}, {124, 24}, {96, 35}}));
  const Shape fins = unite(polygon({{14, 4}, {40, 16}, {20, 18}}), polygon({{14, 44}, {40, 32}, {20, 30}}));
  img.tinted.fill(fins.grown(2), kArtOutline);
  img.tinted.fill(fins, kShadeTone);
  img.tinted.fill(body, kArtOutline);
  img.tinted.fill(body.grown(-4), kWhiteTone);
  img.overlay->fill(intersect(body.grown(-4), roundRect({112, 24}, {16, 20}, 0)), Color::rgb(232, 60, 52));
  img.overlay->fill(circle({10, 24}, 8), kFire);
  img.overlay->fill(circle({10, 24}, 4), kFireHot);
  return img;
}

Image projectileGear() {
  Image img{Raster(96, 96), Raster(96, 96), 0};
  const Shape g = subtract(gear({48, 48}, 44, 34, 10), circle({48, 48}, 12));
  img.tinted.fill(g, kArtOutline);
  img.tinted.fill(g.grown(-5), kArtMetal);
  img.overlay->fill(ring({48, 48}, 22, 4), Color{0, 0, 0, 0.25f});
  img.overlay->fill(ring({48, 48}, 13, 3), kArtOutline);
  return img;
}

Image projectileFlame() {
  Image img{Raster(96, 96), std::nullopt, 0};
  Raster& r = img.tinted;
  // A flame blob streaming to the left (it flies right).
  auto blob = [](float s) {
    return unite(circle({58, 48}, 30 * s), polygon({{58, 48 - 30 * s}, {6, 48}, {58, 48 + 30 * s}}));
  };
  r.fill(blob(1.0f), kFireDeep.withAlpha(0.9f));
  r.fill(blob(0.7f), kFire);
  r.fill(circle({62, 48}, 13), kFireHot);
  return img;
}

// The floor trim along a box's lower band: a side's shape repeated, round studs on the
// player's floors and teeth on the enemy's, so a floor's side reads without its colour.
Image boxTrim(bool enemy) {
  Image img{Raster(240, 40), std::nullopt, 0};
  Raster& r = img.tinted;
  for (int i = 0; i < 6; ++i) {
    const float x = 20 + 40.0f * static_cast<float>(i);
    if (enemy) {
      const Shape tooth = polygon({{x - 15, 34}, {x, 6}, {x + 15, 34}});
      r.fill(tooth.grown(4), kArtOutline);
      r.fill(tooth, kWhiteTone);
    } else {
      r.fill(circle({x, 20}, 16), kArtOutline);
      r.fill(circle({x, 20}, 11), kWhiteTone);
    }
  }
  return img;
}

}  // namespace

void registerBoxArt(platform::ImageLibrary& library) {
  library.add("box/trim-player", [] { return boxTrim(false); });
  library.add("box/trim-enemy", [] { return boxTrim(true); });
  library.add("box/mortar", boxMortar);
  library.add("box/missile", boxMissile);
  library.add("box/laser", boxLaser);
  library.add("box/twinlaser", boxTwinLaser);
  library.add("box/gear", boxGear);
  library.add("box/flame", boxFlame);
  library.add("box/cannon", boxCannon);
  library.add("box/plain", boxBase);
  library.add("part/barrel", partBarrel);
  library.add("projectile/ball", projectileBall);
  library.add("projectile/missile", projectileMissile);
  library.add("projectile/gear", projectileGear);
  library.add("projectile/flame", projectileFlame);
}

}  // namespace scenes::art
