// A small CPU canvas for drawing procedural images once, before they become a
// texture. Shapes are signed distance functions (negative inside, in pixels), which gives
// anti-aliased edges, insets and outlines from one description.
// Pixels are RGBA, 8 bits each, premultiplied by nothing (straight alpha), row major,
// origin top left; the buffer lives as long as the Raster.
#pragma once

#include "platform/core/math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct Shape {
  std::function<float(Vec2)> distance;  // signed distance in pixels
  Vec4 bounds{0, 0, 0, 0};              // minX, minY, maxX, maxY the shape can cover

  [[nodiscard]] Shape grown(float by) const;  // offset outwards (negative: inwards)
};

namespace shapes {
Shape circle(Vec2 centre, float radius);
// A rectangle with rounded corners, turned by `degrees` about its centre.
Shape roundRect(Vec2 centre, Vec2 halfSize, float cornerRadius, float degrees = 0);
// Any simple polygon (convex or not), points in order.
Shape polygon(std::vector<Vec2> points);
Shape capsule(Vec2 a, Vec2 b, float radius);
Shape ring(Vec2 centre, float radius, float thickness);
Shape star(Vec2 centre, float outer, float inner, int points, float degrees = -90);
Shape gear(Vec2 centre, float outer, float inner, int teeth);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape cut);
Shape intersect(Shape a, Shape b);
}  // namespace shapes

class Raster {
 public:
  Raster(int width, int height);  // fully transparent
  // Takes `pixels` as they are (width × height of them, packed as pixels() gives them).
  Raster(int width, int height, std::vector<uint32_t> pixels);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] const std::vector<uint32_t>& pixels() const { return pixels_; }
  [[nodiscard]] Color at(int x, int y) const;

  // Paints `colour` over the shape with source-over blending.
  void fill(const Shape& shape, Color colour);
  // Vertical gradient from `top` at y0 to `bottom` at y1, clipped to the shape.
  void fillGradient(const Shape& shape, Color top, Color bottom, float y0, float y1);
  // The shape in `outline`, then its interior `width` pixels in, in `inside`.
  void outlined(const Shape& shape, Color inside, Color outline, float width);
  // Paints another raster scaled into the box (x, y, w, h), bilinear, times `tint`.
  void stamp(const Raster& source, Vec4 box, Color tint = Color{1, 1, 1, 1});

 private:
  void paint(const Shape& shape, const std::function<Color(Vec2)>& colourAt);
  int width_, height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace platform
