/*
 * Builds the pieces that a tower floor is made of and wires them into its CommonDetailsBox. part
 * creates a sprite on a new child node and effect a particle emitter tuned for one purpose;
 * buildFrame uses both for what the floors share, such as body, trim, dust, sparks and explosion.
 * Parts made with addBlinkPart also join the box's list of sprites, while the body stays out of
 * it. Positions are local to the parent node, whereas particle speeds and sizes are in world
 * units.
 */
#include "scenes/box_parts.h"

#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_slider.h"
#include "scenes/contact_layers.h"
#include "scenes/feedback_content.h"
#include "scenes/health_bar_part.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "towers/common_details_box.h"

namespace scenes::boxparts {

namespace tw = tuning::weapons;
using platform::Color;
using platform::Vec2;
using platform::Vec3;

Color sideColor(bool isEnemy) { return isEnemy ? palette::kEnemy : palette::kPlayer; }
Color sideLight(bool isEnemy) { return isEnemy ? palette::kEnemyLight : palette::kPlayerLight; }

platform::Node& part(platform::Node& parent, const std::string& name, Vec3 localPosition, const std::string& image,
                     Vec2 size, Color color, int sortingOrder) {
  platform::Node& n = parent.world().createNode(name, &parent);
  n.setLocalPosition(localPosition);
  auto& sprite = n.add<platform::Sprite>();
  sprite.image = image;
  sprite.size = size;
  sprite.color = color;
  // Orders in use: body 0, trim 1, blinking parts 2, then trail 4, dust 5 and the other effects
  // from 6 to 8, with the explosion highest.
  sprite.sortingOrder = sortingOrder;
  return n;
}

platform::Node& addBlinkPart(game::CommonDetailsBox& box, platform::Node& parent, const std::string& name,
                             Vec3 localPosition, Vec2 size) {
  platform::Node& n = part(parent, name, localPosition, "part/barrel", size, platform::kWhite, 2);
  // The box gets its reference to the sprite here; a sprite made with part() alone does not enter
  // this list.
  box.spriteRenderers.push_back(n.getRef<platform::Sprite>());
  return n;
}

platform::ParticleEffect& effect(platform::Node& parent, const std::string& name, Vec3 localPosition, Fx kind,
                                 Color color) {
  platform::Node& n = parent.world().createNode(name, &parent);
  n.setLocalPosition(localPosition);
  auto& e = n.add<platform::ParticleEffect>();
  platform::ParticleSettings& s = e.settings;
  s.scaleWithNode = false;  // world units below, whatever the floor's scale
  s.startColor = color;
  s.endColor = color.withAlpha(0);
  s.sortingOrder = 6;
  // A case replaces the whole settings struct, so fields it leaves out fall back to their
  // defaults, not to the values set above. A new kind therefore has to give its own colours and
  // sorting order.
  switch (kind) {
    case Fx::MuzzleFlash:
      // A rate of 0 with a burst count throws out the 14 sparks at once. The end colour is the
      // start colour at alpha 0, so they fade without changing hue.
      s = {.duration = 0.2f, .ratePerSecond = 0, .burstCount = 14, .lifetime = {0.15f, 0.3f},
           .startSpeed = {1.5f, 3.5f}, .startSize = {0.08f, 0.16f}, .direction = {1, 0, 0},
           .spreadDegrees = 50, .startColor = color, .endColor = color.withAlpha(0), .image = "fx/spark",
           .sortingOrder = 6};
      break;
    case Fx::Trail:
      // Loops, blowing towards -x, against the muzzle flash's direction. At 45 a second and 0.25
      // to 0.45 s of life, about 11 to 20 puffs exist at a time.
      s = {.duration = 1, .looping = true, .ratePerSecond = 45, .lifetime = {0.25f, 0.45f},
           .startSpeed = {0.05f, 0.2f}, .startSize = {0.07f, 0.12f}, .direction = {-1, 0, 0},
           .spreadDegrees = 40, .startColor = color, .endColor = color.withAlpha(0), .image = "fx/smoke",
           .sortingOrder = 4};
      break;
    case Fx::Impact:
      s = {.duration = 0.3f, .ratePerSecond = 0, .burstCount = 22, .lifetime = {0.2f, 0.45f},
           .startSpeed = {1.0f, 3.0f}, .startSize = {0.1f, 0.2f}, .spreadDegrees = 360,
           .startColor = color, .endColor = color.withAlpha(0), .image = "fx/spark", .sortingOrder = 7};
      break;
    case Fx::Charge:
      s = {.duration = 1, .looping = true, .ratePerSecond = 40, .lifetime = {0.2f, 0.4f},
           .startSpeed = {0.2f, 0.6f}, .startSize = {0.05f, 0.1f}, .spreadDegrees = 360, .emitRadius = 0.25f,
           .startColor = color, .endColor = color.withAlpha(0), .image = "fx/spark", .sortingOrder = 6};
      break;
    case Fx::Beam:
      s = {.duration = 1, .looping = true, .ratePerSecond = 30, .lifetime = {0.15f, 0.3f},
           .startSpeed = {0.3f, 0.8f}, .startSize = {0.12f, 0.22f}, .spreadDegrees = 360,
           .startColor = color, .endColor = color.withAlpha(0), .image = "fx/spark", .sortingOrder = 7};
      break;
    case Fx::Flame:
      // At 140 a second and 0.7 s of life on average, about 98 flames are in the air. Without drag
      // they would travel 3.0 (5.5 x 0.55) to 6.4 (7.5 x 0.85) units; the drag shortens that
      // reach. While they fade towards the damage colour they grow from 0.6 to 2.2 times their
      // start size.
      s = {.duration = 1, .looping = true, .ratePerSecond = 140, .lifetime = {0.55f, 0.85f},
           .startSpeed = {5.5f, 7.5f}, .startSize = {0.18f, 0.3f}, .direction = {1, 0, 0}, .spreadDegrees = 14,
           .drag = 0.6f, .startSizeScale = 0.6f, .endSizeScale = 2.2f, .startColor = color,
           .endColor = palette::kDamage.withAlpha(0), .image = "projectile/flame", .sortingOrder = 7};
      break;
    case Fx::Electric:
      s = {.duration = 0.4f, .ratePerSecond = 0, .burstCount = 26, .lifetime = {0.15f, 0.35f},
           .startSpeed = {0.8f, 2.2f}, .startSize = {0.08f, 0.16f}, .spreadDegrees = 360, .emitRadius = 0.5f,
           .startColor = color, .endColor = color.withAlpha(0), .image = "fx/spark", .sortingOrder = 7};
      break;
    case Fx::Dust:
      s = {.duration = 0.4f, .ratePerSecond = 0, .burstCount = 14, .lifetime = {0.3f, 0.6f},
           .startSpeed = {0.4f, 1.0f}, .startSize = {0.12f, 0.22f}, .direction = {0, -1, 0},
           .spreadDegrees = 160, .emitRadius = 0.5f, .drag = 1.5f, .startColor = color,
           .endColor = color.withAlpha(0), .image = "fx/smoke", .sortingOrder = 5};
      break;
    case Fx::Explosion:
      // playOnAwake matters here: buildFrame switches the node off, and the burst goes off when
      // the node is activated.
      s = {.duration = 0.6f, .playOnAwake = true, .ratePerSecond = 0, .burstCount = 40,
           .lifetime = {0.35f, 0.8f}, .startSpeed = {1.0f, 3.5f}, .startSize = {0.2f, 0.45f},
           .spreadDegrees = 360, .emitRadius = 0.3f, .gravity = 2, .drag = 1,
           .startColor = color, .endColor = palette::kOutline.withAlpha(0), .image = "fx/explosion",
           .sortingOrder = 8};
      break;
  }
  // Set after the switch because the case has just overwritten it; the material below is set late
  // for the same reason.
  s.scaleWithNode = false;
  // Light effects glow; smoke and dust stay plain.
  if (kind != Fx::Trail && kind != Fx::Dust) s.material = "additive";
  return e;
}

void buildFrame(platform::Node& root, game::CommonDetailsBox& box, const FrameLook& look) {
  // The same look.totalHealth also goes to the health bar further down, so the box and its bar
  // start from one number.
  box.BoxNumber = look.boxNumber;
  box.TotalHealth = look.totalHealth;
  box.PreFire = look.preFireClip;
  box.Fireclip = look.fireClip;
  box.DefaultMaterial = "";
  box.SeleFloor = "highlight";

  // The floor's trigger area: no body, so it is static and follows the floor's moves.
  root.add<platform::BoxCollider>(Vec2{tw::kBoxWidth, tw::kBoxHeight}, true).setFilter(game::contact::kFloorFilter);

  // The pieces step towards -z, the side the camera looks from: trim at -0.01, health bar -0.05,
  // dust and shock sparks -0.1, explosion -0.2.
  platform::Node& body = part(root, "Body", {0, 0, 0}, look.image, {tw::kBoxWidth, tw::kBoxHeight},
                              sideColor(look.isEnemy), 0);
  // The body keeps its side colour: a blink ends on plain white, which would bleach a
  // tinted body, so only the moving parts (white by nature) blink; see addBlinkPart.
  box.objm1 = body.getRef<platform::Sprite>();
  // The side's trim on the body's lower band (the picture's body sits left of its centre,
  // the weapon sticks out on the right).
  part(root, "Trim", {tw::kTrimX, tw::kTrimY, -0.01f}, look.isEnemy ? "box/trim-enemy" : "box/trim-player",
       {tw::kTrimWidth, tw::kTrimWidth / 6}, platform::kWhite, 1);

  // Health bar: a small world-space canvas of 0.1 box units per reference pixel.
  box.healthbar = floatingHealthBar(root, {0, tw::kHealthBarY, -0.05f},
                                    {tw::kHealthBarWidth * 10, tw::kHealthBarHeight * 10},
                                    static_cast<float>(look.totalHealth));

  // Half the box height down puts the dust at the floor's lower edge, where it lands.
  box.DropBoxAfterParticle =
      effect(root, "LandingDust", {0, -tw::kBoxHeight * 0.5f, -0.1f}, Fx::Dust, palette::kMetal).ref<platform::ParticleEffect>();
  box.ElectroFloorParticle =
      effect(root, "ShockSparks", {0, 0, -0.1f}, Fx::Electric, palette::kElectric).ref<platform::ParticleEffect>();
  auto& explosion = effect(root, "Explosion", {0, 0, -0.2f}, Fx::Explosion, palette::kFire);
  explosion.node().setActive(false);  // activated when the floor is destroyed; plays on awake
  box.ExplosionFloor = explosion.ref<platform::ParticleEffect>();

  box.audioSource = root.add<platform::SoundSource>().ref<platform::SoundSource>();
  box.DamegText = damagePopupTemplate();
  // No pop-up parent: a pop-up stays a world object at its own scale and outlives the floor
  // that the hit destroyed.
}

}  // namespace scenes::boxparts
