// A headless engine stepped one physics step per frame, and a component that records the
// trigger contacts its node receives.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace platform::test {

class ContactLog : public Component {
 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  std::vector<std::string> events;  // "enter other", in order
  // Runs after recording, e.g. to destroy or disable something from inside a contact.
  std::function<void(const char* kind, Collider& other)> reaction;

  void onTriggerEnter(Collider& other) override { record("enter", other, enters); }
  void onTriggerStay(Collider& other) override { record("stay", other, stays); }
  void onTriggerExit(Collider& other) override {
    record("exit", other, exits);
    if (other.node().destroying()) events.back() += " (destroying)";
  }

 private:
  void record(const char* kind, Collider& other, int& counter) {
    ++counter;
    events.push_back(std::string(kind) + " " + other.node().name());
    if (reaction) reaction(kind, other);
  }
};

// Moves its node by a fixed velocity every frame, as a tween would.
class CodeMover : public Component {
 public:
  Vec3 velocity{0, 0, 0};
  void onFrame(float dt) override { node().setPosition(node().position() + velocity * dt); }
};

// A readable case description as a test name.
inline std::string testName(std::string text) {
  for (char& ch : text)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return text;
}

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  Engine engine;
  World& world = engine.world();
  PhysicsWorld& physics = engine.physics();

  // One frame of 0.02 s is exactly one physics step.
  void steps(int n) { engine.runFor(n * kStep, kStep); }

  Node& makeNode(const std::string& name, Vec3 position, Node* parent = nullptr) {
    Node& n = world.createNode(name, parent);
    n.setPosition(position);
    return n;
  }
};

}  // namespace platform::test
