// Physics steps with many moving trigger bodies, through our physics layer and through bare
// Box2D, in the same run and with the same collision filter.
//
// Workloads, each at 300, 1,000 and 3,000 bodies:
//   Circle: dynamic bodies (gravity scale 0) with a circle trigger of radius 0.3 on a grid
//     of 2 units, driven round a circle of radius 1 by setting their velocity every step,
//     over a static 1 x 1 box trigger at every other grid point; bodies meet bodies too.
//   Fall: bodies with a circle trigger fall from rest through 24 static trigger floors
//     stacked 2 units apart; bodies do not meet each other, only floors. One iteration is
//     one whole fall of a fresh scene (built outside the timing); the time is per step.
//   Reenter: the same floors, but a body that has passed the lowest floor goes back above
//     the highest one at 5 units per second, so the floors keep seeing new bodies.
// Bare Box2D uses sensor fixtures, a contact listener counting begins, and a walk over its
// contact list for the contacts that stay touching (what a game needs for "stay"); our
// layer hands enter / stay / exit to a component on each node.
//
// Target: our layer costs at most 1.3 x bare Box2D for the same bodies, and grows with the
// body count as Box2D does.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace {

constexpr float kDt = 0.02f;
constexpr float kBodyRadius = 0.3f;
constexpr int kWarmUpSteps = 50;

// --- the scenes, as plain data both sides build from -----------------------------------------

struct StaticArea {
  b2Vec2 center;
  b2Vec2 size;
};

struct Scene {
  std::vector<b2Vec2> starts;
  std::vector<StaticArea> areas;
  bool bodiesMeet = true;  // bodies pair with bodies as well as with the areas
};

// Categories of the falling workloads.
constexpr uint16_t kBodyBits = 0x0002;
constexpr uint16_t kFloorBits = 0x0004;

// Circle workload.
constexpr float kSpacing = 2.0f;
constexpr float kPathRadius = 1.0f;
constexpr float kOmega = 3.0f;  // radians per second round the path

Scene circleScene(int count, std::vector<float>& phases) {
  Scene scene;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    const int gx = i % side, gy = i / side;
    scene.starts.push_back({gx * kSpacing, gy * kSpacing});
    phases.push_back(0.7f * static_cast<float>(i));
  }
  for (int gy = 0; gy < side; gy += 2)
    for (int gx = 0; gx < side; gx += 2) scene.areas.push_back({{gx * kSpacing + 1, gy * kSpacing + 1}, {1, 1}});
  return scene;
}

b2Vec2 circleVelocity(float phase, float t) {
  const float a = kOmega * t + phase;
  return kPathRadius * kOmega * b2Vec2(-std::sin(a), std::cos(a));
}

// Falling workloads: columns 1 unit apart, ten rows 1 unit apart above the top floor.
constexpr int kFloors = 24;
constexpr float kFloorGap = 2.0f;
constexpr float kFloorThickness = 0.5f;
constexpr int kRows = 10;
constexpr float kTop = kFloors * kFloorGap;  // the highest floor's centre; the lowest is at 2
constexpr float kBottom = 0.0f;              // below this a body has passed every floor
constexpr float kReentrySpeed = 5.0f;
constexpr int kFallSteps = 200;  // every body has passed the lowest floor by then

Scene fallScene(int count) {
  Scene scene;
  scene.bodiesMeet = false;
  const int columns = (count + kRows - 1) / kRows;
  for (int i = 0; i < count; ++i)
    scene.starts.push_back({static_cast<float>(i % columns), kTop + 1.5f + static_cast<float>(i / columns)});
  const float width = static_cast<float>(columns) + 1;
  for (int f = 1; f <= kFloors; ++f)
    scene.areas.push_back({{0.5f * (columns - 1), f * kFloorGap}, {width, kFloorThickness}});
  return scene;
}

// Above the top floor again, still falling (both sides use the same rule).
bool reenters(b2Vec2& p, b2Vec2& v) {
  if (p.y >= kBottom) return false;
  p.y += kTop + 1.5f - kBottom;
  v = {0, -kReentrySpeed};
  return true;
}

