/*
 * Turns strings into textures and keeps them while they are in use. get() looks a text up and
 * calls render() on a miss; render() takes sized fonts from font(), or draws bitmap glyphs when no
 * font can be had. The frame counter ties the rest together: get() stamps entries with it, and
 * endFrame() advances it and destroys entries whose stamp is too old.
 */
#include "platform/sdl/text_renderer.h"

#include "platform/core/log.h"
#include "platform/sdl/art_textures.h"
#include "platform/draw/bitmap_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::sdl {

namespace {

constexpr uint64_t kEvictAfterFrames = 240;
// Not a hard cap: above it, texts go after a few unused frames instead of waiting for
// kEvictAfterFrames.
constexpr size_t kCacheSoftLimit = 256;

bool readable(const std::filesystem::path& p) {
  // With an error code, a path that cannot be examined counts as unreadable instead of throwing.
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::filesystem::path findDejaVu(const char* file) {
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                          "/usr/local/share/fonts", "/usr/share/fonts/truetype"}) {
    const auto p = std::filesystem::path(dir) / file;
    if (readable(p)) return p;
  }
  return {};
}

// A fourteenth of the text size, at least one pixel: 28 gives 2, and 10 gives 1 rather than 0.
int outlineFor(int pixelSize) { return std::max(1, pixelSize / 14); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontPath, Log* log)
    : renderer_(renderer), log_(log) {
  // TTF_Init counts its callers, so every renderer holds its own reference.
  if (TTF_Init() != 0) {
    if (log_) log_->warning(std::string("Text falls back to built-in glyphs: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  // A named font serves both weights, and DejaVu is not searched for when it is missing.
  if (!fontPath.empty()) {
    if (readable(fontPath)) {
      regularPath_ = boldPath_ = fontPath;
    } else if (log_) {
      log_->warning("Font " + fontPath + " not found; texts use built-in glyphs.");
    }
    return;
  }
  regularPath_ = findDejaVu("DejaVuSans.ttf").string();
  boldPath_ = findDejaVu("DejaVuSans-Bold.ttf").string();
  if (boldPath_.empty()) boldPath_ = regularPath_;
  if (regularPath_.empty() && log_) log_->warning("DejaVu Sans not found; texts use built-in glyphs.");
}

TextRenderer::~TextRenderer() {
  // The textures belong to the renderer, so this object must go before the renderer does.
  for (auto& [key, e] : cache_) {
    if (e.image.fill) SDL_DestroyTexture(e.image.fill);
    if (e.image.outline) SDL_DestroyTexture(e.image.outline);
  }
  // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold, int outline) {
  // The outline width is a setting of the opened font itself, so each width gets its own TTF_Font.
  const auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  auto file = fontFiles_.find(path);
  if (file == fontFiles_.end()) {
    std::vector<char> bytes;
    if (std::ifstream in(path, std::ios::binary); in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    // SDL_RWFromConstMem does not copy, so open fonts go on reading these bytes. The entry must
    // stay unchanged until they are closed; adding other files to the map does not move it.
    file = fontFiles_.emplace(path, std::move(bytes)).first;
  }
  // An unreadable file is opened by name, which says why it cannot be.
  TTF_Font* f = file->second.empty()
                    ? TTF_OpenFont(path.c_str(), pixelSize)
                    : TTF_OpenFontRW(SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size())), 1,
                                     pixelSize);
  if (!f) {
    if (log_ && fonts_.empty()) log_->warning(std::string("Cannot open the font: ") + TTF_GetError());
    // Remember the failure once; texts then use the bitmap glyphs.
    regularPath_.clear();
    boldPath_.clear();
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontOutline(f, outline);
  TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  fonts_[key] = f;
  return f;
}

TextImage TextRenderer::render(const std::string& text, int pixelSize, bool bold, int wrapWidth, bool withOutline) {
  TextImage img;
  if (text.empty()) return img;
  const int outline = withOutline ? outlineFor(pixelSize) : 0;
  TTF_Font* fill = hasFont() ? font(pixelSize, bold, 0) : nullptr;
  TTF_Font* edge = (fill && outline > 0) ? font(pixelSize, bold, outline) : nullptr;
  if (!fill) {
    // The built-in glyphs get the same dark rim as a font's, so a number stays readable
    // over a card's picture.
    const OutlinedBitmapText r = renderOutlinedBitmapText(text, pixelSize, bold, outline, Color::rgb(20, 22, 34));
    img.fill = ArtTextures::upload(renderer_, r.fill);
    if (outline > 0) {
      img.outline = ArtTextures::upload(renderer_, r.rim);
      img.outlinePixels = outline;
    }
    img.width = r.fill.width();
    img.height = r.fill.height();
    return img;
  }
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color dark{20, 22, 34, 255};
  const Uint32 wrap = static_cast<Uint32>(std::max(0, wrapWidth));
  SDL_Surface* fs = TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), white, wrap);
  // get() caches this empty image too, so a failing text is not tried again until it is evicted.
  if (!fs) return img;
  // A wrap width of 0 means "only at line breaks"; keep it so for the outline too.
  const Uint32 edgeWrap = wrap > 0 ? wrap + 2 * static_cast<Uint32>(outline) : 0;
  // The rim widens a line on both sides. With size 28 the outline is 2, so a fill wrapped at 200
  // gets an edge wrapped at 204, which keeps the line breaks in step.
  SDL_Surface* os = edge ? TTF_RenderUTF8_Blended_Wrapped(edge, text.c_str(), dark, edgeWrap) : nullptr;
  if (os) {
    // Put the fill into a surface of the outline's size so both draw with one rectangle.
    SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, os->w, os->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(padded, nullptr, 0);
    // Copies the fill's colour and alpha as they are, instead of blending them onto the clear
    // pixels.
    SDL_SetSurfaceBlendMode(fs, SDL_BLENDMODE_NONE);
    // With an outline of 2, a 100 by 30 fill lands at (2, 2) in a 104 by 34 surface.
    SDL_Rect dst{outline, outline, fs->w, fs->h};
    SDL_BlitSurface(fs, nullptr, padded, &dst);
    SDL_FreeSurface(fs);
    fs = padded;
    img.outline = SDL_CreateTextureFromSurface(renderer_, os);
    img.outlinePixels = outline;
    SDL_FreeSurface(os);
  }
  img.fill = SDL_CreateTextureFromSurface(renderer_, fs);
  // After padding, fs has the outline's size, so these measures hold for both textures.
  img.width = fs->w;
  img.height = fs->h;
  SDL_FreeSurface(fs);
  for (SDL_Texture* t : {img.fill, img.outline}) {
    if (!t) continue;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return img;
}

const TextImage& TextRenderer::get(std::string_view text, int pixelSize, bool bold, int wrapWidth, bool outline) {
  // Clamped before the key is built, so sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  Key key{std::string(text), pixelSize, bold, wrapWidth, outline};
  auto it = cache_.find(key);
  if (it == cache_.end())
    it = cache_.emplace(key, Entry{render(std::get<0>(key), pixelSize, bold, wrapWidth, outline), 0}).first;
  // Stamped on hits and misses alike; this replaces the 0 a new entry starts with. Map entries do
  // not move, so the returned reference survives later insertions.
  it->second.lastUsed = frame_;
  return it->second.image;
}

void TextRenderer::endFrame() {
  ++frame_;
  // A cache below 64 entries is scanned only every 60th frame. A text last used in frame 10 turns
  // stale at 251 and then goes at 300.
  if (cache_.size() < kCacheSoftLimit / 4 && frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // The size is read again for each entry, so the stricter rule stops once erasing has brought
    // the cache down to the limit. Texts used in the frame just ended are 1 frame old here and
    // stay.
    const bool stale = frame_ - it->second.lastUsed > kEvictAfterFrames ||
                       (cache_.size() > kCacheSoftLimit && frame_ - it->second.lastUsed > 2);
    if (stale) {
      for (SDL_Texture* t : {it->second.image.fill, it->second.image.outline}) {
        if (!t) continue;
        // The listener runs while the texture still exists, so it can finish with or forget the
        // pointer first.
        if (onEvict_) onEvict_(t);
        SDL_DestroyTexture(t);
      }
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::sdl
