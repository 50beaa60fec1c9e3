/*
 * Small drawing helpers that layer flat shapes from the outside in: the outline colour goes down
 * first and a smaller or equal shape covers its middle, so fill order matters.
 */
#include "scenes/art/art_style.h"

#include <algorithm>

namespace scenes::art {

using namespace platform::shapes;

Shape border(const Shape& s, float width) { return subtract(s, s.grown(-width)); }

void outline(Raster& r, const Shape& s, float width) { r.fill(border(s, width), kArtOutline); }

void metal(Raster& r, const Shape& s, Color body) {
  r.fill(s, kArtOutline);
  r.fill(s.grown(-kLine), body);
  // roundRect takes a centre and half extents, so a band centred on the top edge reaches down 35%
  // of the height: 14 pixels of 40, of which the outline keeps the first 6.
  r.fill(intersect(s.grown(-kLine), roundRect({s.bounds.x + (s.bounds.z - s.bounds.x) / 2, s.bounds.y},
                                              {(s.bounds.z - s.bounds.x), (s.bounds.w - s.bounds.y) * 0.35f}, 0)),
         Color{1, 1, 1, 0.28f});
}

void sideEmblem(Raster& r, Vec2 centre, float size, bool enemy, Color fill) {
  using namespace platform::shapes;
  const float h = size * 0.5f;
  // Size 40 gives a line of 3.6; below about 22 the floor of 2 takes over. The line lies outside
  // `h`.
  const float line = std::max(2.0f, size * 0.09f);
  if (enemy) {
    const Shape diamond = polygon({{centre.x, centre.y - h}, {centre.x + h * 0.8f, centre.y},
                                   {centre.x, centre.y + h}, {centre.x - h * 0.8f, centre.y}});
    r.fill(diamond.grown(line), kArtOutline);
    r.fill(diamond, fill);
    r.fill(polygon({{centre.x, centre.y - h * 0.45f}, {centre.x + h * 0.3f, centre.y},
                    {centre.x, centre.y + h * 0.45f}, {centre.x - h * 0.3f, centre.y}}),
           kArtOutline);
  } else {
    r.fill(circle(centre, h + line), kArtOutline);
    r.fill(circle(centre, h), fill);
    r.fill(circle(centre, h * 0.36f), kArtOutline);
  }
}

}  // namespace scenes::art
