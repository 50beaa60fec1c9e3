// The perspective camera: where world points land on the screen and back.
#include "platform/draw/camera.h"

#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// The camera sits at z = -10 and looks towards +z, so points on the plane z = 0 are 10 units in
// front of it. The expected numbers rest on that distance and the 1080 by 1920 screen.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : cameraNode(world.createNode("Main Camera")) {
    cameraNode.setLocalPosition({0, 0, -10});
    camera = &cameraNode.add<Camera>();
  }
  // Must stay declared before cameraNode: members are built in declaration order, and the
  // constructor makes the node from this world.
  World world;
  Node& cameraNode;
  Camera* camera;
  const Vec2 screen{1080, 1920};
};

TEST_F(CameraTest, ThePointInFrontOfTheCameraIsTheScreenCentreAndAxesAreNotMirrored) {
  const Vec2 centre = camera->worldToScreen({0, 0, 0}, screen);
  EXPECT_NEAR(centre.x, 540, 1e-3f);
  EXPECT_NEAR(centre.y, 960, 1e-3f);

  const Vec2 right = camera->worldToScreen({2, 0, 0}, screen);
  const Vec2 left = camera->worldToScreen({-2, 0, 0}, screen);
  const Vec2 up = camera->worldToScreen({0, 2, 0}, screen);
  EXPECT_GT(right.x, 540);  // the player's tower (negative x) is on the left
  EXPECT_NEAR(right.x - 540, 540 - left.x, 1e-3f);
  EXPECT_LT(up.y, 960);  // screen y grows downwards
  EXPECT_NEAR(right.y, 960, 1e-3f);

  // Further away looks smaller.
  const Vec2 far = camera->worldToScreen({2, 0, 10}, screen);
  // The point at z = 10 is 20 units from the camera, twice as far as the one at z = 0, so its
  // offset from the centre halves.
  EXPECT_NEAR(far.x - 540, (right.x - 540) / 2, 1e-2f);
  EXPECT_GT(camera->depthOf({0, 0, 0}), 0);
  EXPECT_LT(camera->depthOf({0, 0, -20}), 0);
}

TEST_F(CameraTest, TheFieldOfViewIsVerticalAndReachesTheScreenEdges) {
  // 35 is half the default vertical angle of 70 degrees: at distance 10 half the view is about
  // 7.00 high and, at 1080/1920, about 3.94 wide.
  const float halfHeight = 10 * std::tan(glm::radians(35.0f));
  const float halfWidth = halfHeight * screen.x / screen.y;
  const Vec2 top = camera->worldToScreen({0, halfHeight, 0}, screen);
  const Vec2 corner = camera->worldToScreen({halfWidth, -halfHeight, 0}, screen);
  EXPECT_NEAR(top.y, 0, 1e-2f);
  EXPECT_NEAR(corner.x, 1080, 1e-2f);
  EXPECT_NEAR(corner.y, 1920, 1e-2f);
  const Vec2 visible = camera->visibleSizeOnPlane(screen);
  EXPECT_NEAR(visible.y, 2 * halfHeight, 1e-3f);
  EXPECT_NEAR(visible.x, 2 * halfWidth, 1e-3f);

  camera->fieldOfView = 55;  // a narrower view shows the same point further out
  // At 55 degrees half the view is about 5.21 high, so a point at 7.00 falls above the top edge,
  // at a negative y.
  EXPECT_LT(camera->worldToScreen({0, halfHeight, 0}, screen).y, 0);
}

TEST_F(CameraTest, ScreenPixelsMapBackOntoTheGamePlane) {
  cameraNode.setLocalPosition({1.5f, 3, -10});  // a moved (shaken) camera
  const Vec3 points[] = {{1.5f, 3, 0}, {-3, 0.5f, 0}, {4, 7, 0}, {0, -2, 0}};
  for (const Vec3& p : points) {
    const Vec2 px = camera->worldToScreen(p, screen);
    const Vec3 back = camera->screenToWorldOnPlane(px, screen);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_FLOAT_EQ(back.z, 0);
  }
  const Vec2 centre = camera->worldToScreen({1.5f, 3, 0}, screen);
  EXPECT_NEAR(centre.x, 540, 1e-3f);
  EXPECT_NEAR(centre.y, 960, 1e-3f);
}