// --- our layer ------------------------------------------------------------------------------

class ContactCounter : public platform::Component {
 public:
  long* enters = nullptr;
  long* stays = nullptr;
  void onTriggerEnter(platform::Collider&) override { ++*enters; }
  void onTriggerStay(platform::Collider&) override { ++*stays; }
};

struct LayerScene {
  platform::World world;
  platform::PhysicsWorld physics{world};
  std::vector<platform::PhysicsBody*> bodies;
  long enters = 0, stays = 0;

  void count(platform::Node& n) {
    auto& counter = n.add<ContactCounter>();
    counter.enters = &enters;
    counter.stays = &stays;
  }

  LayerScene(const Scene& scene, float gravityScale) {
    const platform::CollisionFilter bodyFilter =
        scene.bodiesMeet ? platform::CollisionFilter{} : platform::CollisionFilter{kBodyBits, kFloorBits, 0};
    const platform::CollisionFilter areaFilter =
        scene.bodiesMeet ? platform::CollisionFilter{} : platform::CollisionFilter{kFloorBits, kBodyBits, 0};
    for (const b2Vec2& p : scene.starts) {
      platform::Node& n = world.createNode("body");
      n.setPosition({p.x, p.y, 0});
      auto& body = n.add<platform::PhysicsBody>();
      body.setGravityScale(gravityScale);
      n.add<platform::CircleCollider>(kBodyRadius, true).setFilter(bodyFilter);
      count(n);
      bodies.push_back(&body);
    }
    for (const StaticArea& a : scene.areas) {
      platform::Node& n = world.createNode("area");
      n.setPosition({a.center.x, a.center.y, 0});
      n.add<platform::BoxCollider>(platform::Vec2{a.size.x, a.size.y}, true).setFilter(areaFilter);
      count(n);
    }
  }

  void reenter() {
    for (platform::PhysicsBody* body : bodies) {
      platform::Node& n = body->node();
      b2Vec2 p{n.position().x, n.position().y};
      const platform::Vec2 velocity = body->velocity();
      b2Vec2 v{velocity.x, velocity.y};
      if (!reenters(p, v)) continue;
      n.setPosition({p.x, p.y, 0});
      body->setVelocity({v.x, v.y});
    }
  }
};

// --- bare Box2D ---------------------------------------------------------------------------------

struct CountingListener : b2ContactListener {
  long begins = 0;
  void BeginContact(b2Contact*) override { ++begins; }
};

struct BareScene {
  b2World world{b2Vec2(0, -9.81f)};
  CountingListener listener;
  std::vector<b2Body*> bodies;
  long stays = 0;

  BareScene(const Scene& scene, float gravityScale) {
    world.SetContactListener(&listener);
    b2Filter bodyFilter, areaFilter;
    if (!scene.bodiesMeet) {
      bodyFilter.categoryBits = kBodyBits;
      bodyFilter.maskBits = kFloorBits;
      areaFilter.categoryBits = kFloorBits;
      areaFilter.maskBits = kBodyBits;
    }
    b2CircleShape circle;
    circle.m_radius = kBodyRadius;
    for (const b2Vec2& p : scene.starts) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = p;
      def.gravityScale = gravityScale;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.isSensor = true;
      fixture.filter = bodyFilter;
      body->CreateFixture(&fixture);
      // A body with sensors only would weigh nothing and ignore gravity; our layer gives
      // such a body a mass of 1.
      b2MassData mass{1, {0, 0}, 0};
      body->SetMassData(&mass);
      bodies.push_back(body);
    }
    for (const StaticArea& a : scene.areas) {
      b2PolygonShape box;
      box.SetAsBox(0.5f * a.size.x, 0.5f * a.size.y);
      b2BodyDef def;
      def.position = a.center;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.isSensor = true;
      fixture.filter = areaFilter;
      body->CreateFixture(&fixture);
    }
  }

  void step() {
    world.Step(kDt, 8, 3);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) ++stays;
  }

  void reenter() {
    for (b2Body* body : bodies) {
      b2Vec2 p = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      if (!reenters(p, v)) continue;
      body->SetTransform(p, 0);
      body->SetLinearVelocity(v);
    }
  }
};

