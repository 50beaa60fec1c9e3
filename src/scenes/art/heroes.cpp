/*
 * Draws the two heroes and the shots they fire. Each picture has two layers: whites and greys in
 * `tinted`, which take the side's colour, and outlines, skin, wood and other fixed colours in
 * `overlay`. Within a layer later fills cover earlier ones, so the order of the calls decides what
 * lies in front. Heroes and shots face right.
 */
#include "scenes/art/art_families.h"
#include "scenes/art/art_style.h"

#include "platform/draw/image_library.h"

namespace scenes::art {

namespace {

using namespace platform::shapes;

Image heroArcher() {
  Image img{Raster(112, 160), Raster(112, 160), 0};
  const Shape cloak = polygon({{56, 30}, {92, 150}, {20, 150}});
  const Shape hood = circle({56, 40}, 24);
  img.tinted.fill(unite(cloak, hood), kLightTone);
  Raster& o = *img.overlay;
  // Outlining the union draws one line round the whole figure; separate borders would leave a seam
  // where the hood overlaps the cloak.
  o.fill(border(unite(cloak, hood), 5), kArtOutline);
  o.fill(circle({60, 44}, 13), Color::rgb(250, 214, 180));  // face
  o.fill(circle({66, 42}, 3), kArtOutline);
  // The bow, drawn as an arc held out towards the opponent, and its string.
  const Shape bow = subtract(ring({74, 92}, 34, 7), roundRect({58, 92}, {26, 50}, 0));
  // The rectangle cut from the ring spans x 32 to 84, so only the arc right of 84 remains. Filling
  // it grown by 2 first leaves a dark rim round the wood.
  o.fill(bow.grown(2), kArtOutline);
  o.fill(bow, Color::rgb(160, 100, 50));
  o.fill(capsule({96, 64}, {96, 120}, 1.5f), kWhiteTone);
  return img;
}

Image heroWizard() {
  Image img{Raster(112, 160), Raster(112, 160), 0};
  const Shape robe = polygon({{56, 60}, {94, 152}, {18, 152}});
  const Shape hat = polygon({{56, 0}, {86, 52}, {26, 52}});
  img.tinted.fill(unite(robe, hat), kLightTone);
  Raster& o = *img.overlay;
  o.fill(border(robe, 5), kArtOutline);
  o.fill(border(hat, 5), kArtOutline);
  // The brim spans y 46 to 58 and bridges the gap between the hat, which ends at 52, and the robe,
  // which starts at 60. The face comes after it and overlaps its lower edge.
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

// The archer's energy arrow: a bright dart with a glowing head, pointing right.
Image projectileArrow() {
  Image img{Raster(80, 56), Raster(80, 56), 0};
  img.tinted.fill(capsule({10, 28}, {70, 28}, 16), Color{1, 1, 1, 0.3f});
  // The outline in the overlay repeats these three points, so move both together.
  img.tinted.fill(polygon({{46, 12}, {76, 28}, {46, 44}}), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(capsule({8, 28}, {56, 28}, 4), kArtOutline);
  o.fill(capsule({10, 28}, {56, 28}, 2), kWhiteTone);
  o.fill(border(polygon({{46, 12}, {76, 28}, {46, 44}}), 3), kArtOutline);
  // Both strokes end on the shaft at x 18, forming the tail feathers.
  for (float y : {18.0f, 38.0f}) o.fill(capsule({6, y}, {18, 28}, 2.5f), kArtOutline);
  return img;
}

// The wizard's plasma orb: a hot core in a glowing shell.
Image projectilePlasma() {
  Image img{Raster(64, 48), Raster(64, 48), 0};
  // Radius 23 about y 24 spans 1 to 47 of the 48 rows, so the glow just fits uncut.
  img.tinted.fill(circle({32, 24}, 23), Color{1, 1, 1, 0.35f});
  img.tinted.fill(circle({32, 24}, 15), kWhiteTone);
  Raster& o = *img.overlay;
  o.fill(ring({32, 24}, 16, 3), kArtOutline);
  o.fill(circle({32, 24}, 8), Color::rgb(255, 60, 200));
  o.fill(circle({29, 21}, 3), kWhiteTone);
  return img;
}

}  // namespace

void registerHeroArt(platform::ImageLibrary& library) {
  library.add("hero/archer", heroArcher);
  library.add("hero/wizard", heroWizard);
  library.add("projectile/arrow", projectileArrow);
  library.add("projectile/plasma", projectilePlasma);
}

}  // namespace scenes::art
