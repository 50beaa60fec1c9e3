/*
 * Draws the interface pictures out of simple shapes and puts them in the image library under "ui/"
 * names. A builder fills a tinted layer, which takes a colour from the content, and, where parts
 * must keep their own colours, also an overlay above it. Fills go on in order, so a later shape
 * covers an earlier one. The last value of an Image is the nine-slice border in pixels, 0 for
 * pictures that have none. registerUiArt hands over the builders rather than finished pictures.
 */
#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"
#include "scenes/palette.h"

#include <utility>

namespace scenes::art {

namespace {

using namespace platform::shapes;

// Interface images; those stretched to any rectangle carry a nine-slice border.

Image uiPanel() {
  // The border of 32 holds the whole corner: the shape starts 2 px in and its radius is 28, so the
  // curve ends at 30 and the stretched middle stays straight. A larger radius needs a larger
  // border.
  Image img{Raster(96, 96), Raster(96, 96), 32};
  const Shape s = roundRect({48, 48}, {46, 46}, 28);
  img.tinted.fill(s, kWhiteTone);
  img.overlay->fill(border(s, 4), Color{0, 0, 0, 0.55f});
  img.overlay->fill(border(s.grown(-4), 3), Color{1, 1, 1, 0.18f});
  return img;
}

Image uiButton() {
  Image img{Raster(96, 96), Raster(96, 96), 34};
  // The face spans y 4 to 84 and the base 12 to 92, so 8 px of the darker base show below the face
  // as the button's thickness. The base has to be filled first.
  const Shape face = roundRect({48, 44}, {44, 40}, 24);
  const Shape base = roundRect({48, 52}, {44, 40}, 24);
  img.tinted.fill(base, kShadeTone);
  img.tinted.fill(face, kWhiteTone);
  img.overlay->fill(border(unite(face, base), 5), kArtOutline);
  img.overlay->fill(intersect(face.grown(-9), roundRect({48, 18}, {48, 12}, 0)), Color{1, 1, 1, 0.35f});
  // Cutting the face out keeps the shadow on the lip: in the middle it covers y 84 to 87, where
  // the base shrunk by 5 ends.
  img.overlay->fill(intersect(base.grown(-5), subtract(roundRect({48, 86}, {48, 10}, 0), face)), Color{0, 0, 0, 0.22f});
  return img;
}

Image uiCard() {
  Image img{Raster(120, 160), Raster(120, 160), 36};
  const Shape card = roundRect({60, 80}, {56, 76}, 20);
  img.tinted.fill(card, kWhiteTone);
  img.tinted.fill(roundRect({60, 80}, {42, 62}, 14), kLightTone);
  img.overlay->fill(border(card, 6), kArtOutline);
  img.overlay->fill(border(roundRect({60, 80}, {42, 62}, 14), 3), Color{0, 0, 0, 0.25f});
  img.overlay->fill(intersect(card.grown(-6), roundRect({60, 12}, {60, 8}, 0)), Color{1, 1, 1, 0.45f});
  return img;
}

Image uiBanner() {
  Image img{Raster(320, 96), Raster(320, 96), 0};
  // The tails run in to x 60 and 260 while the ribbon spans 36 to 284, a 24 px overlap that leaves
  // no gap. uiSideBanner tells tails from ribbon by the red of these tones, so a new tone can
  // change a side banner's colours.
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

Image uiStar() {
  Image img{Raster(64, 64), std::nullopt, 0};
  // With no overlay, the outline and the highlight sit in the tinted layer too and take the
  // content's colour along with the star.
  img.tinted.fill(star({32, 34}, 31, 14, 5), kArtOutline);
  img.tinted.fill(star({32, 34}, 24, 10.5f, 5), kWhiteTone);
  img.tinted.fill(star({30, 31}, 10, 4.5f, 5), Color{1, 1, 1, 0.8f});
  return img;
}

Image uiArrow() {
  // Points right (+x); the content turns it. 256 x 64.
  Image img{Raster(256, 64), Raster(256, 64), 0};
  const Shape arrow = polygon({{252, 32}, {184, 4}, {184, 20}, {10, 20}, {10, 44}, {184, 44}, {184, 60}});
  img.tinted.fill(arrow.grown(-5), kWhiteTone);
  img.overlay->fill(border(arrow, 5), kArtOutline);
  img.overlay->fill(intersect(arrow.grown(-5), roundRect({128, 24}, {128, 4}, 0)), Color{1, 1, 1, 0.45f});
  img.overlay->fill(circle({22, 32}, 14), kArtOutline);
  img.overlay->fill(circle({22, 32}, 8), kArtMetal);
  return img;
}

// The flag changes the eyes, the emblem and the place of the badge: x 104 for the enemy, 24 for
// the player, which mirror each other in a 128 px picture.
Image uiAvatar(bool enemy) {
  // The disc takes the content's colour; the robot face keeps its own.
  Image img{Raster(128, 128), Raster(128, 128), 0};
  img.tinted.fillGradient(circle({64, 64}, 58), kWhiteTone, kShadeTone, 10, 118);
  Raster& r = *img.overlay;
  r.fill(ring({64, 64}, 58, 8), kArtOutline);
  const Shape head = roundRect({64, 70}, {34, 30}, 12);
  r.fill(capsule({64, 22}, {64, 40}, 4), kArtOutline);
  r.fill(circle({64, 20}, 7), kGold);
  r.fill(head.grown(5), kArtOutline);
  r.fill(head, kArtMetal);
  r.fill(roundRect({64, 62}, {24, 10}, 8), kArtOutline);
  if (enemy) {
    r.fill(polygon({{44, 57}, {60, 64}, {44, 68}}), kFireHot);
    r.fill(polygon({{84, 57}, {68, 64}, {84, 68}}), kFireHot);
  } else {
    r.fill(circle({52, 62}, 6), kGlass);
    r.fill(circle({76, 62}, 6), kGlass);
  }
  r.fill(roundRect({64, 88}, {16, 4}, 3), kArtMetalDark);
  // The side's emblem as a badge on the disc's lower edge, on the outer side of the bar.
  sideEmblem(r, {enemy ? 104.0f : 24.0f, 104}, 34, enemy, kWhiteTone);
  return img;
}

Image uiSliderFill() {
  Image img{Raster(64, 32), Raster(64, 32), 14};
  const Shape bar = roundRect({32, 16}, {30, 14}, 14);
  img.tinted.fill(bar, kWhiteTone);
  img.overlay->fill(intersect(bar.grown(-3), roundRect({32, 8}, {32, 4}, 0)), Color{1, 1, 1, 0.4f});
  img.overlay->fill(border(bar, 3), Color{0, 0, 0, 0.45f});
  return img;
}

Image uiRound() {
  Image img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 31), kWhiteTone);
  return img;
}

Image uiCoin() {
  Image img{Raster(64, 64), std::nullopt, 0};
  img.tinted.fill(circle({32, 32}, 30), kArtOutline);
  img.tinted.fill(circle({32, 32}, 25), kGold);
  img.tinted.fill(ring({32, 32}, 17, 3), Color::rgb(210, 150, 30));
  img.tinted.fill(circle({27, 25}, 5), Color{1, 1, 1, 0.6f});
  return img;
}

Image uiOverlay() {
  Image img{Raster(8, 8), std::nullopt, 0};
  // Fills the raster to its edges, 0 to 8 both ways, so no transparent rim shows when the picture
  // is stretched.
  img.tinted.fill(roundRect({4, 4}, {4, 4}, 0), kWhiteTone);
  return img;
}

Image uiSideBanner(bool enemy, const palette::SideColours& sides) {
  Image img = uiBanner();
  const Color team = enemy ? sides.enemy : sides.player;
  const Color dark = enemy ? sides.enemyDark : sides.playerDark;
  // Bake the side's colours into the tinted layer so a white banner image reads at once.
  Raster colored(img.tinted.width(), img.tinted.height());
  for (int y = 0; y < colored.height(); ++y)
    for (int x = 0; x < colored.width(); ++x) {
      const Color c = img.tinted.at(x, y);
      if (c.a <= 0) continue;
      // Ribbon pixels are white and get the side's main colour; the darker tails get its dark one.
      // Blended pixels where the two meet go dark once their red is 0.9 or less.
      const Color k = c.r > 0.9f ? team : dark;
      // A square of half size 0.5 about the pixel's centre covers just that pixel: x 10 gives 10
      // to 11. Carrying the old alpha over keeps the edges soft.
      colored.fill(roundRect({x + 0.5f, y + 0.5f}, {0.5f, 0.5f}, 0), k.withAlpha(c.a));
    }
  // Swapped in after the loop, since the loop still reads the old layer.
  img.tinted = std::move(colored);
  // The side's emblem on both tails.
  for (float x : {20.0f, 300.0f}) sideEmblem(*img.overlay, {x, 56}, 26, enemy, kWhiteTone);
  return img;
}

Image uiOffSlash() {
  Image img{Raster(128, 128), std::nullopt, 0};
  img.tinted.fill(capsule({24, 24}, {104, 104}, 11), kArtOutline);
  img.tinted.fill(capsule({24, 24}, {104, 104}, 7), kWhiteTone);
  return img;
}

Image uiIconSound() {
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  const Shape speaker = polygon({{20, 48}, {44, 48}, {74, 22}, {74, 106}, {44, 80}, {20, 80}});
  r.fill(speaker, kWhiteTone);
  // The cut-out covers x 24 to 76, so of both rings just the arc to the right of the speaker is
  // left. The box reaches past the larger ring's left side at 30.
  r.fill(subtract(ring({74, 64}, 24, 8), roundRect({50, 64}, {26, 64}, 0)), kWhiteTone);
  r.fill(subtract(ring({74, 64}, 44, 8), roundRect({50, 64}, {26, 64}, 0)), kWhiteTone);
  return img;
}

Image uiIconMusic() {
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(circle({40, 96}, 16), kWhiteTone);
  r.fill(circle({94, 84}, 16), kWhiteTone);
  r.fill(roundRect({52, 58}, {5, 40}, 2), kWhiteTone);
  r.fill(roundRect({106, 46}, {5, 40}, 2), kWhiteTone);
  r.fill(polygon({{47, 18}, {111, 6}, {111, 26}, {47, 38}}), kWhiteTone);
  return img;
}

Image uiIconVibration() {
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  const Shape phone = roundRect({64, 64}, {24, 44}, 8);
  r.fill(subtract(phone, roundRect({64, 60}, {16, 30}, 3)), kWhiteTone);
  r.fill(circle({64, 98}, 4), kWhiteTone);
  // The side mirrors the zigzag about x 64: it swings between 26 and 20 on the left and between
  // 102 and 108 on the right.
  for (float side : {-1.0f, 1.0f}) {
    const float x = 64 + side * 38;
    r.fill(capsule({x, 40}, {x + side * 6, 52}, 3.5f), kWhiteTone);
    r.fill(capsule({x + side * 6, 52}, {x, 64}, 3.5f), kWhiteTone);
    r.fill(capsule({x, 64}, {x + side * 6, 76}, 3.5f), kWhiteTone);
    r.fill(capsule({x + side * 6, 76}, {x, 88}, 3.5f), kWhiteTone);
  }
  return img;
}

Image uiIconHints() {
  // A question mark in a speech bubble.
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  r.fill(subtract(ring({64, 52}, 40, 9), roundRect({40, 86}, {16, 10}, 0)), kWhiteTone);
  r.fill(polygon({{34, 78}, {50, 88}, {24, 110}}), kWhiteTone);
  // Cutting the ring's lower left quarter leaves the hook of the question mark. The stem starts at
  // (71, 56), about 13.9 from the ring's centre, so it joins the hook.
  r.fill(subtract(ring({64, 44}, 14, 7), roundRect({50, 56}, {14, 12}, 0)), kWhiteTone);
  r.fill(capsule({71, 56}, {64, 64}, 3.5f), kWhiteTone);
  r.fill(circle({64, 76}, 5), kWhiteTone);
  return img;
}

Image uiIconPalette() {
  // The two side emblems side by side: the setting is about telling the sides apart.
  Image img{Raster(128, 128), std::nullopt, 0};
  sideEmblem(img.tinted, {38, 64}, 44, false, kWhiteTone);
  // One tint colours both emblems, so the second gets the shade tone to stand apart.
  sideEmblem(img.tinted, {92, 64}, 48, true, kShadeTone);
  return img;
}

Image uiIconReplay() {
  // A play sign inside an arrow that comes round again: the match shown once more.
  Image img{Raster(128, 128), std::nullopt, 0};
  Raster& r = img.tinted;
  // The wedge removes about 40 degrees to the left of the ring's top. The arrowhead sits at y 22,
  // the ring's top (66 - 44), and points left into that gap.
  r.fill(subtract(ring({64, 66}, 44, 9), polygon({{64, 66}, {8, 0}, {64, 0}})), kWhiteTone);
  r.fill(polygon({{68, 6}, {68, 38}, {44, 22}}), kWhiteTone);
  r.fill(polygon({{52, 46}, {52, 86}, {86, 66}}), kWhiteTone);
  return img;
}

Image uiDial(const palette::SideColours& sides) {
  // The face the spinning arrow turns over: the player's half left, the enemy's right,
  // each with its side's emblem.
  Image img{Raster(192, 192), Raster(192, 192), 0};
  img.tinted.fill(circle({96, 96}, 92), kWhiteTone);
  Raster& o = *img.overlay;
  const Shape face = circle({96, 96}, 76);
  // The halves meet at x 96 and reach radius 76, which leaves the band out to 92 for the tint. The
  // divider and rings come after them to cover the joins.
  o.fill(intersect(face, roundRect({48, 96}, {48, 96}, 0)), sides.player);
  o.fill(intersect(face, roundRect({144, 96}, {48, 96}, 0)), sides.enemy);
  sideEmblem(o, {50, 58}, 30, false, kWhiteTone);
  sideEmblem(o, {142, 58}, 30, true, kWhiteTone);
  sideEmblem(o, {50, 134}, 30, false, kWhiteTone);
  sideEmblem(o, {142, 134}, 30, true, kWhiteTone);
  o.fill(roundRect({96, 96}, {3, 76}, 0), kArtOutline);
  o.fill(ring({96, 96}, 76, 6), kArtOutline);
  o.fill(ring({96, 96}, 92, 6), kArtOutline);
  // Twelve ticks, 30 degrees apart, in the band between the rings at 76 and 92. For i = 3 the
  // direction is (0, 1) and the tick runs from (96, 176) to (96, 184).
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.0f * i);
    const Vec2 d{std::cos(a), std::sin(a)};
    o.fill(capsule(Vec2(96, 96) + d * 80.0f, Vec2(96, 96) + d * 88.0f, 2), kArtOutline);
  }
  return img;
}

