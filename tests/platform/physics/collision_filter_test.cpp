// Category and mask bits decide which colliders meet, for trigger contacts and for solid
// collisions alike; the pair bookkeeping behind the contacts must hold up while colliders
// come, go and move in any order.
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "physics_fixture.h"

namespace platform::test {
namespace {

using ::testing::ElementsAre;

constexpr CollisionFilter kShot{0x0002, 0x0004, 0};
constexpr CollisionFilter kFloor{0x0004, 0x0002, 0};

struct FilterCase {
  const char* name;
  CollisionFilter a;
  CollisionFilter b;
  bool meet;
};

class FilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, TriggersPairOnlyWhenTheFiltersMeet) {
  const FilterCase& c = GetParam();
  Node& a = makeNode("a", {0, 0, 0});
  a.add<BoxCollider>(Vec2{1, 1}, true).setFilter(c.a);
  ContactLog& aLog = a.add<ContactLog>();
  Node& b = makeNode("b", {0.5f, 0, 0});
  b.add<CircleCollider>(0.5f, true).setFilter(c.b);
  ContactLog& bLog = b.add<ContactLog>();
  steps(3);
  EXPECT_EQ(aLog.enters, c.meet ? 1 : 0);
  EXPECT_EQ(bLog.enters, c.meet ? 1 : 0);
  EXPECT_EQ(aLog.stays, c.meet ? 3 : 0);
  EXPECT_EQ(physics.stats().touchingPairs, c.meet ? 1 : 0);
}

TEST_P(FilterTest, SolidBodiesCollideOnlyWhenTheFiltersMeet) {
  const FilterCase& c = GetParam();
  Node& ground = makeNode("ground", {0, 0, 0});
  ground.add<BoxCollider>(Vec2{4, 1}, false).setFilter(c.a);
  Node& ball = makeNode("ball", {0, 2, 0});
  ball.add<PhysicsBody>(BodyType::Dynamic);
  ball.add<CircleCollider>(0.25f, false).setFilter(c.b);
  steps(100);
  if (c.meet)
    EXPECT_NEAR(ball.position().y, 0.75f, 0.05f) << "rests on the ground";
  else
    EXPECT_LT(ball.position().y, -5.0f) << "falls through";
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(FilterCase{"defaults", {}, {}, true},
                      FilterCase{"shot and floor", kShot, kFloor, true},
                      FilterCase{"shot and shot", kShot, kShot, false},
                      FilterCase{"a default collider and a shot", {}, kShot, false},
                      // Both masks must take the other's category.
                      FilterCase{"one way only", {0x0002, 0x0004, 0}, {0x0004, 0x0001, 0}, false},
                      FilterCase{"same positive group over the masks", {0x0002, 0, 3}, {0x0002, 0, 3}, true},
                      FilterCase{"same negative group over the masks", {0x0002, 0xFFFF, -3}, {0x0002, 0xFFFF, -3},
                                 false},
                      FilterCase{"different groups fall back on the masks", {0x0002, 0xFFFF, -3},
                                 {0x0002, 0xFFFF, -4}, true}),
    [](const auto& info) { return testName(info.param.name); });

TEST_F(PhysicsTest, FilterChangeEndsContactsItRulesOutAndFindsThoseItAllows) {
  Node& floor = makeNode("floor", {0, 0, 0});
  floor.add<BoxCollider>(Vec2{2, 1}, true).setFilter(kFloor);
  ContactLog& floorLog = floor.add<ContactLog>();
  Node& shot = makeNode("shot", {0.5f, 0, 0});
  auto& area = shot.add<CircleCollider>(0.25f, true);
  area.setFilter(kShot);
  ContactLog& shotLog = shot.add<ContactLog>();
  steps(2);
  ASSERT_EQ(floorLog.enters, 1);

  area.setFilter(kFloor);  // a floor does not meet a floor
  steps(1);
  EXPECT_EQ(floorLog.exits, 1);
  EXPECT_EQ(shotLog.exits, 1);
  const int stays = floorLog.stays;
  steps(3);
  EXPECT_EQ(floorLog.stays, stays);
  EXPECT_EQ(physics.stats().touchingPairs, 0);

  // Neither collider moves: the change alone must find the pair again.
  area.setFilter(kShot);
  steps(1);
  EXPECT_EQ(floorLog.enters, 2);
  EXPECT_EQ(shotLog.enters, 2);
  EXPECT_EQ(floorLog.stays, stays + 1);
}

TEST_F(PhysicsTest, ExitsOfARemovedColliderComeInTheOrderItsContactsBegan) {
  Node& floor = makeNode("floor", {0, 0, 0});
  auto& floorArea = floor.add<BoxCollider>(Vec2{8, 1}, true);
  ContactLog& floorLog = floor.add<ContactLog>();
  std::vector<Node*> shots;
  for (int i = 0; i < 4; ++i) {
    Node& n = makeNode("s" + std::to_string(i), {static_cast<float>(i) - 1.5f, 0, 0});
    n.add<CircleCollider>(0.25f, true);
    shots.push_back(&n);
    steps(1);
  }
  ASSERT_EQ(floorLog.enters, 4);
  // Taking out the first and then a middle one reshuffles any list that fills holes from
  // its end.
  world.destroy(*shots[0]);
  steps(1);
  world.destroy(*shots[2]);
  steps(1);
  const int stays = floorLog.stays;
  steps(1);
  EXPECT_EQ(floorLog.stays, stays + 2);
  floorLog.events.clear();
  floorArea.setEnabled(false);
  EXPECT_THAT(floorLog.events, ElementsAre("exit s1", "exit s3"));
}

// Reference check: colliders teleport, switch off and on, and change filters at random;
// after every step the contacts each node believes it has (enters minus exits) are exactly
// the overlapping pairs whose filters meet, and every one of them got a stay this step.
class ContactSet : public Component {
 public:
  std::set<std::string> current;
  std::map<std::string, int> staysThisStep;
  bool doubled = false;  // an enter for a contact already held, or an exit for none

