/*
 * Assembles the battle's backdrop, two mirrored towers and the health bar from nodes and
 * components, then connects them with refs. addTowers drives it all: it creates both generators,
 * the side grounds and the strike managers first, and fills in the generators' fields afterwards,
 * because the two generators point at each other. The player's side is at negative x and the
 * enemy's at positive x throughout. Numbers come mostly from the tuning headers, but the
 * backdrop's sizes are written here and depend on one another.
 */
#include "scenes/tower_content.h"

#include "match/tower_totals.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"
#include "scenes/feedback_content.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/strike_content.h"
#include "scenes/tower_parts.h"
#include "scenes/tuning/towers.h"
#include "scenes/tuning/units.h"
#include "scenes/ui_parts.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "towers/widgets.h"
#include "units/enemy_side_ground.h"
#include "units/player_side_ground.h"

namespace scenes {

namespace tt = tuning::towers;
using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {

Node& backdropPart(platform::World& world, const std::string& name, Vec3 at, const char* image, Vec2 size,
                   platform::Color color, int order) {
  Node& n = world.createNode(name);
  n.setLocalPosition(at);
  auto& sprite = n.add<platform::Sprite>();
  sprite.image = image;
  sprite.size = size;
  sprite.color = color;
  sprite.sortingOrder = order;
  return n;
}

void addBackdrop(platform::World& world) {
  // The sky far behind everything, the ground as a band below the ground line. The camera
  // stands further back on a wide window or for a tall tower, so both repeat sideways, with
  // plain sky above and plain soil below, far enough for the widest view the framing makes.
  backdropPart(world, "Sky", {0, 4, 12}, "sky", {60, 30}, palette::kSkyBottom, -100);
  // Copies at x = -120, -60, 60 and 120 join the one at 0, so five 60-unit pictures stand edge to
  // edge from -150 to 150. Index 0 is left out because the line above has placed it.
  for (int i : {-2, -1, 1, 2}) {
    Node& more = backdropPart(world, "Sky", {60.0f * static_cast<float>(i), 4, 12}, "sky", {60, 30}, palette::kSkyBottom, -100);
    // Every other picture is mirrored, so neighbours meet at the same edge of the image and show
    // no seam. The test is against 0, not 1, because -1 % 2 is -1 in C++.
    more.get<platform::Sprite>()->flipX = i % 2 != 0;
  }
  // The sky picture's top row: its gradient starts at this share of the tint.
  const platform::Color skyHigh{palette::kSkyBottom.r * 0.55f, palette::kSkyBottom.g * 0.70f, palette::kSkyBottom.b * 0.95f, 1};
  // The sky picture is 30 tall around y = 4 and ends at 19. Adding half of this fill's height of
  // 80 puts its centre at 59 and its lower edge exactly on 19. The width of 300 matches the five
  // pictures.
  backdropPart(world, "SkyHigh", {0, 4 + 15 + 40, 12}, "scenery/fill", {300, 80}, skyHigh, -100);

  // Seven 40-unit strips cover x from -140 to 140. Each is 6 tall and centred 3 below the ground
  // line, so its top edge lies on that line.
  for (int i = -3; i <= 3; ++i)
    backdropPart(world, "Ground", {40.0f * static_cast<float>(i), layout::kGroundY - 3.0f, 0.6f}, "ground", {40, 6},
                 palette::kGround, -50);
  // The strip's soil tone: the tint under its darker lower part.
  const platform::Color soil{palette::kGround.r * 0.84f, palette::kGround.g * 0.84f, palette::kGround.b * 0.84f, 1};
  // Begins where the strips end, 6 below the ground line, with its centre another 15 down as it is
  // 30 tall. Its width is that of the seven strips, 7 x 40 = 280; change them together.
  backdropPart(world, "Soil", {0, layout::kGroundY - 6.0f - 15.0f, 0.6f}, "scenery/fill", {280, 30}, soil, -50);
}

// The sparks that run up a tower when a shock wave passes; the generator moves it to the
// bottom floor and plays it.
platform::Ref<platform::ParticleEffect> addShockWave(platform::World& world, Node& generator) {
  Node& n = world.createNode("ElectroShockWave", &generator);
  // Local to the generator: 1.1 up is the first floor slot at a floor height of 1, and negative z
  // is towards the camera. The height is a literal, so it does not follow a change of the floor
  // height.
  n.setLocalPosition({0, 1.1f, -0.4f});
  auto& fx = n.add<platform::ParticleEffect>();
  // Designated initialisers have to stay in the order in which the settings type declares its
  // fields.
  fx.settings = {.duration = 2.0f, .ratePerSecond = 60, .burstCount = 30, .lifetime = {0.4f, 0.9f},
                 .startSpeed = {2.0f, 4.5f}, .startSize = {0.12f, 0.28f}, .direction = {0, 1, 0},
                 .spreadDegrees = 25, .emitRadius = 0.6f, .drag = 0.5f, .startColor = palette::kElectric,
                 .endColor = palette::kElectric.withAlpha(0), .image = "fx/electric", .sortingOrder = 9};
  fx.settings.scaleWithNode = false;
  return fx.ref<platform::ParticleEffect>();
}

// Slots are offsets from the generator, not world positions. With a floor height of 1 the 16 slots
// run from 1.1 to 16.1; from the generator's y of -0.63 the first is at 0.47, half of a 0.94 box,
// so that box rests on y = 0.
std::vector<Vec3> floorSlots(float floorHeight) {
  std::vector<Vec3> slots;
  for (int i = 0; i < tt::kFloorSlots; ++i) slots.push_back({0, floorHeight * (static_cast<float>(i) + 1.1f), 0});
  return slots;
}

// Creates the node without a parent, so the position and the angles are world values.
Node& placeNode(platform::World& world, const std::string& name, Vec3 position, Vec3 euler = {0, 0, 0}) {
  Node& n = world.createNode(name);
  n.setPosition(position);
  n.setEuler(euler);
  return n;
}

// Works for either side's ground type as long as it has the four template fields under these same
// names.
template <typename Ground>
Ground& addSideGround(platform::World& world, const std::string& name, bool isEnemy) {
  const float side = isEnemy ? 1.0f : -1.0f;
  // Gives x = -4.7 for the player and 4.7 for the enemy, with y = 5 x 0.12 = 0.6, the units' root
  // height once scaled.
  Node& n = placeNode(world, name, {side * tuning::units::kSideGroundX, tuning::units::kSideGroundY, 0});
  auto& g = n.add<Ground>();
  g.Robots = robotTemplate(isEnemy);
  g.TeslaCoil = teslaCoilTemplate(isEnemy);
  g.LaserTank = laserTankTemplate(isEnemy);
  g.DroneHive = droneHiveTemplate(isEnemy);
  return g;
}

// Builds the frame with its panel first, then hangs the fills, avatars and totals below it. The
// images and texts made here are no raycast targets, so the display does not catch taps.
platform::Ref<game::CombinedHealthBar> addHealthBar(platform::World& world, Node& canvas) {
  Node& frame = world.createNode("CombinedHealthBar", &canvas);
  auto& rect = frame.add<platform::UiRect>();
  rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.setAnchoredPosition(layout::kHealthBarCentre);
  rect.setSize(tt::kHealthBarSize);
  auto& back = frame.add<platform::UiImage>();
  back.setSprite("ui/panel");
  back.setColor(palette::kPanel);
  back.setRaycastTarget(false);

  // Both fills have the same full size, 8 less than the bar each way, which leaves a border of 4.
  // They grow from opposite ends and start at one half, so they meet in the middle: 376 of 752
  // reference pixels each.
  auto fill = [&](const std::string& name, platform::Color color, platform::FillOrigin origin) {
    Node& n = world.createNode(name, &frame);
    auto& r = n.add<platform::UiRect>();
    r.setSize(tt::kHealthBarSize - Vec2{8, 8});
    auto& img = n.add<platform::UiImage>();
    img.setSprite("ui/slider-fill");
    img.setColor(color);
    img.setRaycastTarget(false);
    img.setFillMethod(platform::FillMethod::Horizontal);
    img.setFillOrigin(origin);
    img.setFillAmount(0.5f);
    return img.ref<platform::UiImage>();
  };
  // No position is set here; the bar component receives the avatars together with their offsets
  // from the meeting point.
  auto avatar = [&](const std::string& name, const std::string& sprite, platform::Color color) {
    Node& n = world.createNode(name, &frame);
    n.add<platform::UiRect>().setSize(tt::kAvatarSize);
    auto& img = n.add<platform::UiImage>();
    img.setSprite(sprite);
    img.setColor(color);
    img.setRaycastTarget(false);
    return img.ref<platform::UiImage>();
  };

  auto& bar = frame.add<game::CombinedHealthBar>();
  bar.healthBarContainer = rect.ref<platform::UiRect>();
  bar.playerHealthBar = fill("PlayerHealth", palette::kPlayer, platform::FillOrigin::Left);
  bar.enemyHealthBar = fill("EnemyHealth", palette::kEnemy, platform::FillOrigin::Right);
  bar.playerAvatar = avatar("PlayerAvatar", "ui/avatar-player", palette::kPlayerLight);
  bar.enemyAvatar = avatar("EnemyAvatar", "ui/avatar-enemy", palette::kEnemyLight);
  bar.smoothSpeed = tt::kBarSmoothSpeed;
  // Both sides get the same negative offset; the sign is not mirrored here as it is for the
  // totals.
  bar.playerIconOffsetX = tt::kAvatarOffsetX;
  bar.enemyIconOffsetX = tt::kAvatarOffsetX;

  // On a backing of the bar's own panel: the side colours alone are lost against the sky.
  auto total = [&](const std::string& name, float side, platform::Color color) {
    // The side factor mirrors only x: the centres are at -290 and 290, both 72 below the bar's
    // centre.
    platform::UiImage& back = ui::image(world, frame, name, "ui/panel", palette::kPanel,
                                        {side * tt::kTotalCentre.x, tt::kTotalCentre.y}, tt::kTotalSize);
    back.setRaycastTarget(false);
    platform::UiText& t = ui::text(world, back.node(), "Value", "", tt::kTotalFontSize, {0, 0}, tt::kTotalSize);
    t.setColor(color);
    t.setRaycastTarget(false);
    return t.ref<platform::UiText>();
  };
  // Sits on the same node as the health bar component and gets refs to the two texts, which start
  // empty.
  auto& totals = frame.add<game::TowerTotals>();
  totals.playerTotal = total("PlayerTotalHealth", -1, palette::kPlayerLight);
  totals.enemyTotal = total("EnemyTotalHealth", 1, palette::kEnemyLight);
  return bar.ref<game::CombinedHealthBar>();
}

}  // namespace

// The references to the generators and grounds are kept while more nodes and components are added,
// so this relies on a component staying at its address once created.
TowerContent addTowers(platform::World& world, Node& canvas) {
  // The boxes name their firing sounds; the clips are the game's synthesised ones.
  for (std::string_view name : soundClipNames()) game::widgets::registerClip(soundClip(name));

  addBackdrop(world);

  Node& playerNode = placeNode(world, "TowerGenerator", {-tt::kTowerX, tt::kGeneratorY, 0});
  auto& player = playerNode.add<game::TowerGenerator>();
  Node& enemyNode = placeNode(world, "EnemyTowerGenerator", {tt::kTowerX, tt::kGeneratorY, 0});
  auto& enemy = enemyNode.add<game::EnemyTowerGenerator>();

  // The grounds and strike managers have to exist before the wiring below, which takes refs to
  // them.
  auto& playerGround = addSideGround<game::PlayerSideGround>(world, "PlayerSideGround", false);
  auto& enemyGround = addSideGround<game::EnemySideGround>(world, "EnemySideGround", true);
  const StrikeContent strikes = addStrikeManagers(world);

  player.floorHeight = tt::kFloorHeight;
  player.delayBetweenFloors = tt::kDelayBetweenFloors;
  player.TotalFloor = floorTemplates(false);
  // Reads the height set above, so that assignment must come first; otherwise the slots would be
  // spaced by the component's earlier value.
  player.floorposition = floorSlots(player.floorHeight);
  player.opposingTowerGenerator = enemy.ref<game::EnemyTowerGenerator>();
  // Each generator gets both sides' strike managers, under different field names, so check the
  // side when editing: here the opponent's, further down its own.
  player.enemyStrikeManager = strikes.enemy;
  player.IsArcher = tt::kPlayerArcher;
  player.ArcherHeros = archerTemplate();
  player.WizardHeros = wizardTemplate();
  // Straight above the player's tower, at x = -2 and y = 7.5; the enemy's place mirrors it at x =
  // 2.
  player.HeroSpawnerPlace = placeNode(world, "HeroSpawnerPlace", {-tt::kTowerX, tt::kHeroSpawnY, 0}).ref();
  player.ElectroShockWave = addShockWave(world, playerNode);
  player.playerSideGround = playerGround.ref<game::PlayerSideGround>();
  player.airStrikeManager = strikes.player;

  // The same wiring for the other side, with the template flag true and the refs crossed over. A
  // field added to one generator usually needs its counterpart here.
  enemy.floorHeight = tt::kFloorHeight;
  enemy.delayBetweenFloors = tt::kDelayBetweenFloors;
  enemy.TotalFloor = floorTemplates(true);
  enemy.floorposition = floorSlots(enemy.floorHeight);
  enemy.playerTowerGenerator = player.ref<game::TowerGenerator>();
  enemy.PlayerAirStrikeManager = strikes.player;
  enemy.IsWizard = tt::kEnemyWizard;
  enemy.WizardHeros = wizardTemplate();
  enemy.ArcherHeros = archerTemplate();
  enemy.EnemyHeroSpawnerPlace = placeNode(world, "EnemyHeroSpawnerPlace", {tt::kTowerX, tt::kHeroSpawnY, 0}).ref();
  enemy.ElectroShockWave = addShockWave(world, enemyNode);
  enemy.enemySideGround = enemyGround.ref<game::EnemySideGround>();
  enemy.enemyairStrikeManager = strikes.enemy;

  // The health bar is built within this return statement; it takes nothing from the generators,
  // only the canvas.
  return {player.ref<game::TowerGenerator>(), enemy.ref<game::EnemyTowerGenerator>(), addHealthBar(world, canvas)};
}

}  // namespace scenes
