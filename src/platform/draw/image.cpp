/*
 * Merges an image's two layers into one raster. composeImage works pixel by pixel, tinting the
 * lower layer before the overlay goes on, so the tint never touches the overlay; flattenImage
 * stamps both layers without a tint. Pixels hold red in the lowest byte, then green, blue and
 * alpha, and colours are not premultiplied.
 */
#include "platform/draw/image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
float channel(uint32_t p, int shift) { return static_cast<float>((p >> shift) & 0xff) / 255.0f; }
// Clamps first, so out-of-range values cannot spill into a neighbouring channel; 0.5 becomes 128.
uint32_t byte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Raster composeImage(const Image& image, Color colour) {
  // The same 8-bit steps the colour has once packed, so a texture cached per packed colour
  // shows exactly this.
  const float tr = static_cast<float>(byte(colour.r)) / 255.0f;
  const float tg = static_cast<float>(byte(colour.g)) / 255.0f;
  const float tb = static_cast<float>(byte(colour.b)) / 255.0f;
  const auto& base = image.tinted.pixels();
  std::vector<uint32_t> out(base.size());
  const std::vector<uint32_t>* over = image.overlay ? &image.overlay->pixels() : nullptr;
  for (size_t i = 0; i < base.size(); ++i) {
    const uint32_t p = base[i];
    float r = channel(p, 0) * tr, g = channel(p, 8) * tg, b = channel(p, 16) * tb;
    float a = channel(p, 24);
    if (over) {
      // Uses the tinted layer's index, so both layers must have the same size.
      const uint32_t q = (*over)[i];
      const float sa = channel(q, 24);
      // Also keeps the divisions below from being by zero, as oa is at least sa.
      if (sa > 0) {
        // Overlay alpha 0.5 over base alpha 0.5 gives 0.75; a full red over black then becomes 0.5
        // / 0.75, about 0.67.
        const float oa = sa + a * (1 - sa);
        r = (channel(q, 0) * sa + r * a * (1 - sa)) / oa;
        g = (channel(q, 8) * sa + g * a * (1 - sa)) / oa;
        b = (channel(q, 16) * sa + b * a * (1 - sa)) / oa;
        a = oa;
      }
    }
    out[i] = byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
  }
  return Raster(image.tinted.width(), image.tinted.height(), std::move(out));
}

Raster flattenImage(const Image& image) {
  Raster out(image.tinted.width(), image.tinted.height());
  const Vec4 whole{0, 0, static_cast<float>(out.width()), static_cast<float>(out.height())};
  out.stamp(image.tinted, whole);
  if (image.overlay) out.stamp(*image.overlay, whole);
  return out;
}

}  // namespace platform