  void onTriggerEnter(Collider& other) override { doubled |= !current.insert(other.node().name()).second; }
  void onTriggerStay(Collider& other) override { ++staysThisStep[other.node().name()]; }
  void onTriggerExit(Collider& other) override { doubled |= current.erase(other.node().name()) == 0; }
};

TEST_F(PhysicsTest, ContactsMatchTheOverlapsWhateverHappensInWhichOrder) {
  constexpr int kCount = 24;
  constexpr CollisionFilter kFilters[] = {kShot, kFloor, {}};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-3, 3);
  std::uniform_int_distribution<int> pick(0, kCount - 1);
  struct Item {
    Node* node;
    CircleCollider* area;
    ContactSet* contacts;
    float radius;
    int filter;
  };
  std::vector<Item> items;
  for (int i = 0; i < kCount; ++i) {
    Node& n = makeNode("c" + std::to_string(i), {coordinate(random), coordinate(random), 0});
    const float radius = 0.3f + 0.05f * static_cast<float>(i % 7);
    auto& area = n.add<CircleCollider>(radius, true);
    const int filter = i % 3;
    area.setFilter(kFilters[filter]);
    items.push_back({&n, &area, &n.add<ContactSet>(), radius, filter});
  }
  for (int step = 0; step < 300; ++step) {
    // A few changes, of every kind, before each step.
    for (int k = 0; k < 4; ++k) {
      Item& it = items[static_cast<size_t>(pick(random))];
      switch (pick(random) % 4) {
        case 0:
        case 1:
          it.node->setPosition({coordinate(random), coordinate(random), 0});
          break;
        case 2:
          it.area->setEnabled(!it.area->enabled());
          break;
        case 3:
          it.filter = (it.filter + 1) % 3;
          it.area->setFilter(kFilters[it.filter]);
          break;
      }
    }
    for (Item& it : items) it.contacts->staysThisStep.clear();
    steps(1);
    for (const Item& a : items) {
      std::set<std::string> expected;
      if (a.area->enabled())
        for (const Item& b : items) {
          if (&a == &b || !b.area->enabled() || !kFilters[a.filter].meets(kFilters[b.filter])) continue;
          const Vec3 d = a.node->position() - b.node->position();
          const float r = a.radius + b.radius;
          if (d.x * d.x + d.y * d.y <= r * r) expected.insert(b.node->name());
        }
      ASSERT_EQ(a.contacts->current, expected) << a.node->name() << " after step " << step;
      ASSERT_FALSE(a.contacts->doubled) << a.node->name() << " after step " << step;
      for (const std::string& other : expected)
        ASSERT_EQ(a.contacts->staysThisStep[other], 1) << a.node->name() << " / " << other << " step " << step;
    }
  }
}

}  // namespace
}  // namespace platform::test