// --- the benchmarks -----------------------------------------------------------------------------

// Both nodes of a pair hear each contact; counted per pair, as Box2D counts them.
long enterCount(const LayerScene& s) { return s.enters / 2; }
long stayCount(const LayerScene& s) { return s.stays / 2; }
long enterCount(const BareScene& s) { return s.listener.begins; }
long stayCount(const BareScene& s) { return s.stays; }

void stepOf(LayerScene& s) { s.physics.step(kDt); }
void stepOf(BareScene& s) { s.step(); }

void report(benchmark::State& state, double steps, long enters, long stays) {
  state.counters["enters/step"] = static_cast<double>(enters) / steps;
  state.counters["stays/step"] = static_cast<double>(stays) / steps;
  state.counters["steps"] = steps;
}

template <typename S>
void circleBench(benchmark::State& state) {
  std::vector<float> phases;
  const Scene scene = circleScene(static_cast<int>(state.range(0)), phases);
  auto s = std::make_unique<S>(scene, 0.0f);
  float time = 0;
  auto step = [&] {
    for (size_t i = 0; i < s->bodies.size(); ++i) {
      const b2Vec2 v = circleVelocity(phases[i], time);
      if constexpr (std::is_same_v<S, LayerScene>)
        s->bodies[i]->setVelocity({v.x, v.y});
      else
        s->bodies[i]->SetLinearVelocity(v);
    }
    stepOf(*s);
    time += kDt;
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  const long enters0 = enterCount(*s), stays0 = stayCount(*s);
  for (auto _ : state) step();
  report(state, static_cast<double>(state.iterations()), enterCount(*s) - enters0, stayCount(*s) - stays0);
}

template <typename S>
void fallBench(benchmark::State& state) {
  const Scene scene = fallScene(static_cast<int>(state.range(0)));
  long enters = 0, stays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<S>(scene, 1.0f);
    state.ResumeTiming();
    for (int i = 0; i < kFallSteps; ++i) stepOf(*s);
    state.PauseTiming();
    enters += enterCount(*s);
    stays += stayCount(*s);
    s.reset();
    state.ResumeTiming();
  }
  const double steps = static_cast<double>(state.iterations()) * kFallSteps;
  report(state, steps, enters, stays);
  // The figure of interest is the time of one step.
  state.counters["us/step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename S>
void reenterBench(benchmark::State& state) {
  const Scene scene = fallScene(static_cast<int>(state.range(0)));
  auto s = std::make_unique<S>(scene, 1.0f);
  auto step = [&] {
    stepOf(*s);
    s->reenter();
  };
  // Long enough for the bodies to spread over the whole stack.
  for (int i = 0; i < 4 * kWarmUpSteps; ++i) step();
  const long enters0 = enterCount(*s), stays0 = stayCount(*s);
  for (auto _ : state) step();
  report(state, static_cast<double>(state.iterations()), enterCount(*s) - enters0, stayCount(*s) - stays0);
}

void BM_BareBox2DStep(benchmark::State& state) { circleBench<BareScene>(state); }
void BM_LayerStep(benchmark::State& state) { circleBench<LayerScene>(state); }
void BM_BareBox2DFall(benchmark::State& state) { fallBench<BareScene>(state); }
void BM_LayerFall(benchmark::State& state) { fallBench<LayerScene>(state); }
void BM_BareBox2DReenter(benchmark::State& state) { reenterBench<BareScene>(state); }
void BM_LayerReenter(benchmark::State& state) { reenterBench<LayerScene>(state); }

#define SIZES ->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_BareBox2DStep) SIZES;
BENCHMARK(BM_LayerStep) SIZES;
BENCHMARK(BM_BareBox2DFall) SIZES;
BENCHMARK(BM_LayerFall) SIZES;
BENCHMARK(BM_BareBox2DReenter) SIZES;
BENCHMARK(BM_LayerReenter) SIZES;
#undef SIZES

}  // namespace
