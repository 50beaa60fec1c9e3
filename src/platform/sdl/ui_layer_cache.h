// The pictures of interface layers (platform/ui/ui_layer.h): what a layer holds, drawn once
// at the size it has when its node is unscaled, kept while its elements stay the same
// relative to that node, and copied (stretched while the node scales) instead of drawing
// the elements again.
//
// A layer is drawn the direct way in the frame its elements change, and pictured from the
// next frame on that shows them the same: a layer that changes every frame costs no more
// than before. The texts a picture needs at its whole size are made a few a frame before it
// is drawn (the layer drawn the direct way meanwhile), so the first picture of a screen full
// of new texts does not stall one frame. Pictures not drawn in a frame go at its end.
#pragma once

#include "platform/core/math.h"
#include "platform/ui/ui_draw_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class Canvas;
class Node;
}  // namespace platform

namespace platform::sdl {

class GeometryBatch;

class UiLayerCache {
 public:
  UiLayerCache(SDL_Renderer* renderer, GeometryBatch& batch) : renderer_(renderer), batch_(batch) {}
  UiLayerCache(const UiLayerCache&) = delete;
  UiLayerCache& operator=(const UiLayerCache&) = delete;
  ~UiLayerCache();

  using DrawItem = std::function<void(const UiDrawItem&)>;
  // Makes the text image an element shows; true when that was work (not kept yet).
  using MakeText = std::function<bool(const UiDrawItem&)>;
  // Draws the elements of the layer on `root` (in drawing order, the root's own left out)
  // from its picture (true), or through `drawItem` the usual way.
  bool draw(const Node& root, std::span<const UiDrawItem> items, const Canvas& canvas, const DrawItem& drawItem,
            const MakeText& makeText);
  void endFrame();
  // Off, every layer is drawn the direct way (for comparing).
  void setEnabled(bool on);
  [[nodiscard]] size_t pictures() const;

 private:
  // What decides an element's pixels, its matrix taken relative to the unscaled root.
  struct ItemKey {
    UiDrawItem::Kind kind{};
    const void* component = nullptr;
    Mat4 relative{1.0f};
    Rect rect{};
    Color color{};
    std::string content;  // the sprite or the text
    float numbers[3]{};   // image: fill amount, sprite aspect; text: font size
    int flags = 0;        // fill method and origin, aspect, bold, outline, alignment
    [[nodiscard]] bool sameAs(const ItemKey& o) const;
  };
  struct Layer {
    std::vector<ItemKey> keys;
    Vec2 canvasOrigin{0, 0};
    float canvasScale = 0;
    SDL_Texture* target = nullptr;   // drawn into
    SDL_Texture* picture = nullptr;  // copied from: the target's pixels with plain alpha
    SDL_Texture* scratch = nullptr;  // the picture stretched to its size on screen
    int x = 0, y = 0, w = 0, h = 0;  // the picture's place on screen at the unscaled size
    size_t drawn = 0;  // elements drawn into the target so far (a picture takes a few frames)
    bool built = false;
    uint64_t lastFrame = 0;
  };
  bool build(Layer& layer, std::span<const UiDrawItem> items, const std::vector<Mat4>& unscaled, const Canvas& canvas,
             const DrawItem& drawItem, const MakeText& makeText);
  bool stretchUpright(Layer& layer, const std::array<Vec2, 4>& corners);
  void release(Layer& layer);

  SDL_Renderer* renderer_;
  GeometryBatch& batch_;
  std::unordered_map<const Node*, Layer> layers_;
  std::vector<uint8_t> pixels_;
  uint64_t frame_ = 0;
  bool enabled_ = true;
};

}  // namespace platform::sdl
