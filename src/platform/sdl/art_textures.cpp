/*
 * Turns image names into renderer textures in steps, each made on first need and kept. A name is
 * resolved to an entry holding its pixels and size; textures are uploaded from those pixels only
 * when a caller asks for the tinted layer or for a copy in some colour. Copies carry the number of
 * the frame that last used them, and endFrame() advances that number and drops stale ones. A
 * destroyed texture is also reported to the eviction listener and removed from the opaque set.
 */
#include "platform/sdl/art_textures.h"

#include "platform/draw/image_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr uint64_t kEvictAfterFrames = 600;

// Alpha is left out, so a sprite that fades keeps using one copy. Channels are clamped, then
// rounded: 0.5 gives 127.5, stored as 128.
uint32_t packRgb(Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16);
}

}  // namespace

ArtTextures::ArtTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

ArtTextures::~ArtTextures() { clear(); }

// Leaves the entry's tinted pointer as it was, so the entry must be discarded afterwards, as
// clear() does.
void ArtTextures::release(Entry& e) {
  // Whoever keeps derived copies of a texture must forget them before it goes.
  auto destroy = [this](SDL_Texture* t) {
    if (!t) return;
    if (onEvict_) onEvict_(t);
    opaque_.erase(t);
    SDL_DestroyTexture(t);
  };
  destroy(e.texture.tinted);
  for (auto& [key, c] : e.copies) destroy(c.texture);
  e.copies.clear();
}

void ArtTextures::clear() {
  worker_.clear();
  backgroundStarted_ = false;
  for (auto& [name, e] : entries_) release(*e);
  if (fallback_) release(*fallback_);
  entries_.clear();
  // A name one library lacks may exist in the next, so misses are forgotten too.
  unknown_.clear();
  fallback_.reset();
}

void ArtTextures::setLibrary(ImageLibrary* library) {
  if (library == library_) return;
  clear();
  library_ = library;
}

SDL_Texture* ArtTextures::upload(SDL_Renderer* renderer, const Raster& raster) {
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, raster.width(),
                                       raster.height());
  if (!tex) return nullptr;
  // The pitch is in bytes, four per pixel: a 64 pixel wide raster has rows of 256.
  SDL_UpdateTexture(tex, nullptr, raster.pixels().data(), raster.width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Art is drawn at roughly its on-screen size; linear filtering keeps scaled edges smooth.
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

ArtTextures::Entry& ArtTextures::fallback() {
  if (!fallback_) {
    fallback_ = std::make_unique<Entry>();
    fallback_->image = ImageLibrary::fallback();
    fallback_->texture = {nullptr, fallback_->image.tinted.width(), fallback_->image.tinted.height(),
                          fallback_->image.sliceBorder, false};
  }
  return *fallback_;
}

// Looks in the cheapest place first: entries already made, known misses, the worker's results, a
// recoloured base, and last a drawing made on the spot. Entries sit behind pointers, so references
// to them survive later insertions.
ArtTextures::Entry& ArtTextures::entry(std::string_view name) {
  const std::string key(name);
  if (auto it = entries_.find(key); it != entries_.end()) return *it->second;
  if (!library_ || unknown_.count(key) > 0) return fallback();
  bool known = false;
  Image image;
  if (auto drawn = worker_.take(key)) {
    image = std::move(*drawn);
    known = true;
  } else if (const auto coloured = ImageLibrary::splitColour(key); coloured && library_->contains(coloured->base)) {
    // A colour of a picture: its base is drawn once (the worker has it ready) and each
    // colour is a stamp of it, not a second run of its drawing on this thread.
    const Entry& base = entry(coloured->base);
    image = ImageLibrary::withBaseColour(base.image, coloured->colour);
    known = true;
  } else {
    image = library_->draw(name, &known);
  }
  if (!known) {
    unknown_.insert(key);
    return fallback();
  }
  auto e = std::make_unique<Entry>();
  e->image = std::move(image);
  e->texture = {nullptr, e->image.tinted.width(), e->image.tinted.height(), e->image.sliceBorder, true};
  return *entries_.emplace(key, std::move(e)).first->second;
}

const ArtTexture& ArtTextures::get(std::string_view name) { return entry(name).texture; }

SDL_Texture* ArtTextures::tinted(std::string_view name) {
  Entry& e = entry(name);
  // A failed upload leaves null here, so the next call tries again.
  if (!e.texture.tinted) e.texture.tinted = upload(renderer_, e.image.tinted);
  return e.texture.tinted;
}

void ArtTextures::drawRestInBackground() {
  if (!library_ || backgroundStarted_) return;
  backgroundStarted_ = true;
  std::vector<std::pair<std::string, ImageDrawing>> jobs;
  for (std::string& name : library_->names())
    if (entries_.count(name) == 0) {
      // Fetched before the name is moved into the job, which would leave it empty.
      ImageDrawing drawing = library_->drawing(name);
      jobs.emplace_back(std::move(name), std::move(drawing));
    }
  worker_.add(std::move(jobs));
}

SDL_Texture* ArtTextures::composed(std::string_view name, Color colour) {
  Entry& e = entry(name);
  const uint32_t rgb = packRgb(colour);
  auto it = e.copies.find(rgb);
  if (it == e.copies.end()) {
    const Raster pixels = composeImage(e.image, colour);
    SDL_Texture* tex = upload(renderer_, pixels);
    // Nothing is cached on failure: the plain tinted layer stands in, and the next call tries
    // again.
    if (!tex) return tinted(name);
    const auto& p = pixels.pixels();
    // The top byte of a packed pixel is its alpha.
    if (std::all_of(p.begin(), p.end(), [](uint32_t px) { return (px >> 24) == 0xff; })) {
      opaque_.insert(tex);
      if (onUniform_ && !p.empty() && std::all_of(p.begin(), p.end(), [first = p.front()](uint32_t px) { return px == first; }))
        onUniform_(tex, p.front());
    }
    it = e.copies.emplace(rgb, Copy{tex, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

// Sweeps only on every 120th frame, so a copy outlives its last use by 601 to 720 frames: last
// used in frame 120, it is 600 old at 720 and stays, then goes at 840.
void ArtTextures::endFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  auto sweep = [this](Entry& e) {
    for (auto it = e.copies.begin(); it != e.copies.end();) {
      if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
        // A later texture could get the same address and would wrongly count as opaque.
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

// Only composed copies enter the opaque set, so a tinted layer always blends.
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
