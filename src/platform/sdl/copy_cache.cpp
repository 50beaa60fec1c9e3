#include "platform/sdl/copy_cache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::sdl {

namespace {
constexpr uint64_t kUnusedFrames = 120;
// Screens of pixels all copies may hold together.
constexpr long kScreens = 3;
// A copy is kept once asked for this many frames running: a camera gliding to a new
// framing resizes every sprite, holding each size for a frame or two, and copies built
// for those would go unused.
constexpr int kSteadyFrames = 3;
// Screens of pixels built in one frame at most; the rest wait for the next frames (drawn
// the direct way meanwhile), so the first frames of a scene do not build every copy at once.
constexpr double kBuildScreensPerFrame = 0.5;
}  // namespace

size_t CopyCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  // 64 bits wide on every target: `long` is 32 bits in the browser build, too narrow for rgba.
  for (const int64_t v : {int64_t{k.sx}, int64_t{k.sy}, int64_t{k.sw}, int64_t{k.sh}, int64_t{k.dw}, int64_t{k.dh},
                          int64_t{k.flip}, int64_t{k.blend}, int64_t{k.rgba}})
    h ^= std::hash<int64_t>()(v) + static_cast<size_t>(0x9e3779b97f4a7c15ULL) + (h << 6) + (h >> 2);
  return h;
}

CopyCache::~CopyCache() {
  for (auto& [key, copy] : copies_) release(copy);
}

void CopyCache::release(Copy& copy) {
  if (!copy.target) return;
  int w = 0, h = 0;
  SDL_QueryTexture(copy.target, nullptr, nullptr, &w, &h);
  pixels_ -= static_cast<long>(w) * h;
  SDL_DestroyTexture(copy.target);
  copy.target = nullptr;
}

void CopyCache::setEnabled(bool on) {
  enabled_ = on;
  if (on) return;
  for (auto& [key, copy] : copies_) release(copy);
  copies_.clear();
  asked_.clear();
}

bool CopyCache::draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, uint8_t r, uint8_t g,
                     uint8_t b, uint8_t a) {
  if (!enabled_ || !texture || dst.w <= 0 || dst.h <= 0) return false;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Bigger than the screen: the whole copy would be mostly off it.
  if (static_cast<long>(dst.w) * dst.h > static_cast<long>(ow) * oh) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  const Key key = keyOf(texture, src, dst, flip, static_cast<int>(blend), r, g, b, a);
  SDL_Texture* target = nullptr;
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    target = it->second.target;
  } else {
    Asked& asked = asked_[key];
    // Twice in one frame (mirrored twins) counts as steady at once.
    if (asked.lastFrame == frame_ && asked.frames > 0)
      asked.frames = kSteadyFrames;
    else
      asked.frames = asked.lastFrame + 1 == frame_ ? asked.frames + 1 : 1;
    asked.lastFrame = frame_;
    const long area = static_cast<long>(dst.w) * dst.h;
    const bool inBudget = builtNow_ == 0 || static_cast<double>(builtNow_ + area) <=
                                                kBuildScreensPerFrame * static_cast<double>(ow) * oh;
    if (asked.frames < kSteadyFrames || !inBudget) return false;
    target = build(key, src);
    if (!target) return false;
    builtNow_ += area;
    asked_.erase(key);
    copies_[key] = Copy{target, frame_};
    trim();
  }
  // Drawn exactly as the original would blend, with the tint, fade and flip already in.
  SDL_SetTextureBlendMode(target, blend);
  SDL_RenderCopy(renderer_, target, nullptr, &dst);
  return true;
}

CopyCache::Key CopyCache::keyOf(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, int blend,
                                uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {texture, src.x, src.y, src.w, src.h, dst.w, dst.h, flip, blend,
          static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
              (static_cast<uint32_t>(a) << 24)};
}

SDL_Texture* CopyCache::build(const Key& key, const SDL_Rect& src) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, key.dw, key.dh);
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  Uint8 pr = 0, pg = 0, pb = 0, pa = 0;
  SDL_GetRenderDrawColor(renderer_, &pr, &pg, &pb, &pa);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The stretched, tinted texels themselves, alpha included: blending happens when the
  // copy is drawn.
  SDL_Texture* texture = key.texture;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, key.rgba & 0xff, (key.rgba >> 8) & 0xff, (key.rgba >> 16) & 0xff);
  SDL_SetTextureAlphaMod(texture, key.rgba >> 24);
  const SDL_Rect whole{0, 0, key.dw, key.dh};
  SDL_RenderCopyEx(renderer_, texture, &src, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(key.flip));
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(key.blend));
  SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
  SDL_SetRenderDrawColor(renderer_, pr, pg, pb, pa);
  pixels_ += static_cast<long>(key.dw) * key.dh;
  return target;
}

void CopyCache::forget(SDL_Texture* texture) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->first.texture == texture) {
      release(it->second);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(asked_, [texture](const auto& asked) { return asked.first.texture == texture; });
}

void CopyCache::trim() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const long budget = kScreens * static_cast<long>(ow) * oh;
  if (pixels_ <= budget) return;
  // Least recently used first, never what this frame uses.
  std::vector<std::pair<uint64_t, Key>> order;
  for (const auto& [key, copy] : copies_)
    if (copy.lastUsed < frame_) order.emplace_back(copy.lastUsed, key);
  std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [used, key] : order) {
    if (pixels_ <= budget) break;
    auto it = copies_.find(key);
    release(it->second);
    copies_.erase(it);
  }
}

void CopyCache::endFrame() {
  ++frame_;
  builtNow_ = 0;
  std::erase_if(asked_, [this](const auto& asked) { return asked.second.lastFrame + 1 < frame_; });
  if (frame_ % 30 != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      release(it->second);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::sdl
