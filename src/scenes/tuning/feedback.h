// Feedback content that the scenes set: how loud things are, how the music loop goes and
// how the damage number looks. The shake presets and the pop-up's motion are the
// components' own defaults (feedback/camera_shake.h, feedback/damage_popup.h).
#pragma once

namespace scenes::tuning::feedback {

// Sound sources of the persistent sound manager (0..1).
inline constexpr float kSoundVolume = 0.8f;
inline constexpr float kMusicVolume = 0.35f;

// Synthesised clips: sample rate of every generated clip.
inline constexpr int kSampleRate = 22050;

// The music loop: a short chiptune figure over eight bars of four beats.
inline constexpr float kMusicTempo = 112.0f;  // beats per minute
inline constexpr int kMusicBars = 8;

// The damage pop-up: a bold number in world units, drawn above the floors.
inline constexpr float kPopupTextSize = 0.38f;  // cap height in world units at scale 1
inline constexpr float kPopupDepth = -0.2f;     // towards the camera, so it is not hidden by a box

// The battle camera: the design resolution the field of view is worked out against.
inline constexpr float kBaseWidth = 1920.0f;
inline constexpr float kBaseHeight = 1080.0f;
inline constexpr float kBaseFov = 55.0f;

}  // namespace scenes::tuning::feedback
