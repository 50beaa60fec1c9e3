#include "scenes/art/art_style.h"

namespace scenes::art {

using namespace platform::shapes;

Shape border(const Shape& s, float width) { return subtract(s, s.grown(-width)); }

void outline(Raster& r, const Shape& s, float width) { r.fill(border(s, width), kArtOutline); }

void metal(Raster& r, const Shape& s, Color body) {
  r.fill(s, kArtOutline);
  r.fill(s.grown(-kLine), body);
  r.fill(intersect(s.grown(-kLine), roundRect({s.bounds.x + (s.bounds.z - s.bounds.x) / 2, s.bounds.y},
                                              {(s.bounds.z - s.bounds.x), (s.bounds.w - s.bounds.y) * 0.35f}, 0)),
         Color{1, 1, 1, 0.28f});
}

}  // namespace scenes::art
