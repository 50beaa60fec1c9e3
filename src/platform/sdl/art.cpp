#include "platform/sdl/art.h"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform::sdl {

namespace {

using namespace shapes;

const Color kWhiteTone{1, 1, 1, 1};
const Color kLightTone{0.86f, 0.88f, 0.92f, 1};
const Color kShadeTone{0.70f, 0.72f, 0.78f, 1};
const Color kGlass = Color::rgb(170, 240, 255);
const Color kGold = Color::rgb(255, 200, 60);
const Color kFireHot = Color::rgb(255, 236, 120);
const Color kFire = Color::rgb(255, 140, 30);
const Color kFireDeep = Color::rgb(226, 58, 24);
const Color kIron = Color::rgb(52, 56, 70);

constexpr float kLine = 6;  // outline width of world art, in texture pixels (240 px = 1.5 units)

// The ring that an outline paints: the shape minus its interior.
Shape border(const Shape& s, float width) { return subtract(s, s.grown(-width)); }

void outline(Raster& r, const Shape& s, float width = kLine) { r.fill(border(s, width), kArtOutline); }

// A metal part with outline and a light edge on top, in the overlay.
void metal(Raster& r, const Shape& s, Color body = kArtMetal) {
  r.fill(s, kArtOutline);
  r.fill(s.grown(-kLine), body);
  r.fill(intersect(s.grown(-kLine), shapes::roundRect({s.bounds.x + (s.bounds.z - s.bounds.x) / 2, s.bounds.y},
                                                     {(s.bounds.z - s.bounds.x), (s.bounds.w - s.bounds.y) * 0.35f}, 0)),
         Color{1, 1, 1, 0.28f});
}

// --- floor boxes -------------------------------------------------------------------
// 240 x 160 (a floor is 1.5 x 1 units). The body fills the full height so floors stack
// flush; the weapon sticks out on the right, the side that faces the opponent (the enemy's
// tower is a mirror image).
constexpr int kBoxW = 240, kBoxH = 160;
const Shape kBoxBody = roundRect({98, 80}, {92, 76}, 16);

ArtImage boxBase() {
  ArtImage img{Raster(kBoxW, kBoxH), Raster(kBoxW, kBoxH), 0};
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

ArtImage boxMortar() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  // A short, fat tube tilted up towards the opponent, on a round mount.
  metal(o, roundRect({196, 44}, {34, 22}, 8, -35));
  o.fill(roundRect({214, 30}, {12, 26}, 6, -35), kArtOutline);
  metal(o, circle({178, 70}, 24), kArtMetalDark);
  emblemBalls(o);
  return img;
}

ArtImage boxMissile() {
  ArtImage img = boxBase();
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

ArtImage boxLaser() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({190, 80}, {16, 36}, 6), kArtMetalDark);
  emitter(o, 80, 13);
  // Emblem: a lens with a beam.
  o.fill(circle({82, 80}, 24), kGlass);
  o.fill(circle({82, 80}, 12), kWhiteTone);
  o.fill(roundRect({120, 80}, {26, 5}, 5), Color::rgb(255, 60, 200));
  return img;
}

ArtImage boxTwinLaser() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({190, 80}, {16, 58}, 6), kArtMetalDark);
  emitter(o, 42, 11);
  emitter(o, 118, 11);
  emblemBolt(o);  // it shocks every opposing floor
  return img;
}

ArtImage boxGear() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  emblemGear(o, {206, 80}, 38, kArtMetal);  // half a gear out of the right side
  emblemGear(o, {98, 80}, 36, kWhiteTone);
  return img;
}

ArtImage boxFlame() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  // Nozzle: a cone widening towards the opponent, fed by a pipe.
  metal(o, roundRect({188, 80}, {12, 20}, 4), kArtMetalDark);
  const Shape cone = polygon({{196, 66}, {236, 50}, {236, 110}, {196, 94}});
  o.fill(cone, kArtOutline);
  o.fill(cone.grown(-5), kArtMetal);
  emblemFlame(o, {98, 84}, 1.25f);
  return img;
}

