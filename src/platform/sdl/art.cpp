/*
 * Draws the game's pictures from code, as flat shapes filled back to front into small rasters with
 * y growing downwards. An image has a tinted layer, which takes the colour its user gives it, and
 * often an overlay of the same size for outlines and parts that keep their own colours. drawArt is
 * the way in: it peels off a colour suffix, handles card names itself and looks other names up in
 * a table of drawing functions. Nothing is cached here, so a repeated request draws the picture
 * again.
 */
#include "platform/sdl/art.h"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform::sdl {

namespace {

using namespace shapes;

// The three greys are meant for the tinted layer, where the content's colour turns them into a
// lit, a plain and a shaded tone of that colour. uiSideBanner also tells the banner's parts apart
// by their red value, with a limit of 0.9, so white must stay above it and the shade tone below.
const Color kWhiteTone{1, 1, 1, 1};
const Color kLightTone{0.86f, 0.88f, 0.92f, 1};
const Color kShadeTone{0.70f, 0.72f, 0.78f, 1};
const Color kGlass = Color::rgb(170, 240, 255);
const Color kGold = Color::rgb(255, 200, 60);
const Color kFireHot = Color::rgb(255, 236, 120);
const Color kFire = Color::rgb(255, 140, 30);
const Color kFireDeep = Color::rgb(226, 58, 24);
const Color kIron = Color::rgb(52, 56, 70);

// At 240 px for 1.5 units there are 160 px to a unit, so 6 px come out as 0.0375 units.
constexpr float kLine = 6;  // outline width of world art, in texture pixels (240 px = 1.5 units)

// The ring that an outline paints: the shape minus its interior.
Shape border(const Shape& s, float width) { return subtract(s, s.grown(-width)); }

// The line is painted inside the edge of the shape, so outlining never makes a silhouette larger.
// In an overlay it therefore covers the rim of the same shape filled in the tinted layer.
void outline(Raster& r, const Shape& s, float width = kLine) { r.fill(border(s, width), kArtOutline); }

// A metal part with outline and a light edge on top, in the overlay.
void metal(Raster& r, const Shape& s, Color body = kArtMetal) {
  // The whole shape goes down in the outline colour and the shrunken body covers all but a 6 px
  // rim. A part must therefore be more than 12 px thick, or no body is left to see.
  r.fill(s, kArtOutline);
  r.fill(s.grown(-kLine), body);
  // Bounds hold left, top, right and bottom. The light band is centred on the top edge, so only
  // its lower half meets the part: a part 48 px high gets light down to 16.8 px, and the first 6
  // of those are outline. The band is wider than the part, and the intersection trims it to the
  // body.
  r.fill(intersect(s.grown(-kLine), shapes::roundRect({s.bounds.x + (s.bounds.z - s.bounds.x) / 2, s.bounds.y},
                                                     {(s.bounds.z - s.bounds.x), (s.bounds.w - s.bounds.y) * 0.35f}, 0)),
         Color{1, 1, 1, 0.28f});
}

// --- floor boxes -------------------------------------------------------------------
// 240 x 160 (a floor is 1.5 x 1 units). The body fills the full height so floors stack
// flush; the weapon sticks out on the right, the side that faces the opponent (the enemy's
// tower is a mirror image).
constexpr int kBoxW = 240, kBoxH = 160;
// Centre and half sizes: the body covers x 6 to 190 and y 4 to 156, which leaves 50 px on the
// right for a weapon. Emblems are centred near (98, 80), the middle of this body, not of the
// raster.
const Shape kBoxBody = roundRect({98, 80}, {92, 76}, 16);

// The common start of the floor boxes. A box function takes this image and adds its weapon and
// emblem to the overlay only, so a floor's tint changes the body and leaves the weapon alone. The
// overlay is dereferenced without a check in those functions, so it must stay present here.
ArtImage boxBase() {
  ArtImage img{Raster(kBoxW, kBoxH), Raster(kBoxW, kBoxH), 0};
  Raster& t = img.tinted;
  t.fill(kBoxBody, kLightTone);
  // The band reaches from y 120 to 160, past the body's bottom at 156. Intersecting with the body
  // trims it and keeps the rounded corners, and the lit band on top works the same way.
  t.fill(intersect(kBoxBody, roundRect({98, 140}, {100, 20}, 0)), kShadeTone);  // lower band
  t.fill(intersect(kBoxBody, roundRect({98, 14}, {100, 8}, 0)), kWhiteTone);    // lit top edge
  Raster& o = *img.overlay;
  outline(o, kBoxBody);
  // Corner bolts and a recessed plate for the emblem.
  for (Vec2 c : {Vec2{22, 20}, Vec2{174, 20}, Vec2{22, 140}, Vec2{174, 140}}) {
    o.fill(circle(c, 7), kArtOutline);
    o.fill(circle(c, 4), kArtMetal);
  }
  // The plate covers x 46 to 150 and y 34 to 126. Emblems have to fit in there and be filled
  // later, because this fill is nearly opaque.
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

// The hole is part of the shape, so shrinking it by 4 px leaves a dark line round the hole as well
// as round the teeth. With r = 36 the hole has a radius of 10.8 and the coloured body starts at
// about 14.8.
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

// The points are fixed box coordinates, unlike those of the gear and flame emblems, so this one
// fits only the plate of boxBase.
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
  // The mount comes after the tube and its dark mouth, so it covers the tube's lower end and the
  // two look joined. It starts at x 154, just right of the emblem plate, which ends at 150.
  metal(o, circle({178, 70}, 24), kArtMetalDark);
  emblemBalls(o);
  return img;
}

ArtImage boxMissile() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  // Steps of 46 px with noses 28 px high leave gaps of 18 px. The noses start at x 186, 4 px
  // inside the body's right edge, so no slit shows between missile and floor.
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

// One laser tube at height y, with `half` as half its thickness. The lens is two discs, so its
// dark rim is 4 px wide for any size: half = 13 gives radii 16 and 12. `half` must be above 6, or
// the tube is nothing but outline.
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
  // The mount is taller than the single laser's, 116 px instead of 72, because it has to reach
  // both emitters: it covers y 22 to 138, and their tubes lie at 31 to 53 and 107 to 129. It is
  // drawn first so that the tubes lie on top.
  metal(o, roundRect({190, 80}, {16, 58}, 6), kArtMetalDark);
  emitter(o, 42, 11);
  emitter(o, 118, 11);
  emblemBolt(o);  // it shocks every opposing floor
  return img;
}

