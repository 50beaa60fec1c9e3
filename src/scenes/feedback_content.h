// Feedback content: the battle camera with its shake and field of view, the persistent
// sound manager and vibration controller, the damage pop-up template and the game's
// synthesised sound clips.
#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/core/template.h"

#include <string_view>
#include <vector>

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

// Adds the battle camera node "Main Camera" (a perspective camera at layout::kCameraPosition
// under the rig node "CameraRig", which stands at the origin) with CameraShake and
// DynamicCameraFieldOfView, and returns the rig. Call once from the battle scene builder.
platform::Node& addBattleFeedback(platform::World& world);

// Creates the sound manager ("AudioManager") and the vibration controller
// ("VibrationController") unless they exist already. Both mark themselves persistent, so
// every scene builder may call this: the first call creates them, later ones do nothing.
void ensurePersistentFeedback(platform::World& world);

// The damage pop-up that a floor creates when it takes damage: a DamagePopup on the root,
// with a small world-space canvas (one reference pixel = 0.01 world units) holding the bold
// red number. Parent it under a world node, not under a screen-space canvas.
platform::Template damagePopupTemplate();

// The two persistent objects on their own, for tests and tools; ensurePersistentFeedback
// uses them. Creating a second copy is harmless: it destroys itself at its creation step.
platform::Template audioManagerTemplate();
platform::Template vibrationControllerTemplate();

// The synthesised clips by name, generated together on first use and shared for the whole
// run (clips are immutable; hold the ClipRef as long as you like). An unknown name logs the
// error line "Unknown sound clip: <name>" and gives nullptr, which every sound source treats
// as "no clip".
//
// Names: "tap" (button click), "upgrade", "win", "lose", "confetti", "card_play",
// "prefire" (charge before a shot), "launch" (mortar ball, missile leaving), "cannon",
// "laser", "flame", "gear", "explosion" (floor destroyed, bomb), "hit" (projectile impact),
// "zap" (tesla coil, shock wave), "blaster" (robot shot), "engine" (looping tank motor), "wings" (looping drone
// buzz), "bomb" (bomb drop whistle), "heal", "music" (the background loop).
platform::ClipRef soundClip(std::string_view name);
// Every name that soundClip knows, in the order above.
const std::vector<std::string_view>& soundClipNames();

}  // namespace scenes