ArtImage boxCannon() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  metal(o, roundRect({204, 80}, {34, 24}, 10));
  metal(o, roundRect({230, 80}, {9, 30}, 5), kArtMetalDark);
  // Emblem: a fireball (what the cannon launches).
  o.fill(circle({98, 80}, 30), kFireDeep);
  o.fill(circle({98, 80}, 21), kFire);
  o.fill(circle({92, 74}, 10), kFireHot);
  return img;
}

// --- parts and projectiles ---------------------------------------------------------

ArtImage partBarrel() {
  // 160 x 48: a tube pointing right; the pivot is the content's business.
  ArtImage img{Raster(160, 48), Raster(160, 48), 0};
  const Shape tube = roundRect({80, 24}, {76, 18}, 8);
  img.tinted.fill(tube, kLightTone);
  outline(*img.overlay, tube, 5);
  img.overlay->fill(roundRect({146, 24}, {8, 20}, 4), kArtOutline);
  img.overlay->fill(roundRect({80, 14}, {66, 4}, 3), Color{1, 1, 1, 0.35f});
  return img;
}

ArtImage projectileBall() {
  ArtImage img{Raster(64, 64), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(circle({32, 32}, 29), kArtOutline);
  r.fillGradient(circle({32, 32}, 24), Color::rgb(120, 126, 144), kIron, 8, 56);
  r.fill(circle({24, 23}, 7), Color{1, 1, 1, 0.55f});
  return img;
}

ArtImage projectileMissile() {
  // 128 x 48, pointing right.
  ArtImage img{Raster(128, 48), Raster(128, 48), 0};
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

ArtImage projectileGear() {
  ArtImage img{Raster(96, 96), Raster(96, 96), 0};
  const Shape g = subtract(gear({48, 48}, 44, 34, 10), circle({48, 48}, 12));
  img.tinted.fill(g, kArtOutline);
  img.tinted.fill(g.grown(-5), kArtMetal);
  img.overlay->fill(ring({48, 48}, 22, 4), Color{0, 0, 0, 0.25f});
  img.overlay->fill(ring({48, 48}, 13, 3), kArtOutline);
  return img;
}

ArtImage projectileFlame() {
  ArtImage img{Raster(96, 96), std::nullopt, 0};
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

ArtImage fxExplosion() {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(star({64, 64}, 62, 40, 11, -90), kArtOutline);
  r.fill(star({64, 64}, 56, 35, 11, -90), kFireDeep);
  r.fill(star({64, 64}, 42, 26, 9, -70), kFire);
  r.fill(circle({64, 64}, 20), kFireHot);
  return img;
}

ArtImage fxSpark() {
  ArtImage img{Raster(32, 32), std::nullopt, 0};
  img.tinted.fill(circle({16, 16}, 14), Color{1, 1, 1, 0.35f});
  img.tinted.fill(circle({16, 16}, 8), kWhiteTone);
  return img;
}

ArtImage fxSmoke() {
  ArtImage img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 28), Color{1, 1, 1, 0.5f});
  img.tinted.fill(circle({26, 26}, 14), Color{1, 1, 1, 0.35f});
  return img;
}

// --- interface ---------------------------------------------------------------------

ArtImage uiPanel() {
  ArtImage img{Raster(96, 96), Raster(96, 96), 32};
  const Shape s = roundRect({48, 48}, {46, 46}, 28);
  img.tinted.fill(s, kWhiteTone);
  img.overlay->fill(border(s, 4), Color{0, 0, 0, 0.55f});
  img.overlay->fill(border(s.grown(-4), 3), Color{1, 1, 1, 0.18f});
  return img;
}

ArtImage uiButton() {
  ArtImage img{Raster(96, 96), Raster(96, 96), 34};
  const Shape face = roundRect({48, 44}, {44, 40}, 24);
  const Shape base = roundRect({48, 52}, {44, 40}, 24);
  img.tinted.fill(base, kShadeTone);
  img.tinted.fill(face, kWhiteTone);
  img.overlay->fill(border(unite(face, base), 5), kArtOutline);
  img.overlay->fill(intersect(face.grown(-9), roundRect({48, 18}, {48, 12}, 0)), Color{1, 1, 1, 0.35f});
  img.overlay->fill(intersect(base.grown(-5), subtract(roundRect({48, 86}, {48, 10}, 0), face)), Color{0, 0, 0, 0.22f});
  return img;
}

ArtImage uiCard() {
  ArtImage img{Raster(120, 160), Raster(120, 160), 36};
  const Shape card = roundRect({60, 80}, {56, 76}, 20);
  img.tinted.fill(card, kWhiteTone);
  img.tinted.fill(roundRect({60, 80}, {42, 62}, 14), kLightTone);
  img.overlay->fill(border(card, 6), kArtOutline);
  img.overlay->fill(border(roundRect({60, 80}, {42, 62}, 14), 3), Color{0, 0, 0, 0.25f});
  img.overlay->fill(intersect(card.grown(-6), roundRect({60, 12}, {60, 8}, 0)), Color{1, 1, 1, 0.45f});
  return img;
}

ArtImage uiBanner() {
  ArtImage img{Raster(320, 96), Raster(320, 96), 0};
  const Shape left = polygon({{4, 26}, {60, 26}, {60, 86}, {4, 86}, {24, 56}});
  const Shape right = polygon({{316, 26}, {260, 26}, {260, 86}, {316, 86}, {296, 56}});
  const Shape ribbon = roundRect({160, 48}, {124, 34}, 10);
  img.tinted.fill(unite(left, right), kShadeTone);
  img.tinted.fill(ribbon, kWhiteTone);
  outline(*img.overlay, unite(left, right), 5);
  Raster& o = *img.overlay;
  o.fill(border(ribbon, 5), kArtOutline);
  o.fill(intersect(ribbon.grown(-5), roundRect({160, 20}, {130, 7}, 0)), Color{1, 1, 1, 0.35f});
  return img;
}

ArtImage uiStar() {
  ArtImage img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(star({32, 34}, 31, 14, 5), kArtOutline);
  img.tinted.fill(star({32, 34}, 24, 10.5f, 5), kWhiteTone);
  img.tinted.fill(star({30, 31}, 10, 4.5f, 5), Color{1, 1, 1, 0.8f});
  return img;
}

ArtImage uiArrow() {
  // Points up; the content turns it.
  ArtImage img{Raster(96, 160), std::nullopt, 0};
  const Shape arrow = polygon({{48, 4}, {92, 62}, {64, 62}, {64, 156}, {32, 156}, {32, 62}, {4, 62}});
  img.tinted.fill(arrow, kArtOutline);
  img.tinted.fill(arrow.grown(-7), kWhiteTone);
  return img;
}

ArtImage uiAvatar(bool enemy) {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  const Color team = enemy ? Color::rgb(232, 86, 52) : Color::rgb(52, 136, 232);
  const Color light = enemy ? Color::rgb(255, 170, 120) : Color::rgb(140, 200, 255);
  r.fill(circle({64, 64}, 62), kArtOutline);
  r.fillGradient(circle({64, 64}, 56), light, team, 10, 118);
  // A robot head: antenna, visor and jaw.
  const Shape head = roundRect({64, 70}, {34, 30}, 12);
  r.fill(capsule({64, 22}, {64, 40}, 4), kArtOutline);
  r.fill(circle({64, 20}, 7), kGold);
  r.fill(head.grown(5), kArtOutline);
  r.fill(head, kArtMetal);
  const Shape visor = roundRect({64, 62}, {24, 10}, 8);
  r.fill(visor, kArtOutline);
  if (enemy) {
    r.fill(polygon({{44, 58}, {60, 64}, {44, 68}}), kFireHot);
    r.fill(polygon({{84, 58}, {68, 64}, {84, 68}}), kFireHot);
  } else {
    r.fill(circle({52, 62}, 6), kGlass);
    r.fill(circle({76, 62}, 6), kGlass);
  }
  r.fill(roundRect({64, 88}, {16, 4}, 3), kArtMetalDark);
  return img;
}

ArtImage uiSliderFill() {
  ArtImage img{Raster(64, 32), Raster(64, 32), 14};
  const Shape bar = roundRect({32, 16}, {30, 14}, 14);
  img.tinted.fill(bar, kWhiteTone);
  img.overlay->fill(intersect(bar.grown(-3), roundRect({32, 8}, {32, 4}, 0)), Color{1, 1, 1, 0.4f});
  img.overlay->fill(border(bar, 3), Color{0, 0, 0, 0.45f});
  return img;
}

ArtImage uiRound() {
  ArtImage img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 31), kWhiteTone);
  return img;
}

