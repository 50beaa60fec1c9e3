// Drawing frames into memory with SDL's software renderer: screenshots, pixel tests and
// the frame benchmark. Needs no display and no video driver.
#pragma once

#include "platform/core/math.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {
class Engine;
class World;
class Log;
}  // namespace platform

namespace platform::sdl {

class FrameRenderer;

class OffscreenRenderer {
 public:
  // Null with the reason in `error` when SDL cannot make the surface or the renderer.
  static std::unique_ptr<OffscreenRenderer> create(int width, int height, const std::string& fontPath, Log* log,
                                                   std::string* error = nullptr);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  ~OffscreenRenderer();

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Draws the frame (the engine's screen size should equal size()).
  void draw(Engine& engine);
  void draw(World& world, double timeSeconds);
  [[nodiscard]] FrameRenderer& frameRenderer() { return *frame_; }

  // The drawn pixel at (x, y), origin top left; alpha is 1 wherever anything was drawn.
  [[nodiscard]] Color pixel(int x, int y) const;
  bool savePng(const std::string& path, std::string* error = nullptr) const;

 private:
  OffscreenRenderer() = default;
  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace platform::sdl
