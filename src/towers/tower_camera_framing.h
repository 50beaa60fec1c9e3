// Keeps both towers whole on screen, heroes included, in the band between the HUD at the
// top and the card board at the bottom, at every window shape and tower height.
//
// The component sits on the camera's parent node (the rig) and moves that node, so the
// camera's own local position stays free for the shake. Each frame it works out the
// framing for the taller tower and eases the rig towards it; the first frame snaps. The
// framing is worked out again only when something it depends on changed. It changes only
// what is seen: nothing in a match reads the camera.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <cstdint>
#include <vector>

namespace platform {
class Camera;
class UiRect;
}  // namespace platform

namespace game {

// The part of the window the world may use: window pixels, y down from the top.
struct FramingBand {
  platform::Vec2 screen{1080, 1920};
  float top = 0;        // the HUD's lower edge
  float bottom = 1920;  // the card board's upper edge, or the window's bottom beside it
  float left = 0;
  float right = 1080;   // the window's right edge, or the board's left edge beside it
};

// The world rectangle that must show whole: x from -halfWidth to halfWidth, y from bottom
// to top (world units).
struct FramingRegion {
  float halfWidth = 3.6f;
  float bottom = -0.6f;
  float top = 6.0f;
};

// Where a camera with a vertical field of view of `fieldOfView` degrees, looking along +z at
// the plane z = planeZ, shows `region` whole inside `band`, as large as it fits, with the
// region's bottom on the band's lower edge and its centre line in the middle of the band.
platform::Vec3 framedCameraPosition(const FramingBand& band, const FramingRegion& region, float fieldOfView,
                                    float planeZ = 0);

class TowerCameraFraming : public platform::Component {
 public:
  platform::Ref<platform::Camera> camera;    // a child of this node
  // The HUD's elements: the band starts below the lowest of those that lie over the world's
  // columns (on a landscape window some of them stand above the board instead).
  std::vector<platform::Ref<platform::UiRect>> hudEdges;
  // The card board's panel: below the towers, or beside them when its left edge lies right
  // of the window's middle or its top in the window's upper half (a landscape window).
  platform::Ref<platform::UiRect> boardEdge;
  // While shown, a hint below the HUD: the towers and their heroes stay below it too, but
  // the empty sky the framing keeps above a short tower (minTop) may lie under it.
  platform::Ref<platform::UiRect> hintEdge;
  platform::Vec3 cameraOffset{0, 0, 0};      // the camera's local position at rest

  float halfWidth = 3.6f;     // both towers and a little ground on either side
  float groundDepth = 0.6f;   // ground shown below the ground line
  float minTop = 6.0f;        // a short tower is not zoomed in on closer than this
  float heroRoom = 1.4f;      // above the top floor: the hero and a margin
  float floorHeight = 1.0f;
  float followRate = 3.0f;    // per second; how fast the framing follows a tower's change

  void onFrame(float dt) override;

  // The band and region as they stand now (the window, the UI, the taller tower).
  [[nodiscard]] FramingBand currentBand() const;
  [[nodiscard]] FramingRegion currentRegion() const;
  // Where the camera belongs now.
  [[nodiscard]] platform::Vec3 targetCameraPosition() const;

 private:
  // What the framing depends on: when all of it is as before, so is the target.
  struct EdgeKey {
    bool shown = false;
    uint64_t pose = 0;
    platform::Vec2 pivot{0, 0};
    platform::Vec2 size{0, 0};
    bool operator==(const EdgeKey&) const = default;
  };
  struct Inputs {
    platform::Vec2 screen{0, 0};
    float fieldOfView = 0;
    int tallest = 0;
    std::vector<EdgeKey> hud;
    EdgeKey board;
    EdgeKey hint;
    bool operator==(const Inputs&) const = default;
  };
  [[nodiscard]] Inputs currentInputs() const;

  bool placed_ = false;
  bool haveTarget_ = false;
  Inputs inputs_;
  platform::Vec3 target_{0, 0, 0};
};

}  // namespace game
