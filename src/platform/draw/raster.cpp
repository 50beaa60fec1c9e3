/*
 * Builds shapes as distance functions and paints them into a pixel buffer. A shape pairs a closure
 * with a box that limits where it is evaluated, and combined shapes call the closures of their
 * parts. fill, fillGradient, outlined and stamp all end in paint(), which turns distance into edge
 * coverage, asks a callback for the colour and blends it over the pixel. Later calls cover earlier
 * ones, so the order of drawing matters.
 */
#include "platform/draw/raster.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vec4 unionBounds(Vec4 a, Vec4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The clamp holds the nearest point between the two ends; a segment of no length is treated as
  // the point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Red goes into the lowest byte and alpha into the highest, and unpack() relies on that order.
// Values are clamped, then rounded: 0.5 becomes 128.
uint32_t pack(Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16) | (ch(c.a) << 24);
}

Color unpack(uint32_t p) {
  return {(p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, ((p >> 24) & 0xff) / 255.0f};
}

}  // namespace

Shape Shape::grown(float by) const {
  auto d = distance;
  // Lowering the distance moves the edge outwards. A circle of radius 10 grown by -2 has its edge
  // at 8, where 8 - 10 + 2 is zero.
  return {[d, by](Vec2 p) { return d(p) - by; }, bounds + Vec4(-by, -by, by, by)};
}

namespace shapes {

Shape circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return glm::length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape roundRect(Vec2 c, Vec2 half, float radius, float degrees) {
  radius = std::min({radius, half.x, half.y});
  const float a = glm::radians(degrees);
  const float cs = std::cos(a), sn = std::sin(a);
  // Half the diagonal reaches the corners at any angle, so the bounds need no turning.
  const float reach = glm::length(half);
  return {[=](Vec2 p) {
            Vec2 d = p - c;
            d = {d.x * cs + d.y * sn, -d.x * sn + d.y * cs};  // into the box's frame
            // q is measured from the centre of the corner's arc. With half (10, 5) and radius 2,
            // the local point (10, 0) gives q = (2, -3) and a distance of 2 + 0 - 2 = 0; the
            // centre gives 0 - 3 - 2 = -5.
            const Vec2 q = glm::abs(d) - half + Vec2(radius);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          {c.x - reach, c.y - reach, c.x + reach, c.y + reach}};
}

Shape polygon(std::vector<Vec2> pts) {
  Vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 p : pts) b = unionBounds(b, {p.x, p.y, p.x, p.y});
  return {[pts = std::move(pts)](Vec2 p) {
            float best = 1e9f;
            bool inside = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              best = std::min(best, segmentDistance(p, pts[j], pts[i]));
              const Vec2 a = pts[i], c = pts[j];
              // An edge that crosses the point's height to its right flips the side, so an odd
              // number of crossings means inside. The first test also rules out level edges, for
              // which the division would be by zero.
              if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -best : best;
          },
          b};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
  return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
          {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape ring(Vec2 c, float r, float t) {
  return {[=](Vec2 p) { return std::abs(glm::length(p - c) - r) - t * 0.5f; },
          {c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t}};
}

Shape star(Vec2 c, float outer, float inner, int n, float degrees) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n * 2; ++i) {
    // Outer and inner points alternate at even angles: with n = 5 they lie 36 degrees apart.
    const float a = glm::radians(degrees + 180.0f * i / n);
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return polygon(std::move(pts));
}

Shape gear(Vec2 c, float outer, float inner, int teeth) {
  std::vector<Vec2> pts;
  const int steps = teeth * 4;
  for (int i = 0; i < steps; ++i) {
    // Each tooth: rise, top, fall, valley; the top is narrower than the gap for a crisp look.
    const int phase = i % 4;
    const float r = (phase == 1 || phase == 2) ? outer : inner;
    // Offsets are in steps: the two outer points move from 1 and 2 to 1.12 and 1.88, so the top
    // spans 0.76 of a step and the valley a full one.
    const float offset = phase == 1 ? 0.12f : phase == 2 ? -0.12f : 0.0f;
    const float a = 2.0f * 3.14159265f * (static_cast<float>(i) + offset) / steps;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return polygon(std::move(pts));
}

Shape unite(Shape a, Shape b) {
  auto da = a.distance, db = b.distance;
  return {[da, db](Vec2 p) { return std::min(da(p), db(p)); }, unionBounds(a.bounds, b.bounds)};
}

Shape subtract(Shape a, Shape cut) {
  auto da = a.distance, dc = cut.distance;
  // A point stays inside only where it is inside a and outside the cut. Cutting cannot enlarge a,
  // so its bounds still hold.
  return {[da, dc](Vec2 p) { return std::max(da(p), -dc(p)); }, a.bounds};
}

Shape intersect(Shape a, Shape b) {
  auto da = a.distance, db = b.distance;
  // The overlap lies within a, so the bounds of a are enough, if sometimes wider than needed.
  return {[da, db](Vec2 p) { return std::max(da(p), db(p)); }, a.bounds};
}

}  // namespace shapes

Raster::Raster(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height, 0u) {}

Raster::Raster(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  // Makes the buffer fit the size, since at() and paint() index it by width and height: extra
  // pixels go, absent ones are transparent.
  pixels_.resize(size_t(width) * height, 0u);
}

Color Raster::at(int x, int y) const { return unpack(pixels_[size_t(y) * width_ + x]); }

void Raster::paint(const Shape& shape, const std::function<Color(Vec2)>& colourAt) {
  // The margin of 2 leaves room for the soft edge outside the bounds, and the limits keep the loop
  // within the buffer.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x)) - 2);
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y)) - 2);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.z)) + 2);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.w)) + 2);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = shape.distance(p);
      // Coverage falls from 1 to 0 across the pixel around the edge: a distance of -0.5 gives 1, 0
      // gives 0.5 and 0.5 gives 0.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      Color src = colourAt(p);
      const float sa = src.a * coverage;
      uint32_t& px = pixels_[size_t(y) * width_ + x];
      const Color dst = unpack(px);
      const float oa = sa + dst.a * (1 - sa);
      Color out{0, 0, 0, oa};
      if (oa > 0) {
        // Colours are weighted by alpha, then divided by the new alpha, as the buffer holds
        // straight alpha. White at half coverage over a clear pixel gives alpha 0.5 and red 0.5 /
        // 0.5 = 1, not grey.
        out.r = (src.r * sa + dst.r * dst.a * (1 - sa)) / oa;
        out.g = (src.g * sa + dst.g * dst.a * (1 - sa)) / oa;
        out.b = (src.b * sa + dst.b * dst.a * (1 - sa)) / oa;
      }
      px = pack(out);
    }
  }
}

