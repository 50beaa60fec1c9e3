/*
 * Checks what a shot's damage script does to a floor and to itself. The floor tests put a counting
 * script inside a floor's area and let the physics steps deliver the hits. The mortar, flame and
 * bomb tests call DamageMethod by hand on nodes wired up in the test, then look at body, sprite,
 * particles, sound and tag. The laser tests step a scale pulse frame by frame and read it back as
 * a factor of the node's starting scale. Tests that loop over cases rerun SetUp and TearDown
 * inside the loop, so one case's floor or stored setting does not reach the next.
 */
#include "platform/audio/sound_source.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "scenes/contact_layers.h"
#include "towers/damage_common_script.h"
#include "weapons/drone_bomb_damage.h"
#include "weapons/flame_thrower_damage.h"
#include "weapons/laser_damage.h"
#include "weapons/mortar_damage.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

// Counts the reactions it is asked for.
class CountingScript : public game::DamageCommonScript {
 public:
  // Stays at 0 for continuous damage and for shots of the floor's own side, which is how the tests
  // tell a hit from a mere overlap.
  int reactions = 0;
  void DamageMethod() override { ++reactions; }
};

class DamageScriptTest : public WeaponsFixture {
 protected:
  // A projectile with a small trigger area at `at`.
  template <typename Script = CountingScript>
  Script& projectile(const std::string& tag, float damage, bool continuous, Vec3 at) {
    // Tag, position and damage values are all set before the caller next runs the engine, so no
    // physics step meets a half-configured shot.
    Node& n = engine->world().createNode("Projectile");
    n.setTag(tag);
    n.setPosition(at);
    n.add<platform::CircleCollider>(0.1f, true).setFilter(game::contact::kShotFilter);
    auto& s = n.add<Script>();
    s.Damage = damage;
    s.IsContinueDamage = continuous;
    return s;
  }
};

// The shot is created at the floor's own position, so the overlap exists from the first physics
// step and needs no flight. The tag together with the floor's side decides whether it counts.
TEST_F(DamageScriptTest, OneOffHitsTakeWholePointsOnlyFromTheOpposingSide) {
  struct Case {
    const char* tag;
    bool floorIsEnemy;
    float damage;
    // Health points gone after the whole second, not per step; a hit repeated on 50 steps would
    // show up here at once.
    float expectedLoss;
    int reactions;
  };
  const Case cases[] = {
      {"PlayerBall", true, 12.9f, 12, 1},   // truncated toward zero
      {"EnemyBall", false, 25.0f, 25, 1},
      {"PlayerBall", false, 50.0f, 0, 0},   // own side: nothing, not even the reaction
      {"EnemyBall", true, 50.0f, 0, 0},
      {"Untagged", true, 50.0f, 0, 0},
      {"PlayerBall", true, 0.7f, 0, 1},     // less than one point rounds to nothing
  };
  for (const Case& c : cases) {
    SetUp();
    auto* floor = addFloor(c.floorIsEnemy, targetFloorTemplate(100));
    // Lets the floor go through its start step before anything touches it.
    run(kFrame);
    auto& script = projectile(c.tag, c.damage, false, floor->node().position());
    run(1.0);  // stays inside for 50 physics steps: still one hit
    // For the first case 12.9 becomes 12, so 88 of 100 points remain; for 0.7 all 100 remain
    // although the reaction count is 1.
    EXPECT_FLOAT_EQ(health(floor), 100 - c.expectedLoss) << c.tag << " " << c.damage;
    EXPECT_EQ(script.reactions, c.reactions) << c.tag << " " << c.damage;
    TearDown();
  }
}