ArtImage boxGear() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  // The hub lies 16 px right of the body's edge at x 190. The left part of the gear overlaps the
  // body, which makes it look mounted there.
  emblemGear(o, {206, 80}, 38, kArtMetal);  // half a gear out of the right side
  emblemGear(o, {98, 80}, 36, kWhiteTone);
  return img;
}

ArtImage boxFlame() {
  ArtImage img = boxBase();
  Raster& o = *img.overlay;
  // Nozzle: a cone widening towards the opponent, fed by a pipe.
  metal(o, roundRect({188, 80}, {12, 20}, 4), kArtMetalDark);
  // The narrow end starts at x 196, inside the pipe that ends at 200, and since the cone is filled
  // later it hides the joint.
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
  // The hot core is moved 6 px up and left of the other two discs, which makes the flat circles
  // read as a lit ball.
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
  // A shaded sphere in greys, so the content's colour decides iron, fire or energy.
  ArtImage img{Raster(64, 64), Raster(64, 64), 0};
  // The gradient runs downwards from y 6 to y 58, nearly the full height of the disc (4 to 60),
  // from white to shade.
  img.tinted.fillGradient(circle({32, 32}, 28), kWhiteTone, kShadeTone, 6, 58);
  img.overlay->fill(ring({32, 32}, 27, 5), kArtOutline);
  img.overlay->fill(circle({24, 23}, 7), Color{1, 1, 1, 0.6f});
  // Taking a disc shifted up and left out of the body leaves a crescent of shadow at the lower
  // right. The shift of (-4, -5) is about 6.4 px and the cut disc is 1 px smaller, so the crescent
  // is about 7.4 px wide at its thickest and vanishes on the lit side.
  img.overlay->fill(intersect(circle({32, 32}, 25), subtract(circle({32, 32}, 25), circle({28, 27}, 24))),
                    Color{0, 0, 0, 0.22f});
  return img;
}

