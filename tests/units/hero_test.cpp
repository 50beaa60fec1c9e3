/*
 * Puts archers and wizards on towers and checks whom they shoot and in what order, what a shot
 * does on its way, how heroes move, and how a shield sends shots back. placeHero supplies a grown
 * hero; its targets are bare tagged nodes or real units. Hero shots disappear after their flight,
 * so flightEnds samples them frame by frame and remembers where each was last seen. That memory
 * lasts across calls within a test, and forgetFlights must clear it before a fresh count.
 */
#include "platform/draw/skeleton_animation.h"
#include "platform/physics/physics_body.h"
#include "platform/tween/tween_runner.h"
#include "scenes/contact_layers.h"
#include "units/cyber_archer.h"
#include "units/plasma_wizard.h"
#include "units/reflect_shield.h"
#include "units/robots.h"
#include "units_fixture.h"


namespace units_test {
namespace {

using game::DefendingHero;

class HeroTest : public UnitsFixture {
 protected:
  // A hero of the given class standing at `at`, on the enemy's tower (turned half about the
  // vertical axis, IsEnemy set) or the player's, grown in.
  DefendingHero* placeHero(bool wizard, bool onEnemyTower, Vec3 at) {
    const auto tmpl = wizard ? scenes::wizardTemplate() : scenes::archerTemplate();
    Node* n = engine->world().instantiate(tmpl, at, onEnemyTower ? Vec3(0, 180, 0) : Vec3(0, 0, 0)).get();
    auto* hero = n->get<DefendingHero>();
    // The side is set before any frame runs, so the hero does not spend a frame on the wrong one.
    // The 0.6 s after it cover the growing in.
    hero->IsEnemy = onEnemyTower;
    run(0.6);
    return hero;
  }
  // Something the hero may shoot: a tagged node with a trigger area, standing still.
  NodeRef target(const char* tag, Vec3 at) {
    Node& n = engine->world().createNode("Target");
    n.setTag(tag);
    n.setPosition(at);
    // The box has a unit's filter but no unit component, so it has no health to lose and stands
    // until the test destroys it.
    n.add<platform::BoxCollider>(platform::Vec2{0.8f, 0.8f}, true).setFilter(game::contact::kUnitFilter);
    return n.ref();
  }
  // Runs `seconds` and returns where each hero projectile of `tag` seen so far (in this
  // test) was last seen alive, in the order they appeared.
  std::vector<Vec3> flightEnds(const char* tag, double seconds) {
    // Positions are read before each frame, so a shot that ends during a frame keeps the place it
    // had at that frame's start. Callers therefore compare with a tolerance.
    for (double t = 0; t < seconds; t += kFrame) {
      for (Node* b : engine->world().findAllWithTag(tag)) {
        auto it = std::find(seen_.begin(), seen_.end(), b->ref());
        if (it == seen_.end()) {
          seen_.push_back(b->ref());
          last_.push_back(b->position());
        } else {
          // Both lists grow together, so the index found in seen_ is also the shot's place in
          // last_.
          last_[static_cast<size_t>(it - seen_.begin())] = b->position();
        }
      }
      run(kFrame);
    }
    return last_;
  }
  // Without this, the three shots of a firing case would still be counted in the next case, which
  // expects none.
  void forgetFlights() {
    seen_.clear();
    last_.clear();
  }