// Half a point per step also shows that continuous damage is not cut to whole points: truncated,
// each step would take 0 and the health would stay at 100 instead of falling to about 75.
TEST_F(DamageScriptTest, ContinuousDamageIsPerPhysicsStepAndNeverReacts) {
  auto* floor = addFloor(true, targetFloorTemplate(100));
  run(kFrame);
  auto& script = projectile("PlayerBall", 0.5f, true, floor->node().position());
  run(1.0);
  // 50 steps a second at 0.5 each; one step more or less depending on where the second ends.
  EXPECT_NEAR(health(floor), 75, 0.5f + 1e-3f);
  EXPECT_EQ(script.reactions, 0);
}

TEST_F(DamageScriptTest, MortarBallStopsHidesBurstsAndLosesItsSideTag) {
  Node& ball = engine->world().createNode("Ball");
  ball.setTag("PlayerBall");
  auto& rb = ball.add<platform::PhysicsBody>(platform::BodyType::Dynamic);
  auto& sprite = ball.add<platform::Sprite>();
  // Trail and impact are separate child effects, because the hit has to end one and start the
  // other.
  auto& trail = engine->world().createNode("Trail", &ball).add<platform::ParticleEffect>();
  auto& impact = engine->world().createNode("Impact", &ball).add<platform::ParticleEffect>();
  auto& script = ball.add<game::MortarDamage>();
  script.rb = rb.ref<platform::PhysicsBody>();
  script.sp = ball.getRef<platform::Sprite>();
  script.CurrentParticle = trail.ref<platform::ParticleEffect>();
  script.MortarDamageParticle = impact.ref<platform::ParticleEffect>();
  run(kFrame);
  // A moving ball and a running trail give the later checks something to detect; from rest, zero
  // velocity and a silent trail would prove nothing.
  rb.setVelocity({3, 4});
  trail.play();

  script.DamageMethod();
  EXPECT_EQ(rb.type(), platform::BodyType::Static);
  EXPECT_EQ(rb.velocity(), platform::Vec2(0, 0));
  EXPECT_FALSE(sprite.visible);
  EXPECT_TRUE(impact.isPlaying());
  EXPECT_FALSE(trail.isEmitting());
  EXPECT_NE(ball.tag(), "PlayerBall") << "a spent ball must not hurt a floor that slides into it later";
}

TEST_F(DamageScriptTest, FlameDamagePointLogsItsOneOffReaction) {
  Node& n = engine->world().createNode("Flame");
  n.add<game::FlameThrowerDamage>().DamageMethod();
  EXPECT_TRUE(engine->log().contains("FlameThrower Damage", platform::LogLevel::Info));
}

TEST_F(DamageScriptTest, DroneBombPlaysOrStopsItsSoundByTheSettingAndGoesTwoSecondsLater) {
  // Both settings start with the sound already playing, so 1 must leave it audible after the hit
  // and 0 must cut it off.
  for (int sound : {1, 0}) {
    SetUp();
    // Stored before the script is created, so the value is in place whenever the script reads it.
    engine->store().setInt("audioprefs", sound);
    Node& bomb = engine->world().createNode("Bomb");
    auto& rb = bomb.add<platform::PhysicsBody>(platform::BodyType::Dynamic);
    auto& sprite = bomb.add<platform::Sprite>();
    auto& audio = bomb.add<platform::SoundSource>();
    // 44100 samples at 22050 per second last 2 s, so the clip cannot run out by itself before the
    // check that follows the hit.
    audio.clip = platform::makeClip({.name = "bomb", .sampleRate = 22050, .samples = std::vector<float>(44100, 0.1f)});
    auto& blast = engine->world().createNode("Blast", &bomb).add<platform::ParticleEffect>();
    auto& script = bomb.add<game::DroneBombDamage>();
    script.rb = rb.ref<platform::PhysicsBody>();
    script.spriteRenderer = bomb.getRef<platform::Sprite>();
    script.BombAudioSource = audio.ref<platform::SoundSource>();
    script.BombParticle = blast.ref<platform::ParticleEffect>();
    run(kFrame);
    audio.play();  // the falling whistle
    // The node is destroyed later in the test, so its end is checked through this reference and
    // not through `bomb`.
    const NodeRef ref = bomb.ref();

    script.DamageMethod();
    EXPECT_TRUE(engine->log().contains("this is warning for bomb", platform::LogLevel::Warning));
    EXPECT_FALSE(sprite.visible);
    EXPECT_EQ(rb.type(), platform::BodyType::Static);
    EXPECT_TRUE(blast.isPlaying());
    EXPECT_EQ(audio.isPlaying(), sound == 1) << "sound setting " << sound;
    // 1.9 s and then 0.2 s more put the removal between 1.9 and 2.1 s after the hit.
    run(1.9);
    EXPECT_TRUE(ref.alive());
    run(0.2);
    EXPECT_FALSE(ref.alive()) << "removed 2 s after its hit";
    TearDown();
  }
}

