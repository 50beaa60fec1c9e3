#include "towers/tower_camera_framing.h"

#include "platform/core/node.h"
#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <algorithm>
#include <cmath>

namespace game {

platform::Vec3 framedCameraPosition(const FramingBand& band, const FramingRegion& region, float fieldOfView,
                                    float planeZ) {
  const float bandHeight = std::max(band.bottom - band.top, 1.0f);
  const float regionHeight = std::max(region.top - region.bottom, 0.01f);
  const float bandWidth = std::max(band.right - band.left, 1.0f);
  const float regionWidth = std::max(2 * region.halfWidth, 0.01f);
  // Window pixels per world unit on the plane: the most at which the region fits the band.
  const float perUnit = std::min(bandHeight / regionHeight, bandWidth / regionWidth);
  const float halfTan = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float distance = std::max(band.screen.y, 1.0f) / (perUnit * 2 * halfTan);
  // The window's middle row is the camera's height; the band's lower edge lies that many
  // pixels below it and shows the region's bottom.
  const float y = region.bottom + (band.bottom - band.screen.y * 0.5f) / perUnit;
  // The window's middle column is the camera's x; the band's middle shows x = 0.
  const float x = -((band.left + band.right) * 0.5f - band.screen.x * 0.5f) / perUnit;
  return {x, y, planeZ - distance};
}

namespace {

// A rect's corners on the window: min is the top left, max the bottom right (pixels).
struct WindowBox {
  platform::Vec2 min{1e9f, 1e9f};
  platform::Vec2 max{-1e9f, -1e9f};
};
WindowBox windowBox(const platform::UiRect& rect, platform::Vec2 screen) {
  WindowBox box;
  // Through the rect's own canvas: a landscape window fits it by another reference.
  const platform::Canvas* canvas = platform::rootCanvasOf(rect.node());
  const platform::Vec2 reference = canvas ? canvas->referenceFor(screen) : platform::kReferenceSize;
  for (const auto& c : rect.worldCorners()) {
    const platform::Vec2 p = platform::canvasToScreen({c.x, c.y}, screen, reference,
                                                      canvas ? canvas->safeInsets() : platform::ScreenInsets{});
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

int floorsOf(const TowerSide::FloorList* floors) {
  if (!floors) return 0;
  return static_cast<int>(std::count_if(floors->begin(), floors->end(), [](const auto& f) { return f.get() != nullptr; }));
}

int tallestTower() {
  const TowerGenerator* player = TowerGenerator::Instance.get();
  const EnemyTowerGenerator* enemy = EnemyTowerGenerator::Instance.get();
  return std::max(floorsOf(player ? &player->OwnFloor : nullptr), floorsOf(enemy ? &enemy->EnemyFloor : nullptr));
}

}  // namespace

FramingBand TowerCameraFraming::currentBand() const {
  FramingBand band;
  band.screen = engine().screenSize();
  // The towers stand clear of a notch and a home bar too (none on a desktop window).
  const platform::ScreenInsets insets = engine().safeInsets();
  band.top = insets.top;
  band.bottom = band.screen.y - insets.bottom;
  band.left = insets.left;
  band.right = band.screen.x - insets.right;
  if (auto* board = boardEdge.get(); board && board->node().activeInHierarchy()) {
    const WindowBox box = windowBox(*board, band.screen);
    // Below the towers its top lies in the window's lower half; beside them (a landscape
    // window) it reaches up into the upper half.
    if (box.min.x > band.screen.x * 0.5f || box.min.y < band.screen.y * 0.5f)
      band.right = box.min.x;
    else
      band.bottom = box.min.y;
  }
  for (const auto& edge : hudEdges) {
    const auto* hud = edge.get();
    if (!hud || !hud->node().activeInHierarchy()) continue;
    const WindowBox box = windowBox(*hud, band.screen);
    const bool overWorld = box.min.x < band.right - 1 && box.max.x > band.left + 1;
    if (overWorld) band.top = std::max(band.top, box.max.y);
  }
  return band;
}

FramingRegion TowerCameraFraming::currentRegion() const {
  const int tallest = tallestTower();
  FramingRegion region;
  region.halfWidth = halfWidth;
  region.bottom = -groundDepth;
  region.top = std::max(minTop, static_cast<float>(tallest) * floorHeight + heroRoom);
  return region;
}

platform::Vec3 TowerCameraFraming::targetCameraPosition() const {
  const platform::Camera* cam = camera.get();
  const float fov = cam ? cam->fieldOfView : 70.0f;
  const FramingBand band = currentBand();
  const platform::Vec3 underHud = framedCameraPosition(band, currentRegion(), fov);
  const auto* hint = hintEdge.get();
  if (!hint || !hint->node().activeInHierarchy()) return underHud;
  // Both framings put the region's bottom on the band's lower edge, so the one that shows
  // less (the farther camera) keeps the towers under the hint and the sky under the HUD.
  // A hint beside the towers (over a landscape window's board column) covers none of them.
  const WindowBox hintBox = windowBox(*hint, band.screen);
  if (hintBox.min.x >= band.right - 1 || hintBox.max.x <= band.left + 1) return underHud;
  FramingBand belowHint = band;
  belowHint.top = std::max(band.top, hintBox.max.y);
  FramingRegion towersOnly = currentRegion();
  towersOnly.top = static_cast<float>(tallestTower()) * floorHeight + heroRoom;
  const platform::Vec3 underHint = framedCameraPosition(belowHint, towersOnly, fov);
  return underHint.z < underHud.z ? underHint : underHud;
}

TowerCameraFraming::Inputs TowerCameraFraming::currentInputs() const {
  // An edge's window box follows from its rect and its world pose (its own or any parent's).
  auto edge = [](const platform::UiRect* rect) {
    EdgeKey key;
    if (!rect || !rect->node().activeInHierarchy()) return key;
    key.shown = true;
    key.pose = rect->node().poseVersion();
    key.pivot = rect->pivot();
    key.size = rect->size();
    return key;
  };
  Inputs in;
  in.screen = engine().screenSize();
  const platform::Camera* cam = camera.get();
  in.fieldOfView = cam ? cam->fieldOfView : 70.0f;
  in.tallest = tallestTower();
  for (const auto& hud : hudEdges) in.hud.push_back(edge(hud.get()));
  in.board = edge(boardEdge.get());
  in.hint = edge(hintEdge.get());
  return in;
}

void TowerCameraFraming::onFrame(float dt) {
  const Inputs in = currentInputs();
  if (!haveTarget_ || !(in == inputs_)) {
    inputs_ = in;
    target_ = targetCameraPosition();
    haveTarget_ = true;
  }
  const platform::Vec3 target = target_ - cameraOffset;
  if (!placed_) {
    node().setLocalPosition(target);
    placed_ = true;
    return;
  }
  const float k = 1 - std::exp(-followRate * std::max(dt, 0.0f));
  const platform::Vec3 at = node().localPosition();
  const platform::Vec3 next = at + (target - at) * k;
  // Settled: leave the rig (and everything below it) unmoved.
  if (next != at) node().setLocalPosition(next);
}

}  // namespace game
