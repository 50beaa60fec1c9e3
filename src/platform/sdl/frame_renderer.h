// Draws one frame of the engine's world and interface with an SDL renderer: the sky, the
// world's draw list through the main camera (sprites as quads whose corners go through
// their node's world matrix and the camera, particle effects, beam lines, posed figures,
// world-space canvases), then every screen-space canvas scaled from its reference size
// to the output (images with fills and nine-slice borders, texts).
//
// Pictures come from the engine's image library (uploaded once per name); names it does
// not know draw as a plain box.
//
// Lacks: masks, materials beyond the highlight and additive looks.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class Engine;
class World;
class Log;
class Camera;
class Canvas;
struct DrawItem;
struct UiDrawItem;
}  // namespace platform

namespace platform::sdl {

class ArtTextures;
class TextRenderer;
class GeometryBatch;
class UiLayerCache;
struct ArtTexture;
struct TextImage;
struct Rgba8;
struct Patch;

struct FrameStats {
  long drawCalls = 0;
  long triangles = 0;
  int worldItems = 0;
  int uiItems = 0;
  int layerPictures = 0;  // interface layers copied from their kept picture
};

class FrameRenderer {
 public:
  // The renderer must outlive this object. `log` may be null.
  FrameRenderer(SDL_Renderer* renderer, const std::string& fontPath, Log* log);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;
  ~FrameRenderer();

  // Clears and draws the whole frame into the renderer's target (not presented). Lays out
  // the canvases for the output size first.
  void draw(Engine& engine);
  // With the pictures of the engine drawn last (plain boxes before any).
  void draw(World& world, double timeSeconds);
  // Builds the textures the engine's scene holds (shown or not) and the texts it shows,
  // and starts drawing the rest of the engine's pictures in the background, so that no
  // frame stalls on a first use. draw(Engine&) calls it after every scene load.
  void prepare(Engine& engine);
  // Waits for the background pictures (for measuring frames without the start-up).
  void finishPreparing();
  // The engine is about to go: its pictures are no longer drawn, in the background or at all
  // (the pictures drawn from its library read that library while they draw).
  void forget(Engine& engine);

  // Kept copies of stretched, tinted, faded or flipped images, one-colour images drawn as
  // fills and pictures of interface layers (on by default). Off, everything is drawn the
  // direct way: for comparing.
  void setCaching(bool on);

  [[nodiscard]] const FrameStats& lastStats() const { return stats_; }
  [[nodiscard]] TextRenderer& text() { return *text_; }
  [[nodiscard]] Vec2 outputSize() const;

 private:
  void drawBackground(const Camera* camera, Vec2 screen);
  void drawSkyBands(Color base, int width, int height);
  void drawWorldItem(const DrawItem& item, const Camera& camera, Vec2 screen);
  void drawCanvas(const Canvas& canvas, const Camera* camera, Vec2 screen);
  void drawUiItem(const UiDrawItem& item, const Canvas& canvas, const Camera* camera, Vec2 screen);
  // The image a text item shows at this many pixels a unit, made if it is not kept yet;
  // null when too small to show.
  const TextImage* textImage(const UiDrawItem& item, float pxPerUnit, float& unitsPerPx);
  // Makes the text an item will show; true when it was not kept yet.
  bool makeText(const UiDrawItem& item, const Canvas& canvas);
  void drawArt(const std::string& image, const std::array<Vec2, 4>& corners, Color colour,
               const std::vector<Patch>& patches);

  SDL_Renderer* renderer_;
  std::unique_ptr<ArtTextures> art_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<GeometryBatch> batch_;
  std::unique_ptr<UiLayerCache> layers_;
  FrameStats stats_;
  double time_ = 0;
  int preparedLoads_ = -1;
  // The sky bands drawn once for a colour and output size, then copied whole.
  SDL_Texture* sky_ = nullptr;
  std::array<float, 4> skyColour_{};
  int skyWidth_ = 0, skyHeight_ = 0;
};

}  // namespace platform::sdl
