// Texts as textures through SDL2_ttf, cached by (text, pixel size, weight, wrap width).
// The font is DejaVu Sans, found at run time, or the file the caller names. Without a
// usable font it writes one log line and draws the built-in bitmap glyphs instead.
//
// Each text has a white fill texture (tinted by the text colour when drawn) and a dark
// outline texture behind it, the usual way to keep light text readable over the battle.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Log;
}

namespace platform::sdl {

struct TextImage {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // same size as fill, drawn first; may be null
  int width = 0, height = 0;       // pixels of both textures
  int outlinePixels = 0;           // the fill sits this far in from the outline's edge
};

class TextRenderer {
 public:
  // `fontPath` empty: DejaVu Sans from the usual system folders. `log` may be null.
  TextRenderer(SDL_Renderer* renderer, const std::string& fontPath, Log* log);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  [[nodiscard]] bool hasFont() const { return !regularPath_.empty(); }

  // A text `pixelSize` pixels tall, wrapped at `wrapWidth` pixels (0: no wrapping) and
  // centred line by line. The image stays valid until endFrame() evicts it.
  // `outline` adds the dark outline texture.
  const TextImage& get(std::string_view text, int pixelSize, bool bold, int wrapWidth = 0, bool outline = false);

  // Drops texts unused for a while, so changing numbers (timers, pop-ups) do not pile up.
  void endFrame();
  [[nodiscard]] size_t cachedCount() const { return cache_.size(); }
  // Told about every texture just before eviction destroys it.
  void setEvictionListener(std::function<void(SDL_Texture*)> listener) { onEvict_ = std::move(listener); }

 private:
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, bool, int, bool>;
  TTF_Font* font(int pixelSize, bool bold, int outline);
  TextImage render(const std::string& text, int pixelSize, bool bold, int wrapWidth, bool outline);

  SDL_Renderer* renderer_;
  Log* log_;
  std::string regularPath_, boldPath_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  // The font files, read once: every size opens from memory, and drawing a glyph reads no
  // file (a new size or text used to cost a file read and a seek per glyph).
  std::map<std::string, std::vector<char>> fontFiles_;
  std::map<Key, Entry> cache_;
  std::function<void(SDL_Texture*)> onEvict_;
  uint64_t frame_ = 0;
  bool ttfStarted_ = false;
};

}  // namespace platform::sdl
