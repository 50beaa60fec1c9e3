/*
 * Renders frames into an RGBA surface in memory and reads them back as pixels or a PNG. create()
 * builds surface, software renderer and FrameRenderer in that order, each resting on the one
 * before; both draw() overloads then flush, so pixel() and savePng() see the finished frame.
 */
#include "platform/sdl/offscreen_renderer.h"

#include "platform/sdl/frame_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform::sdl {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, const std::string& fontPath, Log* log,
                                                             std::string* error) {
  std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
  r->width_ = width;
  r->height_ = height;
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!r->surface_) {
    if (error) *error = SDL_GetError();
    // Returning early is enough to clean up: the destructor skips whatever is still null.
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->frame_ = std::make_unique<FrameRenderer>(r->renderer_, fontPath, log);
  return r;
}

OffscreenRenderer::~OffscreenRenderer() {
  // Released in reverse order of creation, since the frame renderer uses the renderer and the
  // renderer draws into the surface.
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::draw(Engine& engine) {
  frame_->draw(engine);
  // SDL may queue draw commands; without the flush the surface could still lack part of the frame.
  SDL_RenderFlush(renderer_);
}

void OffscreenRenderer::draw(World& world, double timeSeconds) {
  frame_->draw(world, timeSeconds);
  SDL_RenderFlush(renderer_);
}

Color OffscreenRenderer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Rows are pitch bytes apart, which may exceed width * 4; pixel (3, 2) starts at byte 2 * pitch
  // + 12.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  const Uint32 value = *reinterpret_cast<const Uint32*>(row + static_cast<size_t>(x) * 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return Color::rgb(r, g, b, a);
}

bool OffscreenRenderer::savePng(const std::string& path, std::string* error) const {
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace platform::sdl
