// One physics step of N moving bodies with trigger areas over a field of static trigger
// areas, through our physics layer and through bare Box2D, in the same run.
//
// Both sides build the same scene: N dynamic bodies (gravity scale 0) with a circle trigger
// of radius 0.3 on a grid of 2 units, each driven round a circle of radius 1 by setting its
// velocity every step, and a static 1 x 1 box trigger at every other grid point in both
// directions, so that each body sweeps in and out of some of them and of its neighbours.
// Bare Box2D uses sensor fixtures, a contact listener counting begins and ends, and a walk
// over its contact list for the contacts that stay touching (what a game needs for "stay");
// our layer hands enter / stay / exit to a component on each node.
//
// Target: our layer costs at most 1.3 x bare Box2D for the same bodies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace {

constexpr float kDt = 0.02f;
constexpr float kSpacing = 2.0f;
constexpr float kPathRadius = 1.0f;
constexpr float kOmega = 3.0f;  // radians per second round the path
constexpr float kBodyRadius = 0.3f;

struct Layout {
  std::vector<b2Vec2> bodies;  // path centres
  std::vector<float> phases;
  std::vector<b2Vec2> statics;  // static trigger centres
};

Layout makeLayout(int count) {
  Layout layout;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    const int gx = i % side, gy = i / side;
    layout.bodies.push_back({gx * kSpacing, gy * kSpacing});
    layout.phases.push_back(0.7f * static_cast<float>(i));
  }
  for (int gy = 0; gy < side; gy += 2)
    for (int gx = 0; gx < side; gx += 2) layout.statics.push_back({gx * kSpacing + 1, gy * kSpacing + 1});
  return layout;
}

b2Vec2 pathPoint(const Layout& l, size_t i, float t) {
  const float a = kOmega * t + l.phases[i];
  return l.bodies[i] + kPathRadius * b2Vec2(std::cos(a), std::sin(a));
}

b2Vec2 pathVelocity(const Layout& l, size_t i, float t) {
  const float a = kOmega * t + l.phases[i];
  return kPathRadius * kOmega * b2Vec2(-std::sin(a), std::cos(a));
}

// --- our layer ------------------------------------------------------------------------------

class ContactCounter : public platform::Component {
 public:
  long* enters = nullptr;
  long* stays = nullptr;
  long* exits = nullptr;
  void onTriggerEnter(platform::Collider&) override { ++*enters; }
  void onTriggerStay(platform::Collider&) override { ++*stays; }
  void onTriggerExit(platform::Collider&) override { ++*exits; }
};

struct LayerScene {
  Layout layout;
  platform::World world;
  platform::PhysicsWorld physics{world};
  std::vector<platform::PhysicsBody*> bodies;
  long enters = 0, stays = 0, exits = 0;
  float time = 0;

  void count(platform::Node& n) {
    auto& counter = n.add<ContactCounter>();
    counter.enters = &enters;
    counter.stays = &stays;
    counter.exits = &exits;
  }

  explicit LayerScene(int count) : layout(makeLayout(count)) {
    for (size_t i = 0; i < layout.bodies.size(); ++i) {
      const b2Vec2 p = pathPoint(layout, i, 0);
      platform::Node& n = world.createNode("body");
      n.setPosition({p.x, p.y, 0});
      auto& body = n.add<platform::PhysicsBody>();
      body.setGravityScale(0);
      n.add<platform::CircleCollider>(kBodyRadius, true);
      this->count(n);
      bodies.push_back(&body);
    }
    for (const b2Vec2& p : layout.statics) {
      platform::Node& n = world.createNode("area");
      n.setPosition({p.x, p.y, 0});
      n.add<platform::BoxCollider>(platform::Vec2{1, 1}, true);
      this->count(n);
    }
  }

  void step() {
    for (size_t i = 0; i < bodies.size(); ++i) {
      const b2Vec2 v = pathVelocity(layout, i, time);
      bodies[i]->setVelocity({v.x, v.y});
    }
    physics.step(kDt);
    time += kDt;
  }
};

// --- bare Box2D ---------------------------------------------------------------------------------

struct CountingListener : b2ContactListener {
  long begins = 0, ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

struct BareScene {
  Layout layout;
  b2World world{b2Vec2(0, -9.81f)};
  CountingListener listener;
  std::vector<b2Body*> bodies;
  long stays = 0;
  float time = 0;

  explicit BareScene(int count) : layout(makeLayout(count)) {
    world.SetContactListener(&listener);
    b2CircleShape circle;
    circle.m_radius = kBodyRadius;
    for (size_t i = 0; i < layout.bodies.size(); ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = pathPoint(layout, i, 0);
      def.gravityScale = 0;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.isSensor = true;
      body->CreateFixture(&fixture);
      bodies.push_back(body);
    }
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (const b2Vec2& p : layout.statics) {
      b2BodyDef def;
      def.position = p;
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.isSensor = true;
      body->CreateFixture(&fixture);
    }
  }

  void step() {
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetLinearVelocity(pathVelocity(layout, i, time));
    world.Step(kDt, 8, 3);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) ++stays;
    time += kDt;
  }
};

constexpr int kWarmUpSteps = 50;

void BM_LayerStep(benchmark::State& state) {
  auto scene = std::make_unique<LayerScene>(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmUpSteps; ++i) scene->step();
  const long enters0 = scene->enters, stays0 = scene->stays;
  for (auto _ : state) scene->step();
  const auto steps = static_cast<double>(state.iterations());
  // Both nodes of a pair hear each contact; counted per pair, as Box2D counts them.
  state.counters["enters/step"] = static_cast<double>(scene->enters - enters0) / 2 / steps;
  state.counters["stays/step"] = static_cast<double>(scene->stays - stays0) / 2 / steps;
}

void BM_BareBox2DStep(benchmark::State& state) {
  auto scene = std::make_unique<BareScene>(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmUpSteps; ++i) scene->step();
  const long begins0 = scene->listener.begins, stays0 = scene->stays;
  for (auto _ : state) scene->step();
  const auto steps = static_cast<double>(state.iterations());
  state.counters["enters/step"] = static_cast<double>(scene->listener.begins - begins0) / steps;
  state.counters["stays/step"] = static_cast<double>(scene->stays - stays0) / steps;
}

BENCHMARK(BM_BareBox2DStep)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerStep)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