ArtImage projectileMissile() {
  // 128 x 48, pointing right.
  ArtImage img{Raster(128, 48), Raster(128, 48), 0};
  const Shape body = unite(roundRect({60, 24}, {44, 11}, 11), polygon({{96, 13}, {124, 24}, {96, 35}}));
  const Shape fins = unite(polygon({{14, 4}, {40, 16}, {20, 18}}), polygon({{14, 44}, {40, 32}, {20, 30}}));
  // The outlines are in the tinted layer here, so the content's colour acts on them too. The fins
  // go first because the body has to cover their roots.
  img.tinted.fill(fins.grown(2), kArtOutline);
  img.tinted.fill(fins, kShadeTone);
  img.tinted.fill(body, kArtOutline);
  img.tinted.fill(body.grown(-4), kWhiteTone);
  // The rectangle starts at x 96, so only the pointed front is red. It is in the overlay and keeps
  // that red under any tint, as does the exhaust at the tail.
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
    // The tail's tip stays at (6, 48) for every scale while the round head shrinks from radius 30
    // to 21. The inner flame thus runs out to the same point instead of floating inside the outer
    // one.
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
  // The outline star and the red one share 11 points and the same angle, so the dark rim follows
  // the spikes. The orange star has 9 points and starts 20 degrees further round, which keeps its
  // spikes from lining up and makes the burst look ragged.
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

ArtImage softDot() {
  // A round glow: opaque core fading to nothing, tinted by each particle's colour.
  ArtImage img{Raster(32, 32), std::nullopt, 0};
  // Eight discs shrink from radius 15 to 3.8 while their alpha grows from 0.18 to 0.60. Only the
  // middle lies under all of them, where the layers add up to about 0.98; the rim has just the
  // first one. Changing the number of discs changes both the core's strength and the falloff.
  for (int i = 0; i < 8; ++i) {
    const float r = 15.0f - static_cast<float>(i) * 1.6f;
    img.tinted.fill(circle({16, 16}, r), Color{1, 1, 1, 0.18f + 0.06f * static_cast<float>(i)});
  }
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
  // This line starts from the shape shrunk by 4 px, exactly where the dark border ends, so the
  // light line lies next to it and not on top of it.
  img.overlay->fill(border(s.grown(-4), 3), Color{1, 1, 1, 0.18f});
  return img;
}

ArtImage uiButton() {
  ArtImage img{Raster(96, 96), Raster(96, 96), 34};
  const Shape face = roundRect({48, 44}, {44, 40}, 24);
  const Shape base = roundRect({48, 52}, {44, 40}, 24);
  // The base is the face moved down by 8 px. Filled first, it shows only as a lip below the face,
  // from y 84 to 92, and gives the button its thickness.
  img.tinted.fill(base, kShadeTone);
  img.tinted.fill(face, kWhiteTone);
  img.overlay->fill(border(unite(face, base), 5), kArtOutline);
  img.overlay->fill(intersect(face.grown(-9), roundRect({48, 18}, {48, 12}, 0)), Color{1, 1, 1, 0.35f});
  // Cutting the face out keeps the shadow on the lip. What is left is a thin strip from y 84 to
  // 87, where the outline begins.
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
  // The tails reach in to x 60 and 260 while the ribbon starts at 36 and ends at 284, so the
  // ribbon covers their inner ends. uiSideBanner relies on tails in shade and ribbon in white;
  // other tones here can swap its colours.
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
  // Points right (+x); the content turns it. 256 x 64.
  ArtImage img{Raster(256, 64), Raster(256, 64), 0};
  const Shape arrow = polygon({{252, 32}, {184, 4}, {184, 20}, {10, 20}, {10, 44}, {184, 44}, {184, 60}});
  // The tinted fill stops where the 5 px outline begins. The outline lies in the overlay, so the
  // arrow's dark edge stays the same whatever colour the content gives it.
  img.tinted.fill(arrow.grown(-5), kWhiteTone);
  img.overlay->fill(border(arrow, 5), kArtOutline);
  img.overlay->fill(intersect(arrow.grown(-5), roundRect({128, 24}, {128, 4}, 0)), Color{1, 1, 1, 0.45f});
  img.overlay->fill(circle({22, 32}, 14), kArtOutline);
  img.overlay->fill(circle({22, 32}, 8), kArtMetal);
  return img;
}

ArtImage uiAvatar(bool enemy) {
  // The disc takes the content's colour; the robot face keeps its own.
  ArtImage img{Raster(128, 128), Raster(128, 128), 0};
  img.tinted.fillGradient(circle({64, 64}, 58), kWhiteTone, kShadeTone, 10, 118);
  Raster& r = *img.overlay;
  r.fill(ring({64, 64}, 58, 8), kArtOutline);
  const Shape head = roundRect({64, 70}, {34, 30}, 12);
  // The antenna runs down to y 40, below the top of the head's outline at 35. The head is filled
  // later and hides that end.
  r.fill(capsule({64, 22}, {64, 40}, 4), kArtOutline);
  r.fill(circle({64, 20}, 7), kGold);
  r.fill(head.grown(5), kArtOutline);
  r.fill(head, kArtMetal);
  r.fill(roundRect({64, 62}, {24, 10}, 8), kArtOutline);
  // Only the eyes differ between the sides: slanted triangles for the enemy, round lenses for the
  // player. Both pairs mirror about x 64 and lie inside the dark visor, which has to be filled
  // before them.
  if (enemy) {
    r.fill(polygon({{44, 57}, {60, 64}, {44, 68}}), kFireHot);
    r.fill(polygon({{84, 57}, {68, 64}, {84, 68}}), kFireHot);
  } else {
    r.fill(circle({52, 62}, 6), kGlass);
    r.fill(circle({76, 62}, 6), kGlass);
  }
  r.fill(roundRect({64, 88}, {16, 4}, 3), kArtMetalDark);
  return img;
}

ArtImage uiSliderFill() {
  ArtImage img{Raster(64, 32), Raster(64, 32), 14};
  // The corner radius equals half the height, so the ends are full half circles.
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
  // A wide strip: a lit turf lip over darker soil with pebbles; the content tints it. The
  // strip is stretched to many world units, so its lines are thin in texture pixels.
  ArtImage img{Raster(512, 80), Raster(512, 80), 0};
  img.tinted.fill(roundRect({256, 40}, {256, 40}, 0), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(roundRect({256, 6}, {256, 5}, 0), Color{1, 1, 1, 0.22f});
  o.fill(roundRect({256, 1}, {256, 1.2f}, 0), kArtOutline);
  o.fill(roundRect({256, 12}, {256, 1}, 0), Color{0, 0, 0, 0.18f});
  o.fill(roundRect({256, 54}, {256, 26}, 0), Color{0, 0, 0, 0.16f});
  // Pebbles and grass tufts come every 32 px. i % 3 places the pebbles on rows at y 40, 51 and 62
  // in turn, so they don't form a line. The last tuft ends at x 506, inside the 512 px strip.
  for (int i = 0; i < 16; ++i) {
    const float x = 14.0f + static_cast<float>(i) * 32.0f;
    o.fill(roundRect({x, 40.0f + static_cast<float>(i % 3) * 11.0f}, {4, 2.5f}, 2), Color{0, 0, 0, 0.18f});
    o.fill(polygon({{x + 6, 10}, {x + 9, 3}, {x + 12, 10}}), Color{1, 1, 1, 0.25f});
  }
  return img;
}

ArtImage sky() {
  // Deeper at the top, pale at the horizon, a few flat clouds.
  ArtImage img{Raster(128, 256), Raster(128, 256), 0};
  img.tinted.fillGradient(roundRect({64, 128}, {64, 128}, 0), Color{0.55f, 0.70f, 0.95f, 1}, kWhiteTone, 0, 256);
  Raster& o = *img.overlay;
  const Color cloud{1, 1, 1, 0.55f};
  for (Vec2 c : {Vec2{30, 70}, Vec2{98, 120}, Vec2{56, 170}}) {
    // The three parts are joined before filling. Filled one by one, this half-transparent white
    // would be denser where they overlap, and the seams would show.
    o.fill(unite(unite(circle(c, 10), circle(c + Vec2(12, -5), 12)), roundRect(c + Vec2(8, 5), {20, 6}, 6)), cloud);
  }
  return img;
}

// --- units, craft and heroes (all face right, the opponent's side) -----------------

void wheel(Raster& o, Vec2 c, float r) {
  o.fill(circle(c, r), kArtOutline);
  o.fill(circle(c, r - 5), kArtMetalDark);
  o.fill(circle(c, r * 0.35f), kArtMetal);
}

ArtImage unitRobot() {
  ArtImage img{Raster(128, 160), Raster(128, 160), 0};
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

ArtImage unitTesla() {
  ArtImage img{Raster(144, 160), Raster(144, 160), 0};
  const Shape base = roundRect({72, 116}, {60, 16}, 8);
  img.tinted.fill(base, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(base, 5), kArtOutline);
  metal(o, roundRect({72, 78}, {10, 26}, 4), kArtMetalDark);
  // Three copper windings round the column, 16 px apart. The top one begins at y 50, just where
  // the ball's dark disc ends, so ball and coil touch.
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

ArtImage unitLaserTank() {
  ArtImage img{Raster(256, 160), Raster(256, 160), 0};
  const Shape hull = polygon({{20, 70}, {190, 70}, {214, 104}, {8, 104}});
  const Shape turret = roundRect({100, 56}, {46, 20}, 12);
  img.tinted.fill(unite(hull, turret), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(hull, 5), kArtOutline);
  o.fill(border(turret, 5), kArtOutline);
  metal(o, roundRect({190, 52}, {54, 6}, 4));  // long thin barrel
  o.fill(circle({246, 52}, 7), kArtOutline);
  o.fill(circle({246, 52}, 4), Color::rgb(255, 60, 200));
  // With a radius equal to its half height the tread is a pill. It is filled before the wheels,
  // which have a radius of 18 against its 22 and so leave 4 px of tread above and below.
  const Shape tread = roundRect({112, 128}, {104, 22}, 22);
  o.fill(tread, kArtOutline);
  for (float x : {40.0f, 112.0f, 184.0f}) wheel(o, {x, 128}, 18);
  return img;
}

ArtImage unitDroneHive() {
  ArtImage img{Raster(224, 160), Raster(224, 160), 0};
  std::vector<Vec2> hex;
  // Corners at 0, 60, 120 degrees and so on point left and right, which leaves the top and bottom
  // sides flat. The bottom side lies at 68 + 56 * sin 60, about y 116.5, and so rests on the
  // chassis that begins at y 116.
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

ArtImage strikeDrone(bool heal) {
  ArtImage img{Raster(192, 96), Raster(192, 96), 0};
  const Shape body = roundRect({96, 56}, {56, 20}, 18);
  img.tinted.fill(body, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(body, 5), kArtOutline);
  for (float x : {50.0f, 142.0f}) {
    o.fill(capsule({x, 34}, {x, 22}, 4), kArtOutline);
    o.fill(roundRect({x, 18}, {34, 5}, 5), kArtOutline);
    o.fill(roundRect({x, 18}, {30, 2}, 2), kArtMetal);
  }
  // The two kinds share body and rotors. The healing one has a green cross made of two bars; the
  // other has a light at the front and a clamp that starts at y 76, right under the body.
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

ArtImage strikeBomber() {
  ArtImage img{Raster(264, 96), Raster(264, 96), 0};
  const Shape fuselage = unite(roundRect({128, 52}, {104, 18}, 18), polygon({{224, 34}, {262, 52}, {224, 70}}));
  const Shape tail = polygon({{26, 50}, {14, 8}, {44, 8}, {70, 42}});
  const Shape wing = polygon({{104, 56}, {160, 56}, {136, 92}, {98, 92}});
  img.tinted.fill(unite(unite(fuselage, tail), wing), kLightTone);
  Raster& o = *img.overlay;
  // Fuselage, tail and wing are one fill in the tinted layer but get separate borders, so lines
  // appear where they cross. The nose is joined to the fuselage beforehand and therefore has no
  // line between them.
  o.fill(border(fuselage, 5), kArtOutline);
  o.fill(border(tail, 5), kArtOutline);
  o.fill(border(wing, 5), kArtOutline);
  o.fill(roundRect({204, 44}, {18, 7}, 6), kGlass);
  o.fill(border(roundRect({204, 44}, {18, 7}, 6), 3), kArtOutline);
  for (float x : {150.0f, 120.0f}) o.fill(circle({x, 86}, 6), kArtMetalDark);
  return img;
}

ArtImage heroArcher() {
  ArtImage img{Raster(112, 160), Raster(112, 160), 0};
  const Shape cloak = polygon({{56, 30}, {92, 150}, {20, 150}});
  const Shape hood = circle({56, 40}, 24);
  img.tinted.fill(unite(cloak, hood), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(unite(cloak, hood), 5), kArtOutline);
  o.fill(circle({60, 44}, 13), Color::rgb(250, 214, 180));  // face
  o.fill(circle({66, 42}, 3), kArtOutline);
  // The bow, drawn as an arc held out towards the opponent, and its string.
  const Shape bow = subtract(ring({74, 92}, 34, 7), roundRect({58, 92}, {26, 50}, 0));
  o.fill(bow.grown(2), kArtOutline);
  o.fill(bow, Color::rgb(160, 100, 50));
  o.fill(capsule({96, 64}, {96, 120}, 1.5f), kWhiteTone);
  return img;
}

ArtImage heroWizard() {
  ArtImage img{Raster(112, 160), Raster(112, 160), 0};
  const Shape robe = polygon({{56, 60}, {94, 152}, {18, 152}});
  const Shape hat = polygon({{56, 0}, {86, 52}, {26, 52}});
  img.tinted.fill(unite(robe, hat), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(robe, 5), kArtOutline);
  o.fill(border(hat, 5), kArtOutline);
  o.fill(roundRect({56, 52}, {34, 6}, 5), kArtOutline);
  o.fill(circle({58, 68}, 13), Color::rgb(250, 214, 180));
  o.fill(polygon({{44, 74}, {72, 74}, {58, 104}}), kWhiteTone);  // beard
  o.fill(circle({64, 66}, 3), kArtOutline);
  o.fill(capsule({96, 40}, {96, 150}, 4), Color::rgb(120, 80, 40));
  o.fill(circle({96, 32}, 12), kArtOutline);
  o.fill(circle({96, 32}, 8), Color::rgb(255, 60, 200));
  o.fill(star({56, 24}, 7, 3, 5), kGold);
  return img;
}

ArtImage fxPortal() {
  ArtImage img{Raster(160, 160), std::nullopt, 0};
  Raster& r = img.tinted;
  // Five rings with radii 72, 59, 46, 33 and 20 grow denser inwards, with alpha 0.25, 0.40, 0.55,
  // 0.70 and 0.85, and lead up to the solid centre.
  for (int i = 0; i < 5; ++i) r.fill(ring({80, 80}, 72.0f - i * 13.0f, 7), Color{1, 1, 1, 0.25f + 0.15f * i});
  r.fill(circle({80, 80}, 16), kWhiteTone);
  return img;
}

ArtImage fxElectric() {
  ArtImage img{Raster(48, 48), std::nullopt, 0};
  const Shape bolt = polygon({{30, 2}, {12, 26}, {22, 26}, {16, 46}, {36, 18}, {26, 18}});
  // The faint bolt is 2 px larger and goes below the solid one, so only its margin shows, as a
  // glow.
  img.tinted.fill(bolt.grown(2), Color{1, 1, 1, 0.4f});
  img.tinted.fill(bolt, kWhiteTone);
  return img;
}

ArtImage uiOverlay() {
  // A plain white square without outline or rounded corners, so it can be stretched to any shape
  // without showing a distorted edge.
  ArtImage img{Raster(8, 8), std::nullopt, 0};
  img.tinted.fill(roundRect({4, 4}, {4, 4}, 0), kWhiteTone);
  return img;
}

ArtImage uiSideBanner(bool enemy) {
  ArtImage img = uiBanner();
  const Color team = enemy ? Color::rgb(232, 86, 52) : Color::rgb(52, 136, 232);
  const Color dark = enemy ? Color::rgb(150, 44, 28) : Color::rgb(26, 74, 150);
  // Bake the side's colours into the tinted layer so a white banner image reads at once.
  Raster colored(img.tinted.width(), img.tinted.height());
  for (int y = 0; y < colored.height(); ++y)
    for (int x = 0; x < colored.width(); ++x) {
      const Color c = img.tinted.at(x, y);
      // Empty pixels are skipped so the area around the banner stays clear. The others pass their
      // alpha on, which keeps partly covered edge pixels soft.
      if (c.a <= 0) continue;
      // White ribbon pixels, with red 1.0, take the team colour, and the shaded tails, with 0.70,
      // take the dark one.
      const Color k = c.r > 0.9f ? team : dark;
      // A square with half size 0.5 around the pixel's centre covers that one pixel: for x = 10 it
      // reaches from 10 to 11.
      colored.fill(roundRect({x + 0.5f, y + 0.5f}, {0.5f, 0.5f}, 0), k.withAlpha(c.a));
    }
  img.tinted = std::move(colored);
  return img;
}

ArtImage uiOffSlash() {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  // Both strokes share their end points and differ by 4 px in radius, so the dark edge is equally
  // wide along the sides and round the ends.
  img.tinted.fill(capsule({24, 24}, {104, 104}, 11), kArtOutline);
  img.tinted.fill(capsule({24, 24}, {104, 104}, 7), kWhiteTone);
  return img;
}

ArtImage uiIconSound() {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  const Shape speaker = polygon({{20, 48}, {44, 48}, {74, 22}, {74, 106}, {44, 80}, {20, 80}});
  r.fill(speaker, kWhiteTone);
  // The sound waves are rings centred on the speaker's mouth at x 74. The rectangle takes away
  // what lies left of x 76, so only arcs on the right remain.
  r.fill(subtract(ring({74, 64}, 24, 8), roundRect({50, 64}, {26, 64}, 0)), kWhiteTone);
  r.fill(subtract(ring({74, 64}, 44, 8), roundRect({50, 64}, {26, 64}, 0)), kWhiteTone);
  return img;
}

ArtImage uiIconMusic() {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(circle({40, 96}, 16), kWhiteTone);
  r.fill(circle({94, 84}, 16), kWhiteTone);
  r.fill(roundRect({52, 58}, {5, 40}, 2), kWhiteTone);
  r.fill(roundRect({106, 46}, {5, 40}, 2), kWhiteTone);
  // The beam runs from x 47 to 111, the outer edges of the two stems, and its ends start at the
  // stems' tops, y 18 and 6. Moving a stem means moving the beam's corners too.
  r.fill(polygon({{47, 18}, {111, 6}, {111, 26}, {47, 38}}), kWhiteTone);
  return img;
}

ArtImage uiIconVibration() {
  ArtImage img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  const Shape phone = roundRect({64, 64}, {24, 44}, 8);
  // The screen is cut out rather than painted dark, so the background shows through and the icon
  // remains a single white shape that takes a tint.
  r.fill(subtract(phone, roundRect({64, 60}, {16, 30}, 3)), kWhiteTone);
  r.fill(circle({64, 98}, 4), kWhiteTone);
  // `side` mirrors the zigzag about the phone's middle. The lines start at x 26 and 102 and swing
  // 6 px outwards, to 20 and 108.
  for (float side : {-1.0f, 1.0f}) {
    const float x = 64 + side * 38;
    r.fill(capsule({x, 40}, {x + side * 6, 52}, 3.5f), kWhiteTone);
    r.fill(capsule({x + side * 6, 52}, {x, 64}, 3.5f), kWhiteTone);
    r.fill(capsule({x, 64}, {x + side * 6, 76}, 3.5f), kWhiteTone);
    r.fill(capsule({x + side * 6, 76}, {x, 88}, 3.5f), kWhiteTone);
  }
  return img;
}

ArtImage uiDial() {
  // The face the spinning arrow turns over: the player's half left, the enemy's right.
  ArtImage img{Raster(192, 192), Raster(192, 192), 0};
  img.tinted.fill(circle({96, 96}, 92), kWhiteTone);
  Raster& o = *img.overlay;
  const Shape face = circle({96, 96}, 76);
  // The two rectangles meet at x 96 and split the face in half. The blue and red are the same
  // values as the team colours in uiSideBanner and have to be changed together with them.
  o.fill(intersect(face, roundRect({48, 96}, {48, 96}, 0)), Color::rgb(52, 136, 232));
  o.fill(intersect(face, roundRect({144, 96}, {48, 96}, 0)), Color::rgb(232, 86, 52));
  o.fill(roundRect({96, 96}, {3, 76}, 0), kArtOutline);
  o.fill(ring({96, 96}, 76, 6), kArtOutline);
  o.fill(ring({96, 96}, 92, 6), kArtOutline);
  // Twelve marks, one every 30 degrees. They run from radius 80 to 88, between the face's edge at
  // 76 and the rim at 92.
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.0f * i);
    const Vec2 d{std::cos(a), std::sin(a)};
    o.fill(capsule(Vec2(96, 96) + d * 80.0f, Vec2(96, 96) + d * 88.0f, 2), kArtOutline);
  }
  return img;
}

// One image flattened (overlay on the white tinted layer), for stamping into another.
Raster flatten(const ArtImage& img) {
  Raster out(img.tinted.width(), img.tinted.height());
  out.stamp(img.tinted, {0, 0, static_cast<float>(out.width()), static_cast<float>(out.height())});
  // The overlay must come second, or the tinted layer would cover the outlines.
  if (img.overlay) out.stamp(*img.overlay, {0, 0, static_cast<float>(out.width()), static_cast<float>(out.height())});
  return out;
}

// Declared ahead because card() uses it and its body comes later.
ArtImage strikeShock();

// A card face: white card (the board tints it per side), dark outline, and the picture of
// what the card does as a faint emblem behind the big number the card prints.
ArtImage card(int id) {
  // An id without a picture, such as 0, gives an empty card face and is not an error; drawArt
  // relies on this for the blank card.
  ArtImage img{Raster(180, 240), Raster(180, 240), 44};
  const Shape face = roundRect({90, 120}, {86, 116}, 26);
  const Shape inner = roundRect({90, 124}, {68, 92}, 16);
  img.tinted.fill(face, kWhiteTone);
  img.tinted.fill(inner, kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(face, 7), kArtOutline);
  o.fill(border(inner, 3), Color{0, 0, 0, 0.22f});
  o.fill(intersect(face.grown(-7), roundRect({90, 16}, {90, 9}, 0)), Color{1, 1, 1, 0.5f});
  std::optional<ArtImage> picture;
  switch (id) {
    case 1: picture = boxMortar(); break;
    case 2: picture = boxMissile(); break;
    case 3: picture = boxLaser(); break;
    case 4: picture = boxTwinLaser(); break;
    case 5: picture = boxGear(); break;
    case 6: picture = boxFlame(); break;
    case 7: picture = unitRobot(); break;
    case 8: picture = unitTesla(); break;
    case 9: picture = unitLaserTank(); break;
    case 10: picture = strikeDrone(false); break;
    case 11: picture = strikeBomber(); break;
    case 12: picture = strikeShock(); break;
    case 13: picture = strikeDrone(true); break;
    default: break;
  }
  if (picture) {
    const Raster flat = flatten(*picture);
    const float aspect = static_cast<float>(flat.width()) / static_cast<float>(flat.height());
    // Fits the picture into 124 x 150 px and keeps its proportions. A floor box of 240 x 160 has
    // aspect 1.5, so the width limit applies and it becomes 124 x 82.7; the robot of 128 x 160 has
    // 0.8 and becomes 120 x 150.
    const float w = std::min(124.0f, 150.0f * aspect), h = w / aspect;
    // The picture goes into the overlay, so the card's tint doesn't recolour it. An alpha of 0.6
    // keeps it behind the printed number.
    o.stamp(flat, {90 - w / 2, 124 - h / 2, w, h}, Color{1, 1, 1, 0.6f});
  }
  return img;
}

// Nothing is drawn into the tinted layer, so the shock looks the same whatever tint is set. That
// layer still has the full size, because flatten() takes the size of its result from it.
ArtImage strikeShock() {
  ArtImage img{Raster(160, 160), Raster(160, 160), 0};
  img.overlay->fill(ring({80, 80}, 62, 10), Color::rgb(120, 230, 255));
  const Shape bolt = polygon({{96, 10}, {46, 88}, {78, 88}, {62, 150}, {118, 64}, {86, 64}});
  img.overlay->fill(bolt.grown(4), kArtOutline);
  img.overlay->fill(bolt, Color::rgb(255, 236, 120));
  return img;
}

// Built once, on the first call, and only read after that. The values are std::function so that
// lambdas can fix the argument of the functions that take a side or a kind. Numbered cards are not
// listed, since drawArt recognises them by their prefix; "ui/card" is a different image.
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
      {"soft_dot", softDot},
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
      {"unit/robot", unitRobot},
      {"unit/tesla", unitTesla},
      {"unit/lasertank", unitLaserTank},
      {"unit/dronehive", unitDroneHive},
      {"strike/drone", [] { return strikeDrone(false); }},
      {"strike/heal-drone", [] { return strikeDrone(true); }},
      {"strike/bomber", strikeBomber},
      {"strike/shock", strikeShock},
      {"hero/archer", heroArcher},
      {"hero/wizard", heroWizard},
      {"fx/portal", fxPortal},
      {"fx/electric", fxElectric},
      {"ui/overlay", uiOverlay},
      {"ui/banner-player", [] { return uiSideBanner(false); }},
      {"ui/banner-enemy", [] { return uiSideBanner(true); }},
      {"ui/off-slash", uiOffSlash},
      {"ui/icon-sound", uiIconSound},
      {"ui/icon-music", uiIconMusic},
      {"ui/icon-vibration", uiIconVibration},
      {"ui/dial", uiDial},
      {"sky", sky},
  };
  return t;
}

}  // namespace

namespace {
// "RRGGBB" as a colour, or nothing.
std::optional<Color> parseHex(std::string_view hex) {
  // Exactly six digits without the '#', in upper or lower case; anything else gives no colour
  // rather than a partial one.
  if (hex.size() != 6) return std::nullopt;
  int v[3] = {0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    const char c = hex[static_cast<size_t>(i)];
    const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return std::nullopt;
    // Two digits make one channel, the high one first. In "FF8c00" the digits 8 and c give 8 * 16
    // + 12 = 140, so the colour is (255, 140, 0).
    v[i / 2] = v[i / 2] * 16 + d;
  }
  return Color::rgb(v[0], v[1], v[2]);
}
}  // namespace

// Returns nothing for an unknown name or a malformed colour, so the caller has to check the
// result. The suffix is tested first, which lets it follow card names as well as names from the
// table.
std::optional<ArtImage> drawArt(std::string_view name) {
  // "name#RRGGBB": the image with that base colour in its tinted layer, so that a white
  // tint shows the colour and other tints (a red blink) still apply on top.
  if (const size_t hash = name.rfind('#'); hash != std::string_view::npos) {
    const auto base = parseHex(name.substr(hash + 1));
    // The part before the last '#' is drawn by this same function, so suffixes can be stacked and
    // the last one is applied last. A bad colour ends here before anything is drawn.
    auto image = base ? drawArt(name.substr(0, hash)) : std::nullopt;
    if (!image) return std::nullopt;
    Raster coloured(image->tinted.width(), image->tinted.height());
    // Stamping with the base colour into a fresh raster recolours the tinted layer only. The
    // overlay keeps its outlines and fixed colours.
    coloured.stamp(image->tinted, {0, 0, static_cast<float>(coloured.width()), static_cast<float>(coloured.height())}, *base);
    image->tinted = std::move(coloured);
    return image;
  }
  if (name.size() > 5 && name.substr(0, 5) == "card/") {
    int id = 0;
    for (char c : name.substr(5)) {
      // Digits are the only characters allowed after the prefix, with "card/blank" as the one
      // exception. "card/7x" gives nothing, while "card/99" passes and yields an empty face, since
      // card() has no picture for it. A bare "card/" doesn't get this far; it goes to the table
      // and isn't found.
      if (c < '0' || c > '9') return name == "card/blank" ? std::optional<ArtImage>(card(0)) : std::nullopt;
      id = id * 10 + (c - '0');
    }
    return card(id);
  }
  const auto& t = table();
  // The map is keyed by std::string and has no lookup by string_view, so a copy of the name is
  // needed.
  const auto it = t.find(std::string(name));
  if (it == t.end()) return std::nullopt;
  return it->second();
}

// Takes no name and so gives an image in every case, unlike drawArt. It has a white face with a
// light band along the bottom, cut to the rounded shape, and a dark outline in the overlay.
ArtImage drawFallbackArt() {
  ArtImage img{Raster(64, 64), Raster(64, 64), 22};
  const Shape s = roundRect({32, 32}, {30, 30}, 14);
  img.tinted.fill(s, kWhiteTone);
  img.tinted.fill(intersect(s, roundRect({32, 56}, {32, 8}, 0)), kLightTone);
  img.overlay->fill(border(s, 4), kArtOutline);
  return img;
}

}  // namespace platform::sdl