 private:
  std::vector<NodeRef> seen_;
  std::vector<Vec3> last_;
};

TEST_F(HeroTest, EachHeroShootsOnlyTheOtherSidesUnitsAndOnlyFromItsOwnTower) {
  struct Case {
    const char* name;
    bool wizard;
    bool onEnemyTower;
    const char* unitTag;
    bool fires;
  };
  const Case cases[] = {
      {"archer, enemy unit", false, false, "EnemyObj", true},
      {"archer, player's unit", false, false, "PlayerObj", false},
      {"archer on the enemy's tower", false, true, "EnemyObj", false},
      {"wizard, player's unit", true, true, "PlayerObj", true},
      {"wizard, enemy unit", true, true, "EnemyObj", false},
      {"wizard on the player's tower", true, false, "PlayerObj", false},
  };
  for (const Case& c : cases) {
    const float side = c.onEnemyTower ? 1.0f : -1.0f;
    DefendingHero* hero = placeHero(c.wizard, c.onEnemyTower, {2 * side, 3, 0});
    const char* ball = c.wizard ? "WizardBall" : "ArcherBall";
    // The unit stands across the centre from the hero: for the player's tower the hero is at x =
    // -2 and the unit at 1.2.
    NodeRef unit = target(c.unitTag, {-1.2f * side, 0.5f, 0});
    forgetFlights();
    // At one shot a second, 2.5 s hold the shots at about 0, 1 and 2 seconds, hence three.
    const auto shots = flightEnds(ball, 2.5);
    EXPECT_EQ(shots.size(), c.fires ? 3u : 0u) << c.name << ": one shot a second while the target stays";
    EXPECT_EQ(hero->isFiring, c.fires) << c.name;
    engine->world().destroy(hero->node());
    engine->world().destroy(*unit.get());
    // A shot flies for one second, so this leaves time for those still in the air before the next
    // case starts.
    run(1.5);
  }
}

TEST_F(HeroTest, TheArcherShootsAnEnemyRobotTenAHitUntilItGoesThenFallsIdle) {
  // The robot stands at its stopping point when the archer arrives, so that no shot misses
  // a moving target.
  GroundUnit* robot = spawn(Kind::Robot, true);
  // A robot's decay takes about 1 health a second, close to one hit's worth over ten shots, and
  // would spoil the exact count of hits.
  robot->healthDecreaseRate = 0;
  auto ref = robot->ref<GroundUnit>();
  run(3.5);
  markStart();
  DefendingHero* archer = placeHero(false, false, {-2, 3, 0});
  const double gone = runUntilGone(ref, 30);
  ASSERT_GT(gone, 0);
  const auto hits = timesOf("This is Archer Ball");
  ASSERT_EQ(hits.size(), 10u) << "100 health, 10 a hit";
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 1.0, 0.05) << "hit " << i;
  EXPECT_NEAR(gone - hits.back(), 0.25, 0.03);
  run(1.5);
  EXPECT_FALSE(archer->isFiring);
  EXPECT_TRUE(archer->targets.empty());
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_TRUE(handovers[0].isUserTurn);
}

TEST_F(HeroTest, TargetsAreShotInOrderOfArrivalAndAGoneOneIsNeverAimedAt) {
  placeHero(false, false, {-2, 3, 0});
  const Vec3 a{0.0f, 0.5f, 0}, b{0.8f, 0.5f, 0}, c{1.6f, 0.5f, 0};
  NodeRef first = target("EnemyObj", a);
  // A frame between the arrivals gives the targets a definite order.
  run(kFrame);
  NodeRef second = target("EnemyObj", b);
  run(kFrame);
  target("EnemyObj", c);
  // The first shot goes to the first arrival; then the second goes while the first is
  // still being shot, and the first goes too: the next shot passes over the gone second.
  flightEnds("ArcherBall", 1.5);
  engine->world().destroy(*second.get());
  engine->world().destroy(*first.get());
  // The list still holds the two shots of the first call, so index 2 is the first shot after both
  // targets went. The second shot was in mid-flight then and still ends at the first target's
  // place.
  const auto ends = flightEnds("ArcherBall", 2.0);
  ASSERT_GE(ends.size(), 3u);
  EXPECT_NEAR(ends[0].x, a.x, 0.05f);
  EXPECT_NEAR(ends[1].x, a.x, 0.05f);
  EXPECT_NEAR(ends[2].x, c.x, 0.05f) << "not at the gone second target";
}

TEST_F(HeroTest, AHeroProjectileHurtsEveryUnitOnItsWayAndFliesItsFullSecond) {
  placeHero(false, false, {-2, 3, 0});
  // A player's robot, which the archer does not shoot at, stands half-way along the flight.
  GroundUnit* own = spawn(Kind::Robot, false);
  own->healthDecreaseRate = 0;
  // Ends the robot's drive, which would otherwise carry it away from the place set next.
  engine->tweens().killAll(own->node().ref());
  own->node().setPosition({-0.1f, 1.35f, 0});
  run(kFrame);
  NodeRef aimedAt = target("EnemyObj", {1.5f, 0.5f, 0});
  // By 0.8 s the first shot has passed the robot but not ended, and the second, due at about 1 s,
  // has not left.
  run(0.8);
  engine->world().destroy(*aimedAt.get());  // one shot only
  EXPECT_FLOAT_EQ(own->currentHealth, 90) << "the tag hurts, whoever it was aimed at";
  ASSERT_EQ(engine->world().findAllWithTag("ArcherBall").size(), 1u) << "not stopped by what it touched";
  run(0.3);
  EXPECT_TRUE(engine->world().findAllWithTag("ArcherBall").empty()) << "destroyed at the end of its flight";
}

TEST_F(HeroTest, HeroesRiseWithTheirTowerAndGlideToTheStandingPoint) {
  for (bool wizard : {false, true}) {
    // The archer goes first; its "Move Checked" line would otherwise be counted in the wizard's
    // pass, which expects none.
    engine->log().clearCapture();
    DefendingHero* hero = placeHero(wizard, wizard, {0, 3, 0});
    EXPECT_NEAR(hero->node().localScale().x, wizard ? 0.055f : 0.16f, 1e-4f) << "grown in at creation";
    hero->StartHoverEffect();
    run(0.3);
    // The hover has shifted the hero by now, so the rise of 0.7 is measured from this height and
    // not from 3.
    const float y = hero->node().position().y;
    hero->MoveUp();
    EXPECT_FALSE(engine->tweens().isPlaying(hero->hoverTween)) << "a rise ends the hover";
    run(1.05);
    EXPECT_NEAR(hero->node().position().y, y + 0.7f, 1e-3f);
    hero->StopHoverAndMove({0.5f, 5.25f, 0});
    run(1.05);
    EXPECT_NEAR(hero->node().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(hero->node().position().y, 5.25f, 1e-3f);
    EXPECT_EQ(loggedCount("Move Checked := (0.50, 5.25, 0.00)"), wizard ? 0 : 1);
    engine->world().destroy(hero->node());
  }
}

TEST_F(HeroTest, TheWizardPlaysFireQuicklyFromItsFirstShot) {
  DefendingHero* wizard = placeHero(true, true, {2, 3, 0});
  auto* figure = wizard->SkeletonAnimation.get();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->animation(), "animation");
  NodeRef unit = target("PlayerObj", {-1.2f, 0.5f, 0});
  run(0.1);
  EXPECT_EQ(figure->animation(), "Fire");
  EXPECT_FLOAT_EQ(figure->timeScale, 3);
  engine->world().destroy(*unit.get());
  run(2.0);
  EXPECT_FALSE(wizard->isFiring);
  EXPECT_EQ(figure->animation(), "Fire") << "it keeps the pose it fired in";
}

TEST_F(HeroTest, AReflectShieldSendsEnemyShotsBackAsThePlayers) {
  struct Case {
    const char* tag;
    bool body;
    const char* tagAfter;
    float vxAfter;
  };
  // A reflected shot keeps its upward speed and only turns its sideways one, from -4 to 4. The
  // last case has no body, so its 0 is not compared.
  const Case cases[] = {{"EnemyBall", true, "PlayerBall", 4}, {"PlayerBall", true, "PlayerBall", -4},
                        {"EnemyBall", false, "EnemyBall", 0}};
  Node& shield = engine->world().createNode("Shield");
  shield.setPosition({0, 5, 0});
  shield.add<platform::BoxCollider>(platform::Vec2{0.5f, 3}, true).setFilter(game::contact::kShieldFilter);
  shield.add<game::ReflectShield>();
  for (const Case& c : cases) {
    Node& shot = engine->world().createNode("Shot");
    shot.setTag(c.tag);
    // At speed 4 the shot's edge meets the shield after about 0.11 s, (0.8 - 0.25 - 0.1) / 4, well
    // within the 0.3 s run.
    shot.setPosition({0.8f, 5.3f, 0});
    shot.add<platform::CircleCollider>(0.1f, true).setFilter(game::contact::kShotFilter);
    if (c.body) {
      auto& rb = shot.add<platform::PhysicsBody>();
      rb.setGravityScale(0);
      rb.setVelocity({-4, 1});
    } else {
      // Without a body nothing moves the shot, so it is placed inside the shield to make contact.
      shot.setPosition({0, 5.3f, 0});
    }
    run(0.3);
    EXPECT_EQ(shot.tag(), c.tagAfter) << c.tag;
    if (auto* rb = shot.get<platform::PhysicsBody>()) {
      EXPECT_FLOAT_EQ(rb->velocity().x, c.vxAfter) << c.tag;
      EXPECT_FLOAT_EQ(rb->velocity().y, 1) << c.tag;
    }
    engine->world().destroy(shot);
    run(kFrame);
  }
}

}  // namespace
}  // namespace units_test
