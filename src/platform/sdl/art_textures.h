// The procedural art as renderer textures: each image name is drawn once (art.h) and
// uploaded on first use. Unknown names share the fallback rounded rectangle.
#pragma once

#include "platform/sdl/raster.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

struct ArtTexture {
  SDL_Texture* tinted = nullptr;   // multiply by the colour
  SDL_Texture* overlay = nullptr;  // only the colour's alpha; may be null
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

  // Valid until this object is destroyed.
  const ArtTexture& get(std::string_view name);

  // A straight-alpha RGBA texture with blending on; null if the renderer refuses.
  static SDL_Texture* upload(SDL_Renderer* renderer, const Raster& raster);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, ArtTexture> textures_;
  std::unique_ptr<ArtTexture> fallback_;
};

}  // namespace platform::sdl