void Raster::fill(const Shape& shape, Color colour) {
  paint(shape, [colour](Vec2) { return colour; });
}

void Raster::fillGradient(const Shape& shape, Color top, Color bottom, float y0, float y1) {
  paint(shape, [=](Vec2 p) {
    const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Color::lerp(top, bottom, t);
  });
}

void Raster::outlined(const Shape& shape, Color inside, Color outline, float width) {
  fill(shape, outline);
  // The inside is blended over the outline, so a translucent inside lets the outline colour show
  // through.
  fill(shape.grown(-width), inside);
}

void Raster::stamp(const Raster& src, Vec4 box, Color tint) {
  if (box.z <= 0 || box.w <= 0 || src.width_ < 1 || src.height_ < 1) return;
  auto sample = [&src](float u, float v) {
    // The half shifts texel centres onto whole numbers, and the clamp repeats the border texels
    // instead of reading past them.
    const float x = std::clamp(u * src.width_ - 0.5f, 0.0f, src.width_ - 1.0f);
    const float y = std::clamp(v * src.height_ - 0.5f, 0.0f, src.height_ - 1.0f);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, src.width_ - 1), y1 = std::min(y0 + 1, src.height_ - 1);
    const float fx = x - x0, fy = y - y0;
    // Premultiplied while filtering so transparent texels do not darken the edge.
    auto pm = [&src](int px, int py) {
      const Color c = src.at(px, py);
      return Vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    };
    const Vec4 top = glm::mix(pm(x0, y0), pm(x1, y0), fx);
    const Vec4 bottom = glm::mix(pm(x0, y1), pm(x1, y1), fx);
    return glm::mix(top, bottom, fy);
  };
  // With a box on whole pixels, the outermost pixel centres lie 0.5 inside, so they get full
  // coverage and the picture has no softened border.
  const Shape area = shapes::roundRect({box.x + box.z / 2, box.y + box.w / 2}, {box.z / 2, box.w / 2}, 0);
  paint(area, [&](Vec2 p) {
    const Vec4 c = sample((p.x - box.x) / box.z, (p.y - box.y) / box.w);
    if (c.a <= 0) return Color{0, 0, 0, 0};
    return Color{c.r / c.a * tint.r, c.g / c.a * tint.g, c.b / c.a * tint.b, c.a * tint.a};
  });
}

}  // namespace platform
