// Copies that the software renderer would stretch, tint, fade or flip pixel by pixel every
// frame, kept ready at their size on screen: a panel, a card, a text or a tower floor that
// keeps its size and colour is then one plain blit, wherever it moves. A copy is kept
// only once it has been asked for three frames running (or twice in one frame), so
// something that grows or fades every frame costs no more than before, and no frame builds
// more than half a screen of copies. Copies unused for a second go; all of them together
// hold at most a few screens of pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform::sdl {

class CopyCache {
 public:
  explicit CopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  CopyCache(const CopyCache&) = delete;
  CopyCache& operator=(const CopyCache&) = delete;
  ~CopyCache();

  // Draws `src` of `texture` into `dst` with the texture's blend mode, modulated by the
  // colour (0-255 each) and flipped (SDL_RendererFlip bits) from a kept copy. False when
  // there is none yet: the caller then copies the usual way.
  bool draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, uint8_t r, uint8_t g, uint8_t b,
            uint8_t a);
  // The texture is about to be destroyed: its copies go first (a new texture may get its
  // address).
  void forget(SDL_Texture* texture);
  void endFrame();
  void setEnabled(bool on);
  [[nodiscard]] size_t size() const { return copies_.size(); }

 private:
  struct Key {
    SDL_Texture* texture;
    int sx, sy, sw, sh, dw, dh;
    int flip, blend;
    uint32_t rgba;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Copy {
    SDL_Texture* target = nullptr;
    uint64_t lastUsed = 0;
  };
  static Key keyOf(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, int blend, uint8_t r,
                   uint8_t g, uint8_t b, uint8_t a);
  SDL_Texture* build(const Key& key, const SDL_Rect& src);
  void release(Copy& copy);
  void trim();

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  struct Asked {
    int frames = 0;  // frames running it was asked for
    uint64_t lastFrame = 0;
  };
  std::unordered_map<Key, Asked, KeyHash> asked_;
  long builtNow_ = 0;  // pixels built this frame
  uint64_t frame_ = 0;
  long pixels_ = 0;
  bool enabled_ = true;
};

}  // namespace platform::sdl