class LaserPulseTest : public WeaponsFixture {
 protected:
  game::LaserDamage* pulse = nullptr;
  Node* point = nullptr;
  void SetUp() override {
    WeaponsFixture::SetUp();
    point = &engine->world().createNode("Point");
    // A scale other than 1 shows that the pulse multiplies the node's own scale. It has to be set
    // before the script is added, since initialScale is captured at creation.
    point->setLocalScale({2, 2, 2});
    pulse = &point->add<game::LaserDamage>();
  }
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine->runFor(1.0 / 60, 1.0 / 60);
  }
  // Divides by the starting scale of 2, so a node scale of 3 reads as factor 1.5.
  float factor() const { return point->localScale().x / 2; }
};

TEST_F(LaserPulseTest, GrowsToTheTopInHalfASecondThenSwingsBetweenTheLimits) {
  EXPECT_EQ(pulse->initialScale, Vec3(2, 2, 2)) << "taken from the node when it is created";
  runFrames(1);
  pulse->StartScaling();
  runFrames(30);  // 31 steps of 1/60 (the first at once): 1 + 31/60 is past the top
  EXPECT_FLOAT_EQ(factor(), 1.5f) << "clamped at maxScale";
  // The factor moves by 1 per second, so 60 frames bring it from 1.5 down to about 0.5; the
  // tolerance covers a step either way.
  runFrames(60);  // a full second of shrinking
  EXPECT_NEAR(factor(), 0.5f + 0.02f, 0.03f);
  float lowest = 2, highest = 0;
  // A swing down and up takes 2 s, so 240 frames hold two of them and must touch both limits.
  // Exact equality works because the factor is clamped there.
  for (int i = 0; i < 240; ++i) {
    runFrames(1);
    lowest = std::min(lowest, factor());
    highest = std::max(highest, factor());
  }
  EXPECT_FLOAT_EQ(lowest, 0.5f);
  EXPECT_FLOAT_EQ(highest, 1.5f);
}

TEST_F(LaserPulseTest, SecondStartRunsNoSecondPulseAndARestartBeginsAtFactorOne) {
  runFrames(1);
  pulse->StartScaling();
  pulse->StartScaling();
  runFrames(11);  // 12 steps: 1 + 12/60 = 1.2 with one pulse, 1.4 with two
  EXPECT_NEAR(factor(), 1.2f, 1e-4f);

  pulse->StopScaling();
  // A pulse still running would move the factor by 5/60, about 0.083, far beyond the tolerance.
  runFrames(5);
  EXPECT_NEAR(factor(), 1.2f, 1e-4f) << "a stopped pulse keeps its scale";

  pulse->StartScaling();
  EXPECT_NEAR(factor(), 1 + 1.0f / 60, 1e-4f) << "its first step runs at once, from factor 1";
  // Stopped and started again within one frame: still a single pulse.
  pulse->StopScaling();
  // Starting resets the factor to 1 and takes one step at once; six frames add six more, giving 1
  // + 7/60, about 1.117. A leftover pulse from the earlier start would push it past that.
  pulse->StartScaling();
  runFrames(6);
  EXPECT_NEAR(factor(), 1 + 7.0f / 60, 1e-4f);
}

}  // namespace
}  // namespace weapons_test
