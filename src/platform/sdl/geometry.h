// Textured triangles for SDL_RenderGeometry: quads given by four screen corners, their
// nine-slice split, fills (a part of the quad) and a batch that merges consecutive
// triangles of the same texture into one call.
//
// A quad's corners are in image order: 0 top left, 1 top right, 2 bottom right, 3 bottom
// left (texture u right, v down). Points inside are found bilinearly, which is exact for
// the affine images that sprites in the camera's plane and canvas elements give.
#pragma once

#include "platform/core/math.h"
#include "platform/sdl/copy_cache.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

using Corners = std::array<Vec2, 4>;

struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};
Rgba8 toRgba8(Color c);

// A piece of a quad: the part (u0, v0)..(u1, v1) of the quad, showing the part
// (s0, t0)..(s1, t1) of the texture.
struct Patch {
  Vec2 quad0{0, 0}, quad1{1, 1};
  Vec2 tex0{0, 0}, tex1{1, 1};
};

// Nine patches (or one when border is 0). `borderQuad` is the border as a fraction of the
// quad's width and height, `borderTex` as a fraction of the texture's.
std::vector<Patch> nineSlice(Vec2 borderQuad, Vec2 borderTex);
// Keeps what lies within quad-space [lo, hi] of every patch, texture coordinates following.
void clipPatches(std::vector<Patch>& patches, Vec2 lo, Vec2 hi);

Vec2 pointIn(const Corners& c, Vec2 uv);

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer), copies_(renderer) {}
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;
  ~GeometryBatch();
  // The texture is about to be destroyed: drop what was made from it.
  void forget(SDL_Texture* texture);
  // Draws what is pending (also when the texture changes).
  void flush();
  // Once a frame is drawn: the kept copies learn what the frame asked for.
  void endFrame();
  // Stretched, tinted or flipped copies kept at their screen size, one-colour textures
  // drawn as fills (on by default).
  // Off-screen parts of stretched copies are cut off before SDL stretches them (also on).
  void setCaching(bool on) {
    copies_.setEnabled(on);
    shortcuts_ = on;
  }
  // The texture's texels are all this opaque colour (packed RGBA, red lowest): it is
  // drawn as a filled rectangle, never stretched. Until forget(texture).
  void markUniform(SDL_Texture* texture, uint32_t rgba) { uniform_[texture] = rgba; }

  void addPatches(SDL_Texture* texture, const Corners& corners, const std::vector<Patch>& patches, Rgba8 colour);
  void addQuad(SDL_Texture* texture, const Corners& corners, Rgba8 colour, Vec2 tex0 = {0, 0}, Vec2 tex1 = {1, 1});
  // Per-corner colours, untextured; for gradients.
  void addGradientQuad(const Corners& corners, const std::array<Rgba8, 4>& colours);
  // A pie of the quad from `startDegrees` (0 = up, clockwise) over `sweepDegrees`.
  void addRadial(SDL_Texture* texture, const Corners& corners, float startDegrees, float sweepDegrees, bool clockwise,
                 Rgba8 colour);
  // A thick line strip (beam), untextured or textured along its length.
  void addStrip(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<float>& widths,
                const std::vector<Rgba8>& colours);
  void addTriangle(SDL_Texture* texture, Vec2 a, Vec2 b, Vec2 c, Rgba8 colour, Vec2 ta = {0, 0}, Vec2 tb = {0, 0},
                   Vec2 tc = {0, 0});

  // Rectangles go through the renderer's copy call instead of triangles (on by default:
  // the software renderer blits much faster than it rasterises).
  void setPreferCopies(bool on) { preferCopies_ = on; }

  [[nodiscard]] long drawCalls() const { return drawCalls_; }
  [[nodiscard]] long triangles() const { return triangles_; }

 private:
  void use(SDL_Texture* texture);
  bool copyRectangle(SDL_Texture* texture, Vec2 a, Vec2 b, Vec2 d, Vec2 tex0, Vec2 tex1, Rgba8 colour);
  bool copyPrescaled(SDL_Texture* texture, const void* src, const void* dst, int flip);
  int vertex(Vec2 p, Rgba8 c, Vec2 t);

  struct Vertex {
    float x, y;
    Rgba8 c;
    float u, v;
  };
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  long drawCalls_ = 0;
  long triangles_ = 0;
  bool preferCopies_ = true;
  bool shortcuts_ = true;  // fills for one-colour textures, cutting off-screen parts

  // Big opaque images stretched the same way two frames running (the sky, the ground) are
  // kept stretched at screen size: a plain copy instead of a filtered stretch each frame.
  // By texture, source and size, so that the tiles of one picture each keep theirs.
  struct PrescaleKey {
    SDL_Texture* texture;
    int src[4], size[2];
    int flip;
    bool operator==(const PrescaleKey&) const = default;
  };
  struct PrescaleKeyHash {
    size_t operator()(const PrescaleKey& k) const;
  };
  struct Prescaled {
    SDL_Texture* target = nullptr;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<PrescaleKey, Prescaled, PrescaleKeyHash> prescaled_;
  struct Asked {
    int frames = 0;          // frames running it was asked for
    uint64_t lastFrame = 0;
  };
  std::unordered_map<PrescaleKey, Asked, PrescaleKeyHash> prescaleAsked_;
  uint64_t frame_ = 0;
  std::unordered_map<SDL_Texture*, uint32_t> uniform_;
  CopyCache copies_;
};

}  // namespace platform::sdl
