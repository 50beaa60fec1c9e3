#include "platform/sdl/ui_layer_cache.h"

#include "platform/core/node.h"
#include "platform/sdl/geometry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// New text images made for a picture in one frame, at most (each costs a fraction of a
// millisecond).
constexpr int kTextsPerFrame = 6;
// Elements drawn into a picture in one frame, at most.
constexpr size_t kElementsPerFrame = 48;

// The layer's target holds colours already multiplied by their alpha (everything was
// blended over clear pixels); the copy onto the screen blends plain alpha, so it is divided
// out once here.
void toPlainAlpha(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
  }
}

}  // namespace

bool UiLayerCache::ItemKey::sameAs(const ItemKey& o) const {
  if (kind != o.kind || component != o.component || flags != o.flags || content != o.content) return false;
  if (rect.min != o.rect.min || rect.max != o.rect.max || color != o.color) return false;
  if (!std::equal(std::begin(numbers), std::end(numbers), std::begin(o.numbers))) return false;
  // Taken back out of a scaled root, the same matrix differs in its last bits from frame to
  // frame: far below a pixel either way.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r)
      if (std::abs(relative[c][r] - o.relative[c][r]) > (c == 3 ? 0.05f : 1e-4f)) return false;
  return true;
}

UiLayerCache::~UiLayerCache() {
  for (auto& [root, layer] : layers_) release(layer);
}

void UiLayerCache::release(Layer& layer) {
  if (layer.target) SDL_DestroyTexture(layer.target);
  if (layer.picture) SDL_DestroyTexture(layer.picture);
  if (layer.scratch) SDL_DestroyTexture(layer.scratch);
  layer.target = layer.picture = layer.scratch = nullptr;
  layer.built = false;
  layer.drawn = 0;
}

void UiLayerCache::setEnabled(bool on) {
  enabled_ = on;
  if (!on) {
    for (auto& [root, layer] : layers_) release(layer);
    layers_.clear();
  }
}

size_t UiLayerCache::pictures() const {
  return static_cast<size_t>(std::count_if(layers_.begin(), layers_.end(), [](const auto& l) { return l.second.built; }));
}

void UiLayerCache::endFrame() {
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (it->second.lastFrame != frame_) {
      release(it->second);
      it = layers_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

bool UiLayerCache::draw(const Node& root, std::span<const UiDrawItem> items, const Canvas& canvas,
                        const DrawItem& drawItem, const MakeText& makeText) {
  auto direct = [&] {
    for (const UiDrawItem& item : items) drawItem(item);
    return false;
  };
  const Vec3 s = root.localScale();
  if (!enabled_ || items.empty() || std::min({std::abs(s.x), std::abs(s.y), std::abs(s.z)}) < 1e-3f) return direct();

  // Where every element would be with the root unscaled, and its matrix relative to that.
  const Mat4 unscale = glm::scale(Mat4(1.0f), 1.0f / s);
  const Mat4 unscaledRoot = root.worldMatrix() * unscale;
  const Mat4 back = glm::inverse(unscaledRoot);
  std::vector<ItemKey> keys;
  std::vector<Mat4> unscaled;
  keys.reserve(items.size());
  unscaled.reserve(items.size());
  for (const UiDrawItem& item : items) {
    ItemKey k;
    k.kind = item.kind;
    k.relative = unscale * back * item.matrix;
    k.rect = item.rect;
    k.color = item.color;
    if (item.image) {
      const UiImage& img = *item.image;
      k.component = item.image;
      k.content = img.sprite();
      k.numbers[0] = img.fillAmount();
      k.numbers[1] = img.spriteAspect();
      k.flags = static_cast<int>(img.fillMethod()) | static_cast<int>(img.fillOrigin()) << 4 |
                (img.fillClockwise() ? 1 << 8 : 0) | (img.preserveAspect() ? 1 << 9 : 0);
    } else if (item.text) {
      const UiText& t = *item.text;
      k.component = item.text;
      k.content = t.text();
      k.numbers[0] = t.fontSize();
      k.flags = static_cast<int>(t.alignment()) | (t.bold() ? 1 << 8 : 0) | (t.outline() ? 1 << 9 : 0);
    }
    unscaled.push_back(unscaledRoot * k.relative);
    keys.push_back(std::move(k));
  }

  Layer& layer = layers_[&root];
  layer.lastFrame = frame_;
  const Vec2 origin = canvas.canvasToScreen({0, 0});
  const float canvasScale = canvas.canvasToScreen({1, 0}).x - origin.x;
  bool same = origin == layer.canvasOrigin && canvasScale == layer.canvasScale && keys.size() == layer.keys.size();
  for (size_t i = 0; same && i < keys.size(); ++i) same = keys[i].sameAs(layer.keys[i]);
  if (!same) {
    // Pictured from the next frame that shows the same, so changing every frame costs
    // nothing extra.
    layer.keys = std::move(keys);
    layer.canvasOrigin = origin;
    layer.canvasScale = canvasScale;
    layer.built = false;
    layer.drawn = 0;
    return direct();
  }
  if (!layer.built && !build(layer, items, unscaled, canvas, drawItem, makeText)) return direct();

  // The picture's corners, moved with the root from the unscaled place to the real one.
  const Mat4 toScaled = root.worldMatrix() * back;
  auto place = [&](float x, float y) {
    const Vec4 p = toScaled * Vec4(canvas.screenToCanvas({x, y}), 0, 1);
    return canvas.canvasToScreen({p.x, p.y});
  };
  const auto x0 = static_cast<float>(layer.x), y0 = static_cast<float>(layer.y);
  const auto x1 = static_cast<float>(layer.x + layer.w), y1 = static_cast<float>(layer.y + layer.h);
  const Corners corners{place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)};
  if (!stretchUpright(layer, corners)) batch_.addQuad(layer.picture, corners, Rgba8{});
  return true;
}

bool UiLayerCache::stretchUpright(Layer& layer, const Corners& c) {
  // A blended stretch goes pixel by pixel through SDL's slowest copy; a plain stretch and
  // a blended copy at one size each take its fast ones. Only for pictures that are not
  // turned, and only while they are scaled (an unscaled one is a blended copy already).
  if (std::abs(c[0].y - c[1].y) > 0.01f || std::abs(c[0].x - c[3].x) > 0.01f || c[1].x <= c[0].x || c[3].y <= c[0].y)
    return false;
  const int x = static_cast<int>(std::lround(c[0].x)), y = static_cast<int>(std::lround(c[0].y));
  const int w = static_cast<int>(std::lround(c[1].x)) - x, h = static_cast<int>(std::lround(c[3].y)) - y;
  if (w <= 0 || h <= 0) return true;
  if (w == layer.w && h == layer.h) return false;
  if (w > layer.w || h > layer.h) return false;  // growing past its size: rare, the batch stretches it
  if (!layer.scratch) {
    layer.scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, layer.w, layer.h);
    if (!layer.scratch) return false;
    SDL_SetTextureBlendMode(layer.scratch, SDL_BLENDMODE_BLEND);
  }
  batch_.flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, layer.scratch) != 0) return false;
  const SDL_Rect part{0, 0, w, h};
  SDL_SetTextureBlendMode(layer.picture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, layer.picture, nullptr, &part);
  SDL_SetTextureBlendMode(layer.picture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  const SDL_Rect dst{x, y, w, h};
  SDL_RenderCopy(renderer_, layer.scratch, &part, &dst);
  return true;
}