ArtImage uiCoin() {
  ArtImage img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 30), kArtOutline);
  img.tinted.fill(circle({32, 32}, 25), kGold);
  img.tinted.fill(ring({32, 32}, 17, 3), Color::rgb(210, 150, 30));
  img.tinted.fill(circle({27, 25}, 5), Color{1, 1, 1, 0.6f});
  return img;
}

// --- scenery -----------------------------------------------------------------------

ArtImage ground() {
  // A strip of turf over soil; tinted by the content's ground colour.
  ArtImage img{Raster(256, 128), Raster(256, 128), 0};
  img.tinted.fill(roundRect({128, 64}, {128, 64}, 0), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(roundRect({128, 100}, {128, 34}, 0), Color{0, 0, 0, 0.22f});
  o.fill(roundRect({128, 3}, {128, 4}, 0), kArtOutline);
  for (int i = 0; i < 8; ++i) {
    const float x = 16.0f + i * 32;
    o.fill(circle({x, 96 + (i % 2) * 12.0f}, 5), Color{0, 0, 0, 0.18f});
    o.fill(polygon({{x - 6, 8}, {x - 2, 20}, {x + 2, 8}}), Color{1, 1, 1, 0.22f});
  }
  return img;
}

ArtImage sky() {
  ArtImage img{Raster(64, 256), Raster(64, 256), 0};
  img.tinted.fillGradient(roundRect({32, 128}, {32, 128}, 0), Color{0.78f, 0.86f, 1, 1}, kWhiteTone, 0, 256);
  return img;
}

const std::unordered_map<std::string, std::function<ArtImage()>>& table() {
  static const std::unordered_map<std::string, std::function<ArtImage()>> t = {
      {"box/mortar", boxMortar},
      {"box/missile", boxMissile},
      {"box/laser", boxLaser},
      {"box/twinlaser", boxTwinLaser},
      {"box/gear", boxGear},
      {"box/flame", boxFlame},
      {"box/cannon", boxCannon},
      {"box/plain", boxBase},
      {"part/barrel", partBarrel},
      {"projectile/ball", projectileBall},
      {"projectile/missile", projectileMissile},
      {"projectile/gear", projectileGear},
      {"projectile/flame", projectileFlame},
      {"fx/explosion", fxExplosion},
      {"fx/spark", fxSpark},
      {"fx/smoke", fxSmoke},
      {"ui/card", uiCard},
      {"ui/panel", uiPanel},
      {"ui/button", uiButton},
      {"ui/arrow", uiArrow},
      {"ui/banner", uiBanner},
      {"ui/star", uiStar},
      {"ui/coin", uiCoin},
      {"ui/round", uiRound},
      {"ui/avatar-player", [] { return uiAvatar(false); }},
      {"ui/avatar-enemy", [] { return uiAvatar(true); }},
      {"ui/slider-fill", uiSliderFill},
      {"ground", ground},
      {"sky", sky},
  };
  return t;
}

}  // namespace

std::optional<ArtImage> drawArt(std::string_view name) {
  const auto& t = table();
  const auto it = t.find(std::string(name));
  if (it == t.end()) return std::nullopt;
  return it->second();
}

ArtImage drawFallbackArt() {
  ArtImage img{Raster(64, 64), Raster(64, 64), 22};
  const Shape s = roundRect({32, 32}, {30, 30}, 14);
  img.tinted.fill(s, kWhiteTone);
  img.tinted.fill(intersect(s, roundRect({32, 56}, {32, 8}, 0)), kLightTone);
  img.overlay->fill(border(s, 4), kArtOutline);
  return img;
}

}  // namespace platform::sdl
