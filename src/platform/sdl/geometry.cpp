#include "platform/sdl/geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

static_assert(sizeof(SDL_Color) == 4);

namespace {

// Cuts a copy of `src` into `dst` down to the part over [0, view) on one axis, at whole
// texels with at least one to spare on each side: the scale and the filtering of what is
// seen stay as they were. The cut moves in steps of about 32 pixels, so that a shaking
// camera keeps cutting a backdrop tile the same way (and its kept stretch stays good).
// `mirrored`: the copy runs backwards through its source on this axis. False when none of
// it is in view.
bool cropAxis(int& s0, int& sl, float& d0, float& dl, bool mirrored, int view) {
  const float lo = std::max(d0, 0.0f), hi = std::min(d0 + dl, static_cast<float>(view));
  if (hi <= lo || sl <= 0 || dl <= 0) return false;
  if (lo <= d0 && hi >= d0 + dl) return true;
  const float perTexel = dl / static_cast<float>(sl);
  const int step = std::max(1, static_cast<int>(std::ceil(32.0f / perTexel)));
  // Texels counted from the destination's start.
  const int first = static_cast<int>(std::floor((lo - d0) / perTexel)) - 1;
  const int last = static_cast<int>(std::ceil((hi - d0) / perTexel)) + 1;
  const int t0 = std::max(0, first / step * step);
  const int t1 = std::min(sl, (last + step - 1) / step * step);
  d0 += static_cast<float>(t0) * perTexel;
  dl = static_cast<float>(t1 - t0) * perTexel;
  s0 += mirrored ? sl - t1 : t0;
  sl = t1 - t0;
  return true;
}

bool cropToView(SDL_Rect& src, SDL_FRect& dst, int flip, int viewW, int viewH) {
  return cropAxis(src.x, src.w, dst.x, dst.w, (flip & SDL_FLIP_HORIZONTAL) != 0, viewW) &&
         cropAxis(src.y, src.h, dst.y, dst.h, (flip & SDL_FLIP_VERTICAL) != 0, viewH);
}

}  // namespace

Rgba8 toRgba8(Color c) {
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

std::vector<Patch> nineSlice(Vec2 bq, Vec2 bt) {
  if (bq.x <= 0 && bq.y <= 0) return {Patch{}};
  bq = glm::min(bq, Vec2(0.5f));
  const float qx[4] = {0, bq.x, 1 - bq.x, 1}, qy[4] = {0, bq.y, 1 - bq.y, 1};
  const float tx[4] = {0, bt.x, 1 - bt.x, 1}, ty[4] = {0, bt.y, 1 - bt.y, 1};
  std::vector<Patch> out;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (qx[i + 1] <= qx[i] || qy[j + 1] <= qy[j]) continue;
      out.push_back({{qx[i], qy[j]}, {qx[i + 1], qy[j + 1]}, {tx[i], ty[j]}, {tx[i + 1], ty[j + 1]}});
    }
  return out;
}

void clipPatches(std::vector<Patch>& patches, Vec2 lo, Vec2 hi) {
  std::vector<Patch> out;
  for (Patch p : patches) {
    Patch c = p;
    for (int axis = 0; axis < 2; ++axis) {
      const float a = std::max(p.quad0[axis], lo[axis]);
      const float b = std::min(p.quad1[axis], hi[axis]);
      const float span = p.quad1[axis] - p.quad0[axis];
      if (b <= a || span <= 0) {
        c.quad0[axis] = c.quad1[axis] = -1;
        break;
      }
      const float t0 = (a - p.quad0[axis]) / span, t1 = (b - p.quad0[axis]) / span;
      c.quad0[axis] = a;
      c.quad1[axis] = b;
      c.tex0[axis] = p.tex0[axis] + (p.tex1[axis] - p.tex0[axis]) * t0;
      c.tex1[axis] = p.tex0[axis] + (p.tex1[axis] - p.tex0[axis]) * t1;
    }
    if (c.quad1.x > c.quad0.x && c.quad1.y > c.quad0.y) out.push_back(c);
  }
  patches = std::move(out);
}

Vec2 pointIn(const Corners& c, Vec2 uv) {
  const Vec2 top = c[0] + (c[1] - c[0]) * uv.x;
  const Vec2 bottom = c[3] + (c[2] - c[3]) * uv.x;
  return top + (bottom - top) * uv.y;
}

void GeometryBatch::use(SDL_Texture* texture) {
  if (texture != texture_ && !indices_.empty()) flush();
  texture_ = texture;
}

