// The battle's cards overlap in screen space and block each other with trigger areas in
// canvas pixels; nothing in the world may ever touch them.
#include "physics_fixture.h"
#include "platform/ui/canvas.h"

namespace platform::test {
namespace {

struct CanvasFixture : PhysicsTest {
  Node* canvas = nullptr;
  Node* panel = nullptr;
  void SetUp() override {
    canvas = &makeNode("canvas", {0, 0, 0});
    canvas->add<Canvas>();
    panel = &makeNode("panel", {0, 300, 0}, canvas);
  }
  // A card of 200 x 300 pixels, as the board lays them out.
  Node& card(const std::string& name, Vec2 position) {
    Node& n = world.createNode(name, panel);
    n.setLocalPosition({position.x, position.y, 0});
    n.add<BoxCollider>(Vec2{200, 300}, true);
    n.add<ContactLog>();
    return n;
  }
};

TEST_F(CanvasFixture, OverlappingCardsPairButNeverWithWorldCollidersAtTheSameCoordinates) {
  Node& top = card("Card_1", {0, 0});
  Node& below = card("Card_2", {60, -200});  // 100 pixels of overlap in y
  Node& apart = card("Card_3", {400, 0});
  // A world trigger where the cards are, in numbers: a world unit is not a pixel.
  Node& worldArea = makeNode("world area", {0, 300, 0});
  worldArea.add<BoxCollider>(Vec2{1000, 1000}, true);
  ContactLog& worldLog = worldArea.add<ContactLog>();

  steps(2);
  EXPECT_EQ(top.get<ContactLog>()->events,
            (std::vector<std::string>{"enter Card_2", "stay Card_2", "stay Card_2"}));
  EXPECT_EQ(below.get<ContactLog>()->enters, 1);
  EXPECT_TRUE(apart.get<ContactLog>()->events.empty());
  EXPECT_TRUE(worldLog.events.empty());
  EXPECT_EQ(physics.stats(PhysicsSpace::Canvas).touchingPairs, 1);
  EXPECT_EQ(physics.stats(PhysicsSpace::World).colliders, 1);

  EXPECT_EQ(physics.overlapCircle({0, 300}, 1, PhysicsSpace::World).size(), 1u);
  EXPECT_EQ(physics.overlapCircle({0, 300}, 1, PhysicsSpace::Canvas).size(), 1u)
      << "Card_1 alone at its centre";
}

TEST_F(CanvasFixture, ACardShrinkingOutOfTheOverlapStopsBlocking) {
  Node& top = card("Card_1", {0, 0});
  Node& below = card("Card_2", {0, -250});  // 50 pixels of overlap
  steps(1);
  ASSERT_EQ(top.get<ContactLog>()->enters, 1);
  below.setLocalScale({0.5f, 0.5f, 1});  // 150 pixels tall: its top 25 pixels below Card_1
  steps(1);
  EXPECT_EQ(top.get<ContactLog>()->exits, 1);
  EXPECT_EQ(below.get<ContactLog>()->exits, 1);
}

TEST_F(CanvasFixture, ASizeSetAtRunTimeTakesEffect) {
  // The board creates a card with an empty area and gives it its size afterwards.
  Node& top = card("Card_1", {0, 0});
  Node& later = world.createNode("Card_2", panel);
  later.setLocalPosition({150, 0, 0});
  auto& area = later.add<BoxCollider>(Vec2{0, 0}, true);
  steps(1);
  EXPECT_EQ(top.get<ContactLog>()->enters, 0);
  area.setSize({200, 300});
  steps(1);
  EXPECT_EQ(top.get<ContactLog>()->enters, 1);
  area.setSize({50, 300});  // right edge of Card_1 at 100, left edge of this one at 125
  steps(1);
  EXPECT_EQ(top.get<ContactLog>()->exits, 1);
}

TEST_F(CanvasFixture, CanvasBodiesHaveNoGravityAndMoveInPixels) {
  Node& n = makeNode("floating", {0, 300, 0}, panel);
  auto& body = n.add<PhysicsBody>(BodyType::Dynamic);
  n.add<CircleCollider>(20.0f, true);
  body.setVelocity({500, 0});  // pixels per second
  steps(50);
  EXPECT_NEAR(n.position().x, 500, 1);
  EXPECT_NEAR(n.position().y, 300, 1e-3);
  EXPECT_NEAR(body.velocity().x, 500, 1e-3);
}

}  // namespace
}  // namespace platform::test