// One image flattened (overlay on the white tinted layer), for stamping into another.

}  // namespace

void registerUiArt(platform::ImageLibrary& library) {
  library.add("ui/card", uiCard);
  library.add("ui/panel", uiPanel);
  library.add("ui/button", uiButton);
  library.add("ui/arrow", uiArrow);
  library.add("ui/banner", uiBanner);
  library.add("ui/star", uiStar);
  library.add("ui/coin", uiCoin);
  library.add("ui/round", uiRound);
  library.add("ui/avatar-player", [] { return uiAvatar(false); });
  library.add("ui/avatar-enemy", [] { return uiAvatar(true); });
  library.add("ui/slider-fill", uiSliderFill);
  library.add("ui/overlay", uiOverlay);
  for (bool blind : {false, true}) {
    const palette::SideColours& sides = blind ? palette::kColourBlindSides : palette::kStandardSides;
    // The captured reference outlives the loop: sides is bound to one of two palette constants
    // with static lifetime, not to a copy. blind is used at once for the name and is not captured.
    library.add(palette::sidePicture("ui/banner-player", blind), [&sides] { return uiSideBanner(false, sides); });
    library.add(palette::sidePicture("ui/banner-enemy", blind), [&sides] { return uiSideBanner(true, sides); });
    library.add(palette::sidePicture("ui/dial", blind), [&sides] { return uiDial(sides); });
  }
  library.add("ui/off-slash", uiOffSlash);
  library.add("ui/icon-sound", uiIconSound);
  library.add("ui/icon-music", uiIconMusic);
  library.add("ui/icon-vibration", uiIconVibration);
  library.add("ui/icon-hints", uiIconHints);
  library.add("ui/icon-palette", uiIconPalette);
  library.add("ui/icon-replay", uiIconReplay);
}

}  // namespace scenes::art