TEST_F(CameraTest, TheViewProjectionMatrixAgreesWithWorldToScreen) {
  // The renderer pushes corners through the matrix; it must land where the helper says.
  cameraNode.setLocalPosition({-1, 2, -12});
  const Mat4 vp = camera->viewProjection(screen);
  const Vec3 p{3, -1, 0.5f};
  const Vec4 clip = vp * Vec4(p, 1);
  // Dividing by w gives -1 to 1, which is then scaled to pixels; y is turned over because clip y
  // grows upwards.
  const Vec2 viaMatrix{(clip.x / clip.w + 1) * 0.5f * screen.x, (1 - clip.y / clip.w) * 0.5f * screen.y};
  const Vec2 viaHelper = camera->worldToScreen(p, screen);
  EXPECT_NEAR(viaMatrix.x, viaHelper.x, 1e-3f);
  EXPECT_NEAR(viaMatrix.y, viaHelper.y, 1e-3f);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
}

// The other side's seat: every point lands where its mirror image would, and a pixel on the
// mirrored screen maps back to the point drawn there, in both projections.
TEST_F(CameraTest, AMirroredCameraTurnsScreenXRoundAndMapsTapsBackToTheSamePoints) {
  cameraNode.setLocalPosition({1.5f, 3, -10});
  const Vec3 points[] = {{1.5f, 3, 0}, {-3, 0.5f, 0}, {4, 7, 0}, {0, -2, 0}};
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    for (const Vec3& p : points) {
      camera->mirrored = false;
      const Vec2 plain = camera->worldToScreen(p, screen);
      camera->mirrored = true;
      const Vec2 seen = camera->worldToScreen(p, screen);
      EXPECT_NEAR(seen.x, screen.x - plain.x, 1e-2f) << "orthographic " << orthographic;
      EXPECT_NEAR(seen.y, plain.y, 1e-2f);
      const Vec3 back = camera->screenToWorldOnPlane(seen, screen);
      EXPECT_NEAR(back.x, p.x, 1e-3f) << "orthographic " << orthographic;
      EXPECT_NEAR(back.y, p.y, 1e-3f);
      // The renderer's matrix agrees with the helper.
      const Vec4 clip = camera->viewProjection(screen) * Vec4(p, 1);
      EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * screen.x, seen.x, 1e-2f);
    }
  }
  // The left of the world is now on the right of the screen.
  EXPECT_GT(camera->worldToScreen({-3, 3, 0}, screen).x, 540);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  camera->orthographic = true;
  camera->orthographicSize = 4;
  EXPECT_NEAR(camera->worldToScreen({0, 4, 0}, screen).y, 0, 1e-3f);
  EXPECT_NEAR(camera->worldToScreen({0, 4, 50}, screen).y, 0, 1e-3f);  // no perspective
  // This pixel is the right edge at mid height, so x is half the view width: 4 * 1080 / 1920 =
  // 2.25.
  const Vec3 back = camera->screenToWorldOnPlane({1080, 960}, screen);
  EXPECT_NEAR(back.x, 4 * 1080.0f / 1920.0f, 1e-3f);
}

// Without a tag the earlier camera is chosen. A camera that is disabled or on an inactive node is
// passed over, tagged or not, and null means none is left.
TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  Node& other = world.createNode("Other");
  auto& second = other.add<Camera>();
  EXPECT_EQ(Camera::main(world), camera);
  other.setTag("MainCamera");
  EXPECT_EQ(Camera::main(world), &second);
  other.setActive(false);
  EXPECT_EQ(Camera::main(world), camera);
  camera->setEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace platform
