// The image library's pictures as renderer textures: each name is drawn once (the content
// registered its drawing, platform/draw/image_library.h) and kept, so that a tinted copy
// with the overlay already on top can be made per colour: one blit per sprite instead of
// two. Names the library does not know share one plain fallback box.
#pragma once

#include "platform/draw/image.h"
#include "platform/draw/picture_worker.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class ImageLibrary;
}

namespace platform::sdl {

struct ArtTexture {
  SDL_Texture* tinted = nullptr;   // the tinted layer alone (for additive glows); made by tinted()
  int width = 0, height = 0;       // texture pixels
  int sliceBorder = 0;             // nine-slice border in texture pixels, 0 = none
  bool known = false;              // false: the fallback drawing
};

class ArtTextures {
 public:
  explicit ArtTextures(SDL_Renderer* renderer);
  ArtTextures(const ArtTextures&) = delete;
  ArtTextures& operator=(const ArtTextures&) = delete;
  ~ArtTextures();

  // Where pictures come from (null: every name is unknown). A different library drops
  // every texture made so far. The library must outlive its use here.
  void setLibrary(ImageLibrary* library);
  [[nodiscard]] const ImageLibrary* library() const { return library_; }

  // Valid until this object is destroyed or the library changes.
  const ArtTexture& get(std::string_view name);
  // The tinted layer alone as a texture, made the first time it is asked for (most
  // pictures only ever show as tinted copies). Valid as get().
  SDL_Texture* tinted(std::string_view name);
  // The image tinted by the colour's red, green and blue with its overlay on top; the
  // caller applies the colour's alpha when drawing. Valid until endFrame() evicts it.
  SDL_Texture* composed(std::string_view name, Color colour);
  // Sets the blend mode for drawing `texture` at `alpha`: a copy without any transparent
  // pixel, drawn fully opaque, is copied without blending (much faster in software).
  void prepareBlend(SDL_Texture* texture, float alpha) const;
  // Starts drawing every picture of the library not drawn yet on the background worker
  // (once per library), so that none stalls the frame it first appears in.
  void drawRestInBackground();
  // Waits until the background worker has drawn them all.
  void finishBackground() { worker_.finish(); }
  // Forgets tinted copies unused for a while.
  void endFrame();
  [[nodiscard]] size_t composedCount() const;

  // Told about every texture just before eviction destroys it.
  void setEvictionListener(std::function<void(SDL_Texture*)> listener) { onEvict_ = std::move(listener); }
  // Told about every tinted copy made whose pixels are all one opaque colour (packed RGBA,
  // red lowest): such a copy draws as a filled rectangle at any size.
  void setUniformListener(std::function<void(SDL_Texture*, uint32_t)> listener) { onUniform_ = std::move(listener); }

  // A straight-alpha RGBA texture with blending on; null if the renderer refuses.
  static SDL_Texture* upload(SDL_Renderer* renderer, const Raster& raster);

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct Entry {
    Image image;
    ArtTexture texture;
    std::map<uint32_t, Copy> copies;  // by packed rgb
  };
  Entry& entry(std::string_view name);
  Entry& fallback();
  void release(Entry& e);
  void clear();

  SDL_Renderer* renderer_;
  ImageLibrary* library_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
  std::unordered_set<std::string> unknown_;  // names that draw the fallback
  std::unique_ptr<Entry> fallback_;
  std::unordered_set<SDL_Texture*> opaque_;
  std::function<void(SDL_Texture*)> onEvict_;
  std::function<void(SDL_Texture*, uint32_t)> onUniform_;
  uint64_t frame_ = 0;
  bool backgroundStarted_ = false;
  PictureWorker worker_;
};

}  // namespace platform::sdl