int GeometryBatch::vertex(Vec2 p, Rgba8 c, Vec2 t) {
  vertices_.push_back({p.x, p.y, c, t.x, t.y});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::flush() {
  if (indices_.empty()) return;
  std::vector<SDL_Vertex> v(vertices_.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const Vertex& s = vertices_[i];
    v[i].position = {s.x, s.y};
    v[i].color = {s.c.r, s.c.g, s.c.b, s.c.a};
    v[i].tex_coord = {s.u, s.v};
  }
  SDL_RenderGeometry(renderer_, texture_, v.data(), static_cast<int>(v.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++drawCalls_;
  triangles_ += static_cast<long>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

bool GeometryBatch::copyRectangle(SDL_Texture* texture, Vec2 a, Vec2 b, Vec2 d, Vec2 tex0, Vec2 tex1, Rgba8 colour) {
  // A rectangle in any rotation (mirrored or not) maps onto one copy call, which the
  // software renderer blits far faster than it fills triangles.
  const Vec2 e1 = b - a, e2 = d - a;
  const float l1 = glm::length(e1), l2 = glm::length(e2);
  if (l1 < 1e-3f || l2 < 1e-3f) return true;  // nothing to see
  if (std::abs(glm::dot(e1, e2)) > 1e-3f * l1 * l2) return false;
  const float cross = e1.x * e2.y - e1.y * e2.x;
  const bool mirrored = cross < 0;
  const Vec2 across = mirrored ? -e1 : e1;
  const float angle = headingDegrees(across);
  // Only unturned rectangles (flips included) are copied: the software renderer turns a
  // copy by building a rotated surface each time, slower than filling two triangles.
  const bool upright = std::abs(angle) < 0.05f;
  const bool upsideDown = std::abs(std::abs(angle) - 180.0f) < 0.05f;
  if (!upright && !upsideDown) return false;
  // Edges snap to whole pixels, each edge on its own, so that the pieces of a nine-slice
  // image meet without a seam.
  const Vec2 c = a + e1 + e2;
  const Vec2 lo = glm::min(glm::min(a, b), glm::min(c, d)), hi = glm::max(glm::max(a, b), glm::max(c, d));
  const int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  const int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (!texture) {
    flush();
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &dst);
    ++drawCalls_;
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const Vec2 tlo = glm::min(tex0, tex1), thi = glm::max(tex0, tex1);
  SDL_Rect src{static_cast<int>(std::lround(tlo.x * tw)), static_cast<int>(std::lround(tlo.y * th)), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(thi.x * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(thi.y * th)) - src.y);
  int flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (upsideDown) flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  // Texture coordinates running backwards flip the image on that axis.
  if (tex1.x < tex0.x) flip ^= SDL_FLIP_HORIZONTAL;
  if (tex1.y < tex0.y) flip ^= SDL_FLIP_VERTICAL;
  // SDL's software renderer builds a flipped or tinted stretch at its whole size before it
  // clips: a backdrop tile several screens wide, mostly or wholly off screen, cost tens of
  // milliseconds a frame. Only the part in view is stretched.
  if (shortcuts_ && !cropToView(src, dst, flip, ow, oh)) return true;
  flush();
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  const SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                       static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                       static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
  if (whole.w <= 0 || whole.h <= 0) return true;
  const auto u = shortcuts_ ? uniform_.find(texture) : uniform_.end();
  auto fillUniform = [&] {
    auto channel = [&u](int shift, uint8_t mod) { return static_cast<Uint8>(((u->second >> shift) & 0xff) * mod / 255); };
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, channel(0, colour.r), channel(8, colour.g), channel(16, colour.b), colour.a);
    SDL_RenderFillRect(renderer_, &whole);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
    return true;
  };
  // One colour all over and opaque (plain sky, soil): a fill at memory speed, no copy kept.
  // A see-through one (a dimming backdrop) blends faster as a kept copy than as a fill.
  if (u != uniform_.end() && mode == SDL_BLENDMODE_NONE) return fillUniform();
  const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
  if (shortcuts_ && mode == SDL_BLENDMODE_NONE && white && static_cast<long>(whole.w) * whole.h > 60000 &&
      (whole.w > src.w * 3 / 2 || whole.h > src.h * 3 / 2) && copyPrescaled(texture, &src, &whole, flip)) {
    ++drawCalls_;
    return true;
  }
  // A stretch, tint, fade or flip is per-pixel work for the software renderer; done once
  // into a kept copy, what stays the same from frame to frame is a plain blit.
  const bool plain = white && flip == SDL_FLIP_NONE && src.w == whole.w && src.h == whole.h;
  if (!plain && copies_.draw(texture, src, whole, flip, colour.r, colour.g, colour.b, colour.a)) {
    ++drawCalls_;
    triangles_ += 2;
    return true;
  }
  // Not kept at this size: a filled rectangle is the same picture without stretching a
  // single texel.
  if (u != uniform_.end()) return fillUniform();
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  else
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
  triangles_ += 2;
  return true;
}

size_t GeometryBatch::PrescaleKeyHash::operator()(const PrescaleKey& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  for (const int v : {k.src[0], k.src[1], k.src[2], k.src[3], k.size[0], k.size[1], k.flip})
    h ^= std::hash<int>()(v) + static_cast<size_t>(0x9e3779b97f4a7c15ULL) + (h << 6) + (h >> 2);
  return h;
}

GeometryBatch::~GeometryBatch() {
  for (auto& [key, p] : prescaled_)
    if (p.target) SDL_DestroyTexture(p.target);
}

void GeometryBatch::forget(SDL_Texture* texture) {
  copies_.forget(texture);
  uniform_.erase(texture);
  for (auto it = prescaled_.begin(); it != prescaled_.end();) {
    if (it->first.texture == texture) {
      if (it->second.target) SDL_DestroyTexture(it->second.target);
      it = prescaled_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(prescaleAsked_, [texture](const auto& asked) { return asked.first.texture == texture; });
}

void GeometryBatch::endFrame() {
  copies_.endFrame();
  ++frame_;
  std::erase_if(prescaleAsked_, [this](const auto& asked) { return asked.second.lastFrame + 1 < frame_; });
  // A stretch not drawn for a second (the camera moved on) goes.
  constexpr uint64_t kUnusedFrames = 120;
  if (frame_ % 30 != 0) return;
  for (auto it = prescaled_.begin(); it != prescaled_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.target) SDL_DestroyTexture(it->second.target);
      it = prescaled_.erase(it);
    } else {
      ++it;
    }
  }
}

bool GeometryBatch::copyPrescaled(SDL_Texture* texture, const void* srcRect, const void* dstRect, int flip) {
  const SDL_Rect& src = *static_cast<const SDL_Rect*>(srcRect);
  const SDL_Rect& dst = *static_cast<const SDL_Rect*>(dstRect);
  // By size, not place: a shaking camera moves the backdrop without resizing it.
  const PrescaleKey key{texture, {src.x, src.y, src.w, src.h}, {dst.w, dst.h}, flip};
  if (auto it = prescaled_.find(key); it != prescaled_.end()) {
    it->second.lastUsed = frame_;
    SDL_RenderCopy(renderer_, it->second.target, nullptr, &dst);
    return true;
  }
  // Build only once the same stretch has been asked for a tenth of a second running: a
  // camera that glides to a new framing keeps a size for a few frames at a time, and a
  // copy built for those (a screen of fresh memory and a stretch) would go unused.
  constexpr int kSteadyFrames = 12;
  Asked& asked = prescaleAsked_[key];
  if (asked.lastFrame != frame_) asked.frames = asked.lastFrame + 1 == frame_ ? asked.frames + 1 : 1;
  asked.lastFrame = frame_;
  if (asked.frames < kSteadyFrames) return false;
  prescaleAsked_.erase(key);
  // A texture's earlier stretches that this frame has not drawn go now rather than after
  // their second unused: each is a screen of pixels, and a camera that zooms out as a tower
  // grows leaves one behind at every framing.
  for (auto it = prescaled_.begin(); it != prescaled_.end();) {
    if (it->first.texture == texture && it->second.lastUsed != frame_) {
      if (it->second.target) SDL_DestroyTexture(it->second.target);
      it = prescaled_.erase(it);
    } else {
      ++it;
    }
  }
  // The copy was cut to what is in view, so this is at most a little over a screen.
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, dst.w, dst.h);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return false;
  }
  const SDL_Rect whole{0, 0, dst.w, dst.h};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopyEx(renderer_, texture, &src, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  prescaled_[key] = Prescaled{target, frame_};
  SDL_RenderCopy(renderer_, target, nullptr, &dst);
  return true;
}

void GeometryBatch::addPatches(SDL_Texture* texture, const Corners& corners, const std::vector<Patch>& patches,
                               Rgba8 colour) {
  for (const Patch& p : patches) {
    const Vec2 a = pointIn(corners, p.quad0), b = pointIn(corners, {p.quad1.x, p.quad0.y});
    const Vec2 c = pointIn(corners, p.quad1), d = pointIn(corners, {p.quad0.x, p.quad1.y});
    if (preferCopies_ && copyRectangle(texture, a, b, d, p.tex0, p.tex1, colour)) continue;
    // A turned one-colour picture (a graph's line) is the same as plain triangles in that
    // colour, which the software renderer fills without sampling a texture.
    SDL_Texture* drawn = texture;
    Rgba8 shade = colour;
    if (const auto u = texture && shortcuts_ ? uniform_.find(texture) : uniform_.end(); u != uniform_.end()) {
      auto channel = [&u](int shift, uint8_t mod) { return static_cast<uint8_t>(((u->second >> shift) & 0xff) * mod / 255); };
      drawn = nullptr;
      shade = {channel(0, colour.r), channel(8, colour.g), channel(16, colour.b), colour.a};
    }
    use(drawn);
    const int ia = vertex(a, shade, p.tex0);
    const int ib = vertex(b, shade, {p.tex1.x, p.tex0.y});
    const int ic = vertex(c, shade, p.tex1);
    const int id = vertex(d, shade, {p.tex0.x, p.tex1.y});
    indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
  }
}

void GeometryBatch::addQuad(SDL_Texture* texture, const Corners& corners, Rgba8 colour, Vec2 tex0, Vec2 tex1) {
  addPatches(texture, corners, {Patch{{0, 0}, {1, 1}, tex0, tex1}}, colour);
}

void GeometryBatch::addGradientQuad(const Corners& corners, const std::array<Rgba8, 4>& colours) {
  use(nullptr);
  const int a = vertex(corners[0], colours[0], {0, 0});
  const int b = vertex(corners[1], colours[1], {1, 0});
  const int c = vertex(corners[2], colours[2], {1, 1});
  const int d = vertex(corners[3], colours[3], {0, 1});
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void GeometryBatch::addRadial(SDL_Texture* texture, const Corners& corners, float startDegrees, float sweepDegrees,
                              bool clockwise, Rgba8 colour) {
  sweepDegrees = std::clamp(sweepDegrees, 0.0f, 360.0f);
  if (sweepDegrees <= 0) return;
  use(texture);
  // Points on the unit square's edge along a direction from its centre (v grows down).
  auto edgePoint = [](float degrees) {
    const float a = glm::radians(degrees);
    const Vec2 d{std::sin(a), -std::cos(a)};
    const float s = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f, 0.5f) + d * s;
  };
  const int steps = std::max(2, static_cast<int>(std::ceil(sweepDegrees / 6.0f)));
  const int centre = vertex(pointIn(corners, {0.5f, 0.5f}), colour, {0.5f, 0.5f});
  int prev = -1;
  for (int i = 0; i <= steps; ++i) {
    const float deg = startDegrees + (clockwise ? 1.0f : -1.0f) * sweepDegrees * i / steps;
    const Vec2 uv = edgePoint(deg);
    const int cur = vertex(pointIn(corners, uv), colour, uv);
    if (prev >= 0) indices_.insert(indices_.end(), {centre, prev, cur});
    prev = cur;
  }
}

void GeometryBatch::addStrip(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<float>& widths,
                             const std::vector<Rgba8>& colours) {
  if (points.size() < 2) return;
  use(texture);
  const size_t n = points.size();
  int prevL = -1, prevR = -1;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 dir = i + 1 < n ? points[i + 1] - points[i] : points[i] - points[i - 1];
    const float len = glm::length(dir);
    const Vec2 normal = len > 0 ? Vec2(-dir.y, dir.x) / len : Vec2(0, 1);
    const float halfWidth = 0.5f * widths[std::min(i, widths.size() - 1)];
    const Rgba8 c = colours[std::min(i, colours.size() - 1)];
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const int l = vertex(points[i] + normal * halfWidth, c, {t, 0});
    const int r = vertex(points[i] - normal * halfWidth, c, {t, 1});
    if (prevL >= 0) indices_.insert(indices_.end(), {prevL, l, r, prevL, r, prevR});
    prevL = l;
    prevR = r;
  }
}

void GeometryBatch::addTriangle(SDL_Texture* texture, Vec2 a, Vec2 b, Vec2 c, Rgba8 colour, Vec2 ta, Vec2 tb, Vec2 tc) {
  use(texture);
  const int i = vertex(a, colour, ta), j = vertex(b, colour, tb), k = vertex(c, colour, tc);
  indices_.insert(indices_.end(), {i, j, k});
}

}  // namespace platform::sdl