bool UiLayerCache::build(Layer& layer, std::span<const UiDrawItem> items, const std::vector<Mat4>& unscaled,
                         const Canvas& canvas, const DrawItem& drawItem, const MakeText& makeText) {
  int made = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].text) continue;
    UiDrawItem whole = items[i];
    whole.matrix = unscaled[i];
    if (makeText(whole) && ++made >= kTextsPerFrame) return false;
  }
  // Every element draws within its rectangle (texts shrink to fit), so their union bounds
  // the picture. Parts off the screen are kept: they come into view as the root shrinks.
  Vec2 lo(1e9f), hi(-1e9f);
  for (size_t i = 0; i < items.size(); ++i) {
    const Rect& r = items[i].rect;
    for (const Vec2 corner : {r.min, r.max, Vec2(r.min.x, r.max.y), Vec2(r.max.x, r.min.y)}) {
      const Vec4 p = unscaled[i] * Vec4(corner, 0, 1);
      const Vec2 q = canvas.canvasToScreen({p.x, p.y});
      lo = glm::min(lo, q);
      hi = glm::max(hi, q);
    }
  }
  const int x = static_cast<int>(std::floor(lo.x)) - 1, y = static_cast<int>(std::floor(lo.y)) - 1;
  const int w = static_cast<int>(std::ceil(hi.x)) + 1 - x, h = static_cast<int>(std::ceil(hi.y)) + 1 - y;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
  if (layer.drawn == 0 && (!layer.target || w != layer.w || h != layer.h)) {
    release(layer);
    layer.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    layer.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!layer.target || !layer.picture) {
      release(layer);
      return false;
    }
    SDL_SetTextureBlendMode(layer.picture, SDL_BLENDMODE_BLEND);
    layer.w = w;
    layer.h = h;
  }
  layer.x = x;
  layer.y = y;

  batch_.flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, layer.target) != 0) return false;
  if (layer.drawn == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // The target's top left is the picture's place on screen.
  const Vec2 origin = canvas.canvasToScreen({0, 0});
  const float scale = canvas.canvasToScreen({1, 0}).x - origin.x;
  const Mat4 shift = glm::translate(Mat4(1.0f), {-static_cast<float>(x) / scale, static_cast<float>(y) / scale, 0});
  // A few dozen elements a frame: a whole screen of them drawn at once cost one 7 ms frame.
  const size_t end = std::min(items.size(), layer.drawn + kElementsPerFrame);
  for (size_t i = layer.drawn; i < end; ++i) {
    UiDrawItem moved = items[i];
    moved.matrix = shift * unscaled[i];
    drawItem(moved);
  }
  layer.drawn = end;
  if (end < items.size()) {
    batch_.flush();
    SDL_SetRenderTarget(renderer_, previous);
    return false;
  }
  batch_.flush();
  pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  if (!read) return false;
  toPlainAlpha(pixels_);
  if (SDL_UpdateTexture(layer.picture, nullptr, pixels_.data(), w * 4) != 0) return false;
  layer.built = true;
  return true;
}

}  // namespace platform::sdl
