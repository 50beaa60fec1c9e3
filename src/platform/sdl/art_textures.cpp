#include "platform/sdl/art_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {

namespace {

constexpr uint64_t kEvictAfterFrames = 600;

uint32_t packRgb(Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16);
}

// tinted × rgb, then the overlay over it (straight alpha, source-over).
std::vector<uint32_t> compose(const ArtImage& image, uint32_t rgb) {
  const float tr = (rgb & 0xff) / 255.0f, tg = ((rgb >> 8) & 0xff) / 255.0f, tb = ((rgb >> 16) & 0xff) / 255.0f;
  const auto& base = image.tinted.pixels();
  std::vector<uint32_t> out(base.size());
  const std::vector<uint32_t>* over = image.overlay ? &image.overlay->pixels() : nullptr;
  for (size_t i = 0; i < base.size(); ++i) {
    const uint32_t p = base[i];
    float r = (p & 0xff) / 255.0f * tr, g = ((p >> 8) & 0xff) / 255.0f * tg, b = ((p >> 16) & 0xff) / 255.0f * tb;
    float a = ((p >> 24) & 0xff) / 255.0f;
    if (over) {
      const uint32_t q = (*over)[i];
      const float sa = ((q >> 24) & 0xff) / 255.0f;
      if (sa > 0) {
        const float oa = sa + a * (1 - sa);
        r = ((q & 0xff) / 255.0f * sa + r * a * (1 - sa)) / oa;
        g = (((q >> 8) & 0xff) / 255.0f * sa + g * a * (1 - sa)) / oa;
        b = (((q >> 16) & 0xff) / 255.0f * sa + b * a * (1 - sa)) / oa;
        a = oa;
      }
    }
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    out[i] = ch(r) | (ch(g) << 8) | (ch(b) << 16) | (ch(a) << 24);
  }
  return out;
}

}  // namespace

ArtTextures::ArtTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

ArtTextures::~ArtTextures() {
  auto release = [](Entry& e) {
    if (e.texture.tinted) SDL_DestroyTexture(e.texture.tinted);
    for (auto& [key, c] : e.copies) SDL_DestroyTexture(c.texture);
  };
  for (auto& [name, e] : entries_) release(*e);
  if (fallback_) release(*fallback_);
}

SDL_Texture* ArtTextures::upload(SDL_Renderer* renderer, const Raster& raster) {
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, raster.width(),
                                       raster.height());
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, raster.pixels().data(), raster.width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Art is drawn at roughly its on-screen size; linear filtering keeps scaled edges smooth.
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

ArtTextures::Entry& ArtTextures::entry(std::string_view name) {
  const std::string key(name);
  if (auto it = entries_.find(key); it != entries_.end()) return *it->second;
  if (auto image = drawArt(name)) {
    auto e = std::make_unique<Entry>();
    e->image = std::move(*image);
    e->texture = {upload(renderer_, e->image.tinted), e->image.tinted.width(), e->image.tinted.height(),
                  e->image.sliceBorder, true};
    return *entries_.emplace(key, std::move(e)).first->second;
  }
  if (!fallback_) {
    fallback_ = std::make_unique<Entry>();
    fallback_->image = drawFallbackArt();
    fallback_->texture = {upload(renderer_, fallback_->image.tinted), fallback_->image.tinted.width(),
                          fallback_->image.tinted.height(), fallback_->image.sliceBorder, false};
  }
  return *fallback_;
}

const ArtTexture& ArtTextures::get(std::string_view name) { return entry(name).texture; }

SDL_Texture* ArtTextures::composed(std::string_view name, Color colour) {
  Entry& e = entry(name);
  const uint32_t rgb = packRgb(colour);
  auto it = e.copies.find(rgb);
  if (it == e.copies.end()) {
    const auto pixels = compose(e.image, rgb);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         e.image.tinted.width(), e.image.tinted.height());
    if (!tex) return e.texture.tinted;
    SDL_UpdateTexture(tex, nullptr, pixels.data(), e.image.tinted.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; })) opaque_.insert(tex);
    it = e.copies.emplace(rgb, Copy{tex, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void ArtTextures::endFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  auto sweep = [this](Entry& e) {
    for (auto it = e.copies.begin(); it != e.copies.end();) {
      if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
        opaque_.erase(it->second.texture);
        if (onEvict_) onEvict_(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        it = e.copies.erase(it);
      } else {
        ++it;
      }
    }
  };
  for (auto& [name, e] : entries_) sweep(*e);
  if (fallback_) sweep(*fallback_);
}

void ArtTextures::prepareBlend(SDL_Texture* texture, float alpha) const {
  if (!texture) return;
  const bool copy = alpha >= 0.999f && opaque_.count(texture) > 0;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

size_t ArtTextures::composedCount() const {
  size_t n = fallback_ ? fallback_->copies.size() : 0;
  for (const auto& [name, e] : entries_) n += e->copies.size();
  return n;
}

}  // namespace platform::sdl
