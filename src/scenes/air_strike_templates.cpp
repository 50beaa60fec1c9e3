// The air units of the strike managers: the bomber and its missile, the attack drone with
// its wing frames and bombs, the heal drone with its wing frames and heal light. Air units
// are created with the starting place's rotation (the enemy's is turned half about y), so
// one drawing faces the right way on both sides.
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"
#include "scenes/tower_parts.h"
#include "scenes/tuning/strikes.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"
#include "strikes/missile.h"
#include "strikes/missile_draw_order.h"
#include "weapons/drone_bomb_damage.h"

#include <string>

namespace scenes {

namespace ts = tuning::strikes;
using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr int kAirOrder = 7;  // in front of the towers and ground units
constexpr int kBehindFloorsOrder = -1;  // behind every floor part (0 and up), before the ground strip (-50)

platform::Sprite& picture(Node& node, const std::string& image, platform::Color color, Vec2 size, int order = kAirOrder) {
  auto& sprite = node.add<platform::Sprite>();
  sprite.image = image;
  sprite.color = color;
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

platform::Color sideColor(bool isEnemy) { return isEnemy ? palette::kEnemy : palette::kPlayer; }

// A sound source on its own child node. Switched off until the unit's start-up decides:
// a drone launched with sound off must not make a sound even in its first frame.
platform::SoundSource& sound(Node& parent, const std::string& name, std::string_view clip, bool loop, float volume,
                             bool playOnAwake) {
  Node& n = parent.world().createNode(name, &parent);
  auto& s = n.add<platform::SoundSource>();
  s.clip = soundClip(clip);
  s.loop = loop;
  s.volume = volume;
  s.playOnAwake = playOnAwake;
  s.setEnabled(false);
  return s;
}

std::vector<std::string> frames(const std::string& image) { return {image + "-0", image + "-1"}; }

// One bomb under the drone: held by a static body until its release makes it dynamic.
Node& addBomb(Node& drone, int index, Vec3 at) {
  Node& bomb = drone.world().createNode("Bomb" + std::to_string(index), &drone);
  bomb.setLocalPosition(at);
  auto& sprite = picture(bomb, "strike/bomb", platform::kWhite, {2 * ts::kDroneBombRadius + 0.06f, 2 * ts::kDroneBombRadius + 0.1f},
                         kAirOrder - 1);
  auto& body = bomb.add<platform::PhysicsBody>(platform::BodyType::Static);
  body.setFixedRotation(true);
  bomb.add<platform::CircleCollider>(ts::kDroneBombRadius, true).setFilter(game::contact::kShotFilter);
  auto& blast = boxparts::effect(bomb, "Blast", {0, 0, -0.05f}, boxparts::Fx::Impact, palette::kFire);
  Node& audio = bomb.world().createNode("BlastSound", &bomb);
  auto& blastSound = audio.add<platform::SoundSource>();
  blastSound.clip = soundClip("explosion");
  auto& damage = bomb.add<game::DroneBombDamage>();
  damage.Damage = ts::kDroneBombDamage;
  damage.IsContinueDamage = false;
  damage.spriteRenderer = sprite.ref<platform::Sprite>();
  damage.BombParticle = blast.ref<platform::ParticleEffect>();
  damage.rb = body.ref<platform::PhysicsBody>();
  damage.BombAudioSource = blastSound.ref<platform::SoundSource>();
  return bomb;
}

}  // namespace

platform::Template attackDroneTemplate(bool isEnemy) {
  return {"AttackDrone", [isEnemy](Node& root) {
            auto& body = picture(root, "strike/drone-0", sideColor(isEnemy), {1.4f, 0.7f});
            auto& drone = root.add<game::DroneScript>();
            drone.spriteRenderer = body.ref<platform::Sprite>();
            drone.sprites = frames("strike/drone");
            drone.spriteChangeInterval = ts::kWingFrameSeconds;
            drone.curveHeight = ts::kDroneCurveHeight;
            drone.waypointCount = ts::kDroneWaypoints;
            drone.speed = ts::kDroneSpeed;
            drone.pendulumAngle = ts::kPendulumAngle;
            drone.pendulumDuration = ts::kPendulumDuration;
            drone.bombForce = ts::kBombForce;
            drone.PlayerforceDirection = ts::kPlayerForceDirection;
            drone.EnemyForceDir = ts::kEnemyForceDirection;

            // The bombs ride in a row on the belly; each is brought to the hanging point
            // under the middle before its swing.
            for (int i = 0; i < ts::kDroneBombs; ++i) {
              const float x = (static_cast<float>(i) - static_cast<float>(ts::kDroneBombs - 1) / 2) * 0.3f;
              drone.Bomb.push_back(addBomb(root, i, {x, -0.32f, -0.01f}).ref());
            }
            Node& hang = root.world().createNode("BombFirePosition", &root);
            hang.setLocalPosition(ts::kBombHang);
            drone.BombFirePosition = hang.ref();
            auto& puff = boxparts::effect(root, "BombDropParticle", {0, -0.35f, -0.05f}, boxparts::Fx::MuzzleFlash,
                                          palette::kMetal);
            drone.BombDropParticle = puff.ref<platform::ParticleEffect>();

            drone.audioSource = sound(root, "Motor", "engine", true, 0.35f, true).ref<platform::SoundSource>();
            drone.WingSource = sound(root, "Wings", "wings", true, 0.6f, true).ref<platform::SoundSource>();
          }};
}

platform::Template missileTemplate() {
  return {"Missile", [](Node& root) {
            auto& sprite = picture(root, "projectile/missile", palette::kMetal, {0.5f, 0.16f});
            // Behind its own tower on the way out, in front of the one it strikes.
            auto& layering = root.add<game::MissileDrawOrder>();
            layering.sprite = sprite.ref<platform::Sprite>();
            layering.behindOrder = kBehindFloorsOrder;
            layering.frontOrder = kAirOrder;
            // A trigger area without a body: it follows the missile's tween.
            root.add<platform::BoxCollider>(Vec2{0.45f, 0.14f}, true).setFilter(game::contact::kShotFilter);
            auto& m = root.add<game::Missile>();
            m.Damage = ts::kBomberMissileDamage;
            m.missileSpeed = ts::kBomberMissileSpeed;
          }};
}

platform::Template bomberTemplate(bool isEnemy) {
  return {"Bomber", [isEnemy](Node& root) {
            picture(root, "strike/bomber", sideColor(isEnemy), {2.2f, 0.8f});
            Node& spawn = root.world().createNode("MissileSpawnPoint", &root);
            spawn.setLocalPosition({0.2f, -0.45f, 0});
            auto& plane = root.add<game::AirstrikeBomber>();
            plane.speed = ts::kBomberSpeed;
            plane.planeMoveDistance = ts::kPlaneMoveDistance;
            plane.missileTemplate = missileTemplate();
            plane.missileSpawnPoint = spawn.ref();
          }};
}

platform::Template healDroneTemplate(bool isEnemy) {
  return {"HealDrone", [isEnemy](Node& root) {
            auto& body = picture(root, "strike/heal-drone-0", isEnemy ? palette::kEnemyLight : palette::kPlayerLight,
                                 {1.2f, 0.6f});
            auto& drone = root.add<game::HealDrone>();
            drone.spriteRenderer = body.ref<platform::Sprite>();
            drone.sprites = frames("strike/heal-drone");
            drone.spriteChangeInterval = ts::kWingFrameSeconds;
            // The light spreads from the drone towards its floor: the drone stands 1.5 to
            // the floor's side and faces away from it (local +x points at the floor).
            Node& glow = root.world().createNode("HealLight", &root);
            glow.setLocalPosition({0.7f, -0.05f, -0.02f});
            auto& light = picture(glow, "strike/heal-light", palette::kHeal.withAlpha(0), {1.7f, 1.1f}, kAirOrder + 1);
            drone.HealLight = light.ref<platform::Sprite>();
            // The heal drone plays its own sounds when sound is on; the sources stay enabled.
            auto& wings = sound(root, "Wings", "wings", true, 0.5f, false);
            wings.setEnabled(true);
            auto& heal = sound(root, "HealSound", "heal", false, 1.0f, false);
            heal.setEnabled(true);
            drone.WingsSource = wings.ref<platform::SoundSource>();
            drone.audioSource = heal.ref<platform::SoundSource>();
            drone.Fireclip = soundClip("heal");
          }};
}

}  // namespace scenes
