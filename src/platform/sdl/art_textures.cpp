#include "platform/sdl/art_textures.h"

#include "platform/sdl/art.h"

#include <SDL.h>

namespace platform::sdl {

namespace {
ArtTexture uploadImage(SDL_Renderer* renderer, const ArtImage& image, bool known) {
  ArtTexture t;
  t.tinted = ArtTextures::upload(renderer, image.tinted);
  if (image.overlay) t.overlay = ArtTextures::upload(renderer, *image.overlay);
  t.width = image.tinted.width();
  t.height = image.tinted.height();
  t.sliceBorder = image.sliceBorder;
  t.known = known;
  return t;
}

void release(ArtTexture& t) {
  if (t.tinted) SDL_DestroyTexture(t.tinted);
  if (t.overlay) SDL_DestroyTexture(t.overlay);
  t = {};
}
}  // namespace

ArtTextures::ArtTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

ArtTextures::~ArtTextures() {
  for (auto& [name, t] : textures_) release(t);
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

const ArtTexture& ArtTextures::get(std::string_view name) {
  const std::string key(name);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (auto image = drawArt(name)) return textures_.emplace(key, uploadImage(renderer_, *image, true)).first->second;
  if (!fallback_) fallback_ = std::make_unique<ArtTexture>(uploadImage(renderer_, drawFallbackArt(), false));
  return *fallback_;
}

}  // namespace platform::sdl
