#include "platform/sdl/frame_renderer.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/skeleton_animation.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/sdl/art_textures.h"
#include "platform/sdl/geometry.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/ui_layer_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layer.h"
#include "platform/ui/ui_text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace platform::sdl {

namespace {

// World to window pixels through a camera; refuses points behind the near plane.
struct Projector {
  Mat4 viewProjection{1.0f};
  Vec2 screen{1, 1};
  float nearClip = 0.01f;

  bool operator()(Vec3 world, Vec2& out) const {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    if (clip.w < nearClip) return false;
    out = {(clip.x / clip.w + 1) * 0.5f * screen.x, (1 - clip.y / clip.w) * 0.5f * screen.y};
    return true;
  }
};

// Materials the content may name for a glowing look; anything else draws plain.
bool isAdditive(const std::string& material) {
  return material == "additive" || material == "add" || material == "glow" || material == "fx";
}

// Fonts render at a few sizes only, so that a text whose scale is being tweened does not
// make a new texture every frame; the quad scales the rest of the way.
int quantisedPixelSize(float px) {
  if (px <= 24) return std::max(4, static_cast<int>(std::lround(px)));
  const float step = std::log(1.08f);
  return static_cast<int>(std::lround(std::exp(std::round(std::log(px) / step) * step)));
}

// The outermost node marked as a layer from `node` up to the canvas, if any.
const Node* layerOf(const Node& node, const Node& canvas) {
  const Node* found = nullptr;
  for (const Node* n = &node; n && n != &canvas; n = n->parent())
    if (const auto* l = n->get<UiLayer>(); l && l->enabled()) found = n;
  return found;
}

// How much a text image must shrink to fit the rectangle (1: it fits as it is).
float fitOf(const TextImage& img, float unitsPerPx, const Rect& rect) {
  const float w = static_cast<float>(img.width) * unitsPerPx, h = static_cast<float>(img.height) * unitsPerPx;
  if (w <= 0 || h <= 0) return 1.0f;
  return std::min({1.0f, rect.width() / w, rect.height() / h});
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::string& fontPath, Log* log)
    : renderer_(renderer),
      art_(std::make_unique<ArtTextures>(renderer)),
      text_(std::make_unique<TextRenderer>(renderer, fontPath, log)),
      batch_(std::make_unique<GeometryBatch>(renderer)),
      layers_(std::make_unique<UiLayerCache>(renderer, *batch_)) {
  art_->setEvictionListener([batch = batch_.get()](SDL_Texture* t) { batch->forget(t); });
  text_->setEvictionListener([batch = batch_.get()](SDL_Texture* t) { batch->forget(t); });
  art_->setUniformListener([batch = batch_.get()](SDL_Texture* t, uint32_t rgba) { batch->markUniform(t, rgba); });
}

FrameRenderer::~FrameRenderer() {
  // The batch's stretched copies and the art's textures both belong to the renderer; the
  // art must not call into a destroyed batch while it goes.
  art_->setEvictionListener({});
  art_->setUniformListener({});
  text_->setEvictionListener({});
  if (sky_) SDL_DestroyTexture(sky_);
}

void FrameRenderer::setCaching(bool on) {
  batch_->setCaching(on);
  layers_->setEnabled(on);
}

Vec2 FrameRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void FrameRenderer::draw(Engine& engine) {
  if (preparedLoads_ != engine.sceneLoads() || art_->library() != &engine.images()) prepare(engine);
  draw(engine.world(), engine.clock().time());
}

void FrameRenderer::prepare(Engine& engine) {
  art_->setLibrary(&engine.images());
  preparedLoads_ = engine.sceneLoads();
  // Every picture the scene holds, shown yet or not, in the colour it has now...
  std::function<void(const Node&)> visit = [&](const Node& node) {
    if (const auto* s = node.get<Sprite>(); s && !s->image.empty()) art_->composed(s->image, s->color);
    if (const auto* img = node.get<UiImage>(); img && !img->sprite().empty()) art_->composed(img->sprite(), img->color());
    if (const auto* fx = node.get<ParticleEffect>()) art_->tinted(fx->settings.image);
    if (const auto* k = node.get<SkeletonAnimation>(); k && !k->figure.empty()) art_->composed(k->figure, kWhite);
    for (const Node* child : node.children()) visit(*child);
  };
  for (const Node* root : engine.world().roots()) visit(*root);
  // ...the texts its interface shows, at their size on screen (a screen of new texts made
  // in one frame stalled it)...
  layoutCanvas(engine.world(), outputSize());
  for (Canvas* canvas : rootCanvases(engine.world()))
    if (!canvas->worldSpace)
      for (const UiDrawItem& item : collectUiDrawItems(*canvas)) makeText(item, *canvas);
  // ...and the rest of the library in the background, before its first appearance.
  art_->drawRestInBackground();
}

void FrameRenderer::finishPreparing() { art_->finishBackground(); }

void FrameRenderer::forget(Engine& engine) {
  if (art_->library() == &engine.images()) art_->setLibrary(nullptr);
}

void FrameRenderer::draw(World& world, double timeSeconds) {
  time_ = timeSeconds;
  const Vec2 screen = outputSize();
  const long calls0 = batch_->drawCalls(), tris0 = batch_->triangles();
  stats_ = {};
  layoutCanvas(world, screen);
  batch_->flush();
  Camera* camera = Camera::main(world);
  drawBackground(camera, screen);
  if (camera) {
    const auto items = collectDrawItems(world);
    stats_.worldItems = static_cast<int>(items.size());
    for (const DrawItem& item : items) drawWorldItem(item, *camera, screen);
  }
  for (Canvas* canvas : rootCanvases(world))
    if (!canvas->worldSpace) drawCanvas(*canvas, nullptr, screen);
  batch_->flush();
  text_->endFrame();
  art_->endFrame();
  batch_->endFrame();
  layers_->endFrame();
  stats_.drawCalls = batch_->drawCalls() - calls0;
  stats_.triangles = batch_->triangles() - tris0;
}

void FrameRenderer::drawBackground(const Camera* camera, Vec2 screen) {
  const Color base = camera ? camera->background : Color::rgb(30, 34, 52);
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  const std::array<float, 4> key{base.r, base.g, base.b, base.a};
  if (!sky_ || key != skyColour_ || w != skyWidth_ || h != skyHeight_) {
    if (sky_) SDL_DestroyTexture(sky_);
    sky_ = w > 0 && h > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (sky_ && SDL_SetRenderTarget(renderer_, sky_) == 0) {
      drawSkyBands(base, w, h);
      SDL_SetRenderTarget(renderer_, previous);
      SDL_SetTextureBlendMode(sky_, SDL_BLENDMODE_NONE);
      skyColour_ = key;
      skyWidth_ = w;
      skyHeight_ = h;
    } else if (sky_) {
      SDL_DestroyTexture(sky_);
      sky_ = nullptr;
    }
  }
  if (sky_) {
    SDL_RenderCopy(renderer_, sky_, nullptr, nullptr);
    return;
  }
  drawSkyBands(base, w, h);
}

void FrameRenderer::drawSkyBands(Color base, int width, int height) {
  // The camera's background colour as a sky: deeper at the top, hazier towards the horizon.
  // Drawn as opaque bands, which every renderer fills at memory speed.
  const Color top{base.r * 0.8f, base.g * 0.8f, base.b * 0.85f, 1};
  const Color bottom = Color::lerp(base, kWhite, 0.45f).withAlpha(1);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  constexpr int kBand = 4;
  for (int y = 0; y < height; y += kBand) {
    const Rgba8 c = toRgba8(Color::lerp(top, bottom, height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_Rect band{0, y, width, std::min(kBand, height - y)};
    SDL_RenderFillRect(renderer_, &band);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::drawArt(const std::string& image, const Corners& corners, Color colour,
                            const std::vector<Patch>& patches) {
  SDL_Texture* tex = art_->composed(image, colour);
  art_->prepareBlend(tex, colour.a);
  batch_->addPatches(tex, corners, patches, toRgba8(kWhite.withAlpha(colour.a)));
}

void FrameRenderer::drawWorldItem(const DrawItem& item, const Camera& camera, Vec2 screen) {
  const Projector project{camera.viewProjection(screen), screen, camera.orthographic ? -1e9f : camera.nearClip};
  switch (item.kind) {
    case DrawItem::Kind::Sprite: {
      const Sprite& s = *item.sprite;
      auto local = s.localCorners();  // min-min, max-min, max-max, min-max
      if (s.flipX) {
        std::swap(local[0], local[1]);
        std::swap(local[2], local[3]);
      }
      if (s.flipY) {
        std::swap(local[0], local[3]);
        std::swap(local[1], local[2]);
      }
      // Image order: top left, top right, bottom right, bottom left.
      const Vec3 ordered[4] = {local[3], local[2], local[1], local[0]};
      Corners c;
      for (int i = 0; i < 4; ++i)
        if (!project(Vec3(item.matrix * Vec4(ordered[i], 1)), c[i])) return;
      drawArt(s.image, c, s.color, {Patch{}});
      if (!s.material.empty() && s.material != "plain" && s.material != "default") {
        // A highlighted sprite pulses brighter (the turn highlight).
        const float pulse = 0.14f + 0.10f * std::sin(static_cast<float>(time_) * 5.0f);
        SDL_Texture* glow = art_->tinted(s.image);
        batch_->flush();
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
        batch_->addQuad(glow, c, toRgba8(kWhite.withAlpha(pulse * s.color.a)));
        batch_->flush();
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_BLEND);
      }
      break;
    }
    case DrawItem::Kind::Particles: {
      const ParticleEffect& fx = *item.particles;
      SDL_Texture* glow = art_->tinted(fx.settings.image);
      const bool additive = isAdditive(fx.settings.material);
      if (additive) {
        batch_->flush();
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
      }
      for (const Particle& p : fx.particles()) {
        Vec2 centre, edge;
        if (!project(p.position, centre) || !project(p.position + Vec3(fx.sizeOf(p) * 0.5f, 0, 0), edge)) continue;
        const float r = glm::length(edge - centre);
        const Color color = fx.colorOf(p);
        if (r < 0.25f || color.a <= 0) continue;
        const Corners c{centre + Vec2(-r, -r), centre + Vec2(r, -r), centre + Vec2(r, r), centre + Vec2(-r, r)};
        batch_->addQuad(glow, c, toRgba8(color));
      }
      if (additive) {
        batch_->flush();
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_BLEND);
      }
      break;
    }
    case DrawItem::Kind::Beam: {
      const BeamLine& b = *item.beam;
      const auto world = b.worldPositions();
      std::vector<Vec2> pts;
      std::vector<float> widths;
      std::vector<Rgba8> glow, core, hot;
      const size_t n = world.size();
      for (size_t i = 0; i < n; ++i) {
        Vec2 p, up;
        if (!project(world[i], p) || !project(world[i] + Vec3(0, 1, 0), up)) return;
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        const float w = (b.startWidth + (b.endWidth - b.startWidth) * t) * glm::length(up - p);
        const Color col = Color::lerp(b.startColor, b.endColor, t);
        pts.push_back(p);
        widths.push_back(w);
        glow.push_back(toRgba8(col.withAlpha(col.a * 0.35f)));
        core.push_back(toRgba8(col));
        hot.push_back(toRgba8(Color::lerp(col, kWhite, 0.75f).withAlpha(col.a)));
      }
      // A soft halo, the beam itself and a white-hot core: reads as light, not a stick.
      std::vector<float> wide(widths), thin(widths);
      for (float& w : wide) w *= 2.4f;
      for (float& w : thin) w *= 0.35f;
      batch_->addStrip(nullptr, pts, wide, glow);
      batch_->addStrip(nullptr, pts, widths, core);
      batch_->addStrip(nullptr, pts, thin, hot);
      break;
    }
    case DrawItem::Kind::Skeleton: {
      const SkeletonAnimation& k = *item.skeleton;
      // The figure names the image to pose; without one it is the plain box.
      const std::string& image = k.figure;
      // Idle: a slow breath; "Fire": a quick recoil.
      float squash = 0.03f * std::sin(k.time() * 3.0f);
      float lean = 0;
      if (k.animation() == "Fire") {
        const float t = k.timeWithin(0.5f) / 0.5f;
        lean = -0.08f * std::sin(t * 3.14159f);
        squash = -0.05f * std::sin(t * 3.14159f);
      }
      const float w = 0.9f, h = 1.1f * (1 + squash);
      const Vec3 local[4] = {{-w / 2 + lean, h, 0}, {w / 2 + lean, h, 0}, {w / 2, 0, 0}, {-w / 2, 0, 0}};
      Corners c;
      for (int i = 0; i < 4; ++i)
        if (!project(Vec3(item.matrix * Vec4(local[i], 1)), c[i])) return;
      drawArt(image, c, kWhite, {Patch{}});
      break;
    }
    case DrawItem::Kind::WorldCanvas:
      drawCanvas(*item.canvas, &camera, screen);
      break;
  }
}

void FrameRenderer::drawCanvas(const Canvas& canvas, const Camera* camera, Vec2 screen) {
  const auto items = collectUiDrawItems(canvas);
  stats_.uiItems += static_cast<int>(items.size());
  auto drawItem = [&](const UiDrawItem& item) { drawUiItem(item, canvas, camera, screen); };
  for (size_t i = 0; i < items.size();) {
    const Node* layer = camera ? nullptr : layerOf(*items[i].node, canvas.node());
    if (!layer) {
      drawItem(items[i++]);
      continue;
    }
    // The layer node's own image and text first, as they are; then what lies below it,
    // which follows in one run (parents come before children).
    size_t end = i;
    while (end < items.size() && layerOf(*items[end].node, canvas.node()) == layer) ++end;
    size_t own = i;
    while (own < end && items[own].node == layer) drawItem(items[own++]);
    if (layers_->draw(*layer, std::span<const UiDrawItem>(items).subspan(own, end - own), canvas, drawItem,
                      [&](const UiDrawItem& item) { return makeText(item, canvas); }))
      ++stats_.layerPictures;
    i = end;
  }
}

const TextImage* FrameRenderer::textImage(const UiDrawItem& item, float pxPerUnit, float& unitsPerPx) {
  const UiText& t = *item.text;
  if (pxPerUnit <= 1e-4f || t.fontSize() <= 0) return nullptr;
  const float target = t.fontSize() * pxPerUnit;
  if (target < 3) return nullptr;
  const int px = quantisedPixelSize(target);
  unitsPerPx = t.fontSize() / static_cast<float>(px);
  const TextImage* image = &text_->get(t.text(), px, t.bold(), 0, t.outline());
  const float rectPx = item.rect.width() / unitsPerPx;
  if (image->width > rectPx + 1 && rectPx > px && t.text().find(' ') != std::string::npos) {
    // Wrapped lines are kept only where they show larger than the one line shrunk to the
    // width: in a one-line rectangle two lines would have to shrink to half its height.
    const TextImage* wrapped = &text_->get(t.text(), px, t.bold(), static_cast<int>(rectPx), t.outline());
    if (fitOf(*wrapped, unitsPerPx, item.rect) > fitOf(*image, unitsPerPx, item.rect)) image = wrapped;
  }
  return image;
}

bool FrameRenderer::makeText(const UiDrawItem& item, const Canvas& canvas) {
  if (!item.text) return false;
  auto toScreen = [&](Vec2 local) {
    const Vec3 p = Vec3(item.matrix * Vec4(local, 0, 1));
    return canvas.canvasToScreen({p.x, p.y});
  };
  const size_t before = text_->cachedCount();
  float unitsPerPx = 0;
  textImage(item, glm::length(toScreen({0, 1}) - toScreen({0, 0})), unitsPerPx);
  return text_->cachedCount() > before;
}

void FrameRenderer::drawUiItem(const UiDrawItem& item, const Canvas& canvas, const Camera* camera, Vec2 screen) {
  // Local rect point -> window pixels: through the node's matrix into canvas (or world)
  // space, then the canvas scaling (or the camera).
  Projector project;
  if (camera) project = {camera->viewProjection(screen), screen, camera->orthographic ? -1e9f : camera->nearClip};
  bool ok = true;
  auto toScreen = [&](Vec2 local) {
    const Vec3 p = Vec3(item.matrix * Vec4(local, 0, 1));
    if (!camera) return canvas.canvasToScreen({p.x, p.y});
    Vec2 out{0, 0};
    ok = project(p, out) && ok;
    return out;
  };
  auto cornersOf = [&](const Rect& r) {
    return Corners{toScreen({r.min.x, r.max.y}), toScreen(r.max), toScreen({r.max.x, r.min.y}), toScreen(r.min)};
  };

  if (item.kind == UiDrawItem::Kind::Image) {
    const UiImage& img = *item.image;
    const Rect draw = img.drawRect(item.rect);
    if (draw.width() <= 0 || draw.height() <= 0) return;
    const Corners c = cornersOf(draw);
    if (!ok) return;
    const bool plain = img.sprite().empty();
    const ArtTexture* art = plain ? nullptr : &art_->get(img.sprite());
    const Vec2 sliceQuad = art && art->sliceBorder > 0
                               ? Vec2(art->sliceBorder / draw.width(), art->sliceBorder / draw.height())
                               : Vec2(0);
    std::vector<Patch> patches = art && art->sliceBorder > 0
                                     ? nineSlice(sliceQuad, {static_cast<float>(art->sliceBorder) / art->width,
                                                             static_cast<float>(art->sliceBorder) / art->height})
                                     : std::vector<Patch>{Patch{}};
    const Color colour = item.color;
    SDL_Texture* tex = plain ? nullptr : art_->composed(img.sprite(), colour);
    const Rgba8 modulate = plain ? toRgba8(colour) : toRgba8(kWhite.withAlpha(colour.a));
    art_->prepareBlend(tex, colour.a);
    if (img.fillMethod() == FillMethod::Radial360) {
      const UiImage::Pie pie = img.radialFill();
      if (std::abs(pie.sweepDegrees) <= 0) return;
      // The pie is counter-clockwise from +x with y up; the batch measures clockwise from up.
      batch_->addRadial(tex, c, 90.0f - pie.startDegrees, std::abs(pie.sweepDegrees), pie.sweepDegrees < 0, modulate);
      return;
    }
    if (img.fillMethod() == FillMethod::Horizontal || img.fillMethod() == FillMethod::Vertical) {
      const Rect f = img.filledRect(draw);
      if (f.width() <= 0 || f.height() <= 0) return;
      // Quad space has v down: canvas y max is v 0.
      const Vec2 lo{(f.min.x - draw.min.x) / draw.width(), (draw.max.y - f.max.y) / draw.height()};
      const Vec2 hi{(f.max.x - draw.min.x) / draw.width(), (draw.max.y - f.min.y) / draw.height()};
      clipPatches(patches, lo, hi);
    }
    batch_->addPatches(tex, c, patches, modulate);
    return;
  }

  const UiText& t = *item.text;
  const Vec2 o = toScreen({0, 0});
  const float pxPerUnit = glm::length(toScreen({0, 1}) - o);
  if (!ok) return;
  float unitsPerPx = 0;
  const TextImage* image = textImage(item, pxPerUnit, unitsPerPx);
  if (!image || !image->fill) return;
  Vec2 size{image->width * unitsPerPx, image->height * unitsPerPx};
  // A text never spills out of its rectangle: it shrinks with it (a card growing in from
  // nothing carries its number along), but never grows past its font size.
  if (size.x > 0 && size.y > 0) {
    const float fit = fitOf(*image, unitsPerPx, item.rect);
    if (fit <= 0.02f) return;
    size *= fit;
  }
  const Vec2 a = alignmentFactor(t.alignment());
  const Vec2 min{item.rect.min.x + (item.rect.width() - size.x) * a.x, item.rect.min.y + (item.rect.height() - size.y) * a.y};
  Corners c = cornersOf(Rect::fromMinSize(min, size));
  if (!ok) return;
  // A mirrored camera or a parent scaled by -1 (a view seen from the other side) makes the
  // quad run right to left: a text is turned back where it stands, so that it reads as written.
  const Vec2 across = c[1] - c[0], down = c[3] - c[0];
  if (across.x * down.y - across.y * down.x < 0) {
    std::swap(c[0], c[1]);
    std::swap(c[2], c[3]);
  }
  if (image->outline) batch_->addQuad(image->outline, c, toRgba8(kWhite.withAlpha(item.color.a)));
  batch_->addQuad(image->fill, c, toRgba8(item.color));
}

}  // namespace platform::sdl
