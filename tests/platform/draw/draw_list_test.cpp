// What the renderer is handed: the drawn things in drawing order, and beam points in world
// space.
#include "platform/draw/draw_list.h"

#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/skeleton_animation.h"
#include "platform/draw/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  Sprite& sprite(const std::string& name, int order, Node* parent = nullptr) {
    Node& n = world.createNode(name, parent);
    auto& s = n.add<Sprite>();
    s.sortingOrder = order;
    return s;
  }
  // Goes through collectDrawItems(), so the names come in the order the renderer would draw them.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const auto& item : collectDrawItems(world)) names.push_back(item.node->name());
    return names;
  }
  World world;
};

// The -10 comes first and the 5 last; the three at 0 keep scene order, with floor right after its
// parent tower and before ground.
TEST_F(DrawListTest, SortingOrderFirstThenSceneOrder) {
  Sprite& tower = sprite("tower", 0);
  sprite("floor", 0, &tower.node());
  sprite("sky", -10);
  sprite("banner", 5);
  sprite("ground", 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"sky", "tower", "floor", "ground", "banner"}));
}

TEST_F(DrawListTest, HiddenDisabledAndInactiveThingsAreLeftOut) {
  sprite("shown", 0);
  sprite("hidden", 0).visible = false;
  sprite("disabled", 0).setEnabled(false);
  Sprite& parent = sprite("off", 0);
  // Enabled and visible itself; it drops out because its parent's node is inactive.
  sprite("under off", 0, &parent.node());
  parent.node().setActive(false);
  Node& fx = world.createNode("idle effect");
  fx.add<ParticleEffect>();  // nothing emitted yet
  Node& beam = world.createNode("short beam");
  // One point makes no segment, so there is nothing to draw.
  beam.add<BeamLine>().setPositionCount(1);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, EveryKindIsListedWithItsNodeMatrix) {
  Node& hero = world.createNode("hero");
  hero.setPosition({2, 3, 0});
  hero.setLocalEuler({0, 180, 0});
  auto& skeleton = hero.add<SkeletonAnimation>();
  skeleton.setAnimation("animation", true);
  Node& fx = world.createNode("sparks");
  auto& effect = fx.add<ParticleEffect>();
  effect.settings.burstCount = 3;
  // The burst gives the effect live particles; without them it would be left out, as the idle
  // effect is in the test above.
  effect.play();
  world.createNode("laser").add<BeamLine>();
  Node& health = world.createNode("health canvas");
  health.add<Canvas>().worldSpace = true;
  Node& screen = world.createNode("hud");
  screen.add<Canvas>();
  sprite("on the hud", 0, &screen);  // screen canvases draw on top, not in this list

  const auto items = collectDrawItems(world);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Skeleton);
  EXPECT_EQ(items[0].skeleton, &skeleton);
  // Column 3 of the matrix holds the translation, column 0 the node's x axis in the world.
  EXPECT_EQ(Vec3(items[0].matrix[3]), Vec3(2, 3, 0));
  EXPECT_NEAR(items[0].matrix[0].x, -1, 1e-6f);  // the half turn mirrors x
  EXPECT_EQ(items[1].kind, DrawItem::Kind::Particles);
  EXPECT_EQ(items[2].kind, DrawItem::Kind::Beam);
  EXPECT_EQ(items[3].kind, DrawItem::Kind::WorldCanvas);
}

TEST_F(DrawListTest, BeamPointsInLocalSpaceMoveWithTheNodeAndBoundPointsFollowTheirNode) {
  Node& gun = world.createNode("gun");
  gun.setPosition({1, 1, 0});
  auto& beam = gun.add<BeamLine>();
  beam.useWorldSpace = false;
  beam.setPosition(0, {0, 0, 0});
  beam.setPosition(1, {48, 0, 0});
  // A new beam has two points, so index 2 is refused and does not grow it; reading past the end
  // gives a zero vector.
  EXPECT_FALSE(beam.setPosition(2, {1, 1, 1}));
  EXPECT_EQ(beam.getPosition(5), Vec3(0, 0, 0));
  gun.setLocalScale({0.5f, 0.5f, 1});
  auto points = beam.worldPositions();
  EXPECT_EQ(points[0], Vec3(1, 1, 0));
  // The local x of 48 is halved by the scale and then moved by the node: 1 + 48 * 0.5 = 25.
  EXPECT_EQ(points[1], Vec3(25, 1, 0));

  Node& ball = world.createNode("ball");
  ball.setPosition({5, 9, 0});
  beam.useWorldSpace = true;
  beam.bindPosition(1, ball.ref());
  // Moved after the binding, so the beam has to look up the node's position when asked, not when
  // bound.
  ball.setPosition({6, -2, 0});
  EXPECT_EQ(beam.worldPositions()[1], Vec3(6, -2, 0));
  world.destroy(ball);
  world.flushDestroyed();
  // Binding point 1 did not overwrite the value set earlier, so it shows again once the ball is
  // gone.
  EXPECT_EQ(beam.getPosition(1), Vec3(48, 0, 0));  // back to the stored point
}

TEST_F(DrawListTest, SkeletonTimeRunsAtItsTimeScaleAndRestartsWithEachAnimation) {
  Node& n = world.createNode("wizard");
  auto& s = n.add<SkeletonAnimation>();
  s.setAnimation("animation", true);
  s.onFrame(0.5f);
  s.timeScale = 3;
  s.setAnimation("Fire", false);
  s.onFrame(0.5f);
  EXPECT_EQ(s.animation(), "Fire");
  // 0.5 s at scale 3 is 1.5; the half second played before the change of animation is not carried
  // over.
  EXPECT_FLOAT_EQ(s.time(), 1.5f);
  EXPECT_FLOAT_EQ(s.timeWithin(1.0f), 1.0f);  // held at the end
  s.setAnimation("animation", true);
  s.onFrame(0.5f);
  // A looping animation wraps instead of holding: 0.5 * 3 = 1.5 gives 0.5 within a length of 1,
  // and another 0.25 * 3 makes 2.25, which gives 0.25.
  EXPECT_FLOAT_EQ(s.timeWithin(1.0f), 0.5f);
  s.onFrame(0.25f);
  EXPECT_FLOAT_EQ(s.timeWithin(1.0f), 0.25f);  // wrapped
}

}  // namespace
}  // namespace platform
