// The tween runner: makes tweens and sequences, advances them once a frame and ends them
// with their owners. The engine owns one (Engine::tweens()) and advances it after the
// routines and delayed calls of the frame.
//
// Starting: a tween or sequence made now starts by itself on the next advance (after its
// delay) and reads its start value then. One made during an advance (by a callback)
// starts on the following one.
//
// Ownership: every tween has an owner node: the node it moves, rotates or scales, or the
// node named as `owner` by the getter/setter tweens (the node whose component holds the
// value). When the owner is destroyed the tween dies silently: no setter, no update or
// completion callback runs again. A tween made for a node that is already gone, or with
// a null node, never runs. Getter/setter tweens and sequences may pass a null owner
// (NodeRef{}); they then live until they complete or are killed.
//
// Frame order inside advance(dt): every tween not in a sequence advances, in the order it
// was made (the later of two tweens on one value wins); then every sequence; then the
// completion callbacks collected meanwhile run in that order. A callback may start, kill
// or complete other tweens: new ones wait for the next advance, kills take effect at once.
// Start and update callbacks run in place, right after the value changed.
//
// Time is game time in seconds (scaled by the clock); a dt larger than what is left
// finishes the tween exactly on its end value, and loops carry the remainder over.
//
// References: the Tween& / Sequence& returned stay valid until the end of the next
// advance() or clear(); handles stay safe to use for ever (see tween_handle.h).
#pragma once

#include "platform/core/math.h"
#include "platform/core/node_id.h"
#include "platform/core/ref.h"
#include "platform/tween/easing.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class World;

class TweenRunner {
 public:
  explicit TweenRunner(World& world);
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;
  ~TweenRunner();

  // --- moves (world units) ---
  Tween& moveTo(const NodeRef& node, Vec3 worldTarget, float seconds);
  Tween& moveLocalTo(const NodeRef& node, Vec3 localTarget, float seconds);
  // One coordinate; the other two follow whatever else moves them meanwhile.
  Tween& moveXTo(const NodeRef& node, float worldX, float seconds);
  Tween& moveYTo(const NodeRef& node, float worldY, float seconds);
  Tween& moveZTo(const NodeRef& node, float worldZ, float seconds);
  Tween& moveLocalXTo(const NodeRef& node, float localX, float seconds);
  Tween& moveLocalYTo(const NodeRef& node, float localY, float seconds);
  Tween& moveLocalZTo(const NodeRef& node, float localZ, float seconds);

  // --- rotations (Euler degrees, z x y order as Node) ---
  // World rotation: starts from the node's world angles in [0, 360).
  Tween& rotateTo(const NodeRef& node, Vec3 worldEuler, float seconds, RotateMode mode = RotateMode::ShortWay);
  // Local rotation: starts from the node's local Euler values as stored (which may lie
  // beyond 360 after a full-turn tween).
  Tween& rotateLocalTo(const NodeRef& node, Vec3 localEuler, float seconds,
                       RotateMode mode = RotateMode::ShortWay);

  // --- local scale ---
  Tween& scaleTo(const NodeRef& node, float uniform, float seconds);
  Tween& scaleTo(const NodeRef& node, Vec3 scale, float seconds);
  Tween& scaleXTo(const NodeRef& node, float x, float seconds);
  Tween& scaleYTo(const NodeRef& node, float y, float seconds);
  Tween& scaleZTo(const NodeRef& node, float z, float seconds);

  // --- Catmull-Rom paths ---
  // Through `points` in order, at constant speed along the curve (the easing then shapes
  // the speed). The path begins where the node is when the tween starts; a first point
  // at that very place is not doubled. `resolution`: samples per segment for the length
  // table (catmull_rom_path.h).
  Tween& pathTo(const NodeRef& node, std::vector<Vec3> worldPoints, float seconds, int resolution = 10);
  Tween& pathLocalTo(const NodeRef& node, std::vector<Vec3> localPoints, float seconds, int resolution = 10);

  // --- values through a getter and a setter ---
  // The getter gives the start value (not needed after from(...)); the setter receives
  // every new value. Both run only while `owner` is alive.
  Tween& floatTo(const NodeRef& owner, std::function<float()> get, std::function<void(float)> set,
                 float target, float seconds);
  Tween& vec2To(const NodeRef& owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                Vec2 target, float seconds);
  Tween& vec3To(const NodeRef& owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                Vec3 target, float seconds);
  Tween& colorTo(const NodeRef& owner, std::function<Color()> get, std::function<void(Color)> set,
                 Color target, float seconds);
  // The same, under the names of what the game animates with them.
  Tween& fade(const NodeRef& owner, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
              float targetAlpha, float seconds) {
    return floatTo(owner, std::move(getAlpha), std::move(setAlpha), targetAlpha, seconds);
  }
  Tween& fillTo(const NodeRef& owner, std::function<float()> getFill, std::function<void(float)> setFill,
                float targetFill, float seconds) {
    return floatTo(owner, std::move(getFill), std::move(setFill), targetFill, seconds);
  }
  // A UI rectangle's size in reference pixels.
  Tween& sizeTo(const NodeRef& owner, std::function<Vec2()> getSize, std::function<void(Vec2)> setSize,
                Vec2 targetSize, float seconds) {
    return vec2To(owner, std::move(getSize), std::move(setSize), targetSize, seconds);
  }

  // --- sequences ---
  Sequence& sequence(const NodeRef& owner = {});

  // --- control ---
  // Ends a tween or sequence. complete = false: silently, where it stands. complete =
  // true: it jumps to its end value (an endless one to the end of its current loop) and
  // its onComplete runs. Returns false for a null, stale, finished or killed handle. A
  // tween inside a sequence only drops out of it (complete is ignored).
  bool kill(TweenHandle handle, bool complete = false);
  // Kills every tween and sequence owned by the node; returns how many.
  int killAll(NodeId owner, bool complete = false);
  int killAll(const NodeRef& owner, bool complete = false) { return killAll(owner.id(), complete); }
  // True from the moment it is made (delay included) until it completes or is killed.
  [[nodiscard]] bool isPlaying(TweenHandle handle) const;
  // The live tween or sequence behind a handle, or nullptr; the pointer is valid as a
  // Tween& is.
  [[nodiscard]] Tween* find(TweenHandle handle);
  [[nodiscard]] Sequence* findSequence(TweenHandle handle);
  // Tweens (standalone or in sequences) and sequences still playing.
  [[nodiscard]] int playingCount() const;

  // The curve of every tween made later that names none. Default OutQuad.
  void setDefaultEase(Ease ease) { defaultEase_ = ease; }
  [[nodiscard]] Ease defaultEase() const { return defaultEase_; }

  // --- called by the engine ---
  // Advances every running tween by dt seconds of game time; completions run after.
  void advance(float dt);
  // Kills every tween whose owner is `id`, calling nothing back.
  void onNodeDestroyed(NodeId id);
  // Kills everything, calling nothing back (scene unload).
  void clear();

 private:
  friend class Tween;
  friend class Sequence;

  enum class EntryKind : uint8_t { Free, Tween, Sequence };
  struct Entry {
    uint32_t generation = 1;
    EntryKind kind = EntryKind::Free;
    uint32_t slot = 0;              // tween storage index
    platform::Sequence* sequence = nullptr;
    NodeId owner;
    uint32_t prevOwned = kNone;     // the owner's tweens form a list through these
    uint32_t nextOwned = kNone;
  };
  enum class PendingKind : uint8_t { TweenComplete, ChildComplete, SequenceComplete, SequenceCallback };
  struct Pending {
    TweenHandle handle;
    PendingKind kind;
    uint32_t item = 0;
  };
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr uint32_t kChunkBits = 10;  // 1024 tweens a chunk: addresses never move
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  platform::Tween& at(size_t i) { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
  const platform::Tween& at(size_t i) const { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
  platform::Tween& makeTween(platform::Tween::Kind kind, const NodeRef& owner, bool ownerIsTarget, float seconds,
                             Vec4 target);
  platform::Tween& makeAxisTween(platform::Tween::Kind kind, uint8_t axis, const NodeRef& node, float value,
                                 float seconds);
  uint32_t allocEntry(EntryKind kind, NodeId owner);
  void releaseEntry(uint32_t index);
  [[nodiscard]] const Entry* resolve(TweenHandle handle) const;
  platform::Tween* tweenAt(TweenHandle handle);  // live or finished, not yet released
  void killTween(platform::Tween& tween);
  void killSequence(platform::Sequence& sequence);
  void completeTween(platform::Tween& tween);
  void completeSequence(platform::Sequence& sequence);
  void queue(Pending p) { pending_.push_back(p); }
  void runPending();
  void releaseFinished();
  void compact();
  void freeEverything();
  [[nodiscard]] bool alive(NodeId owner) const;

  World& world_;
  Ease defaultEase_ = Ease::OutQuad;

  std::vector<std::unique_ptr<platform::Tween[]>> chunks_;
  size_t count_ = 0;     // tween slots in use, in creation order
  size_t deadSlots_ = 0; // released slots not yet compacted away
  std::vector<std::unique_ptr<platform::Sequence>> sequences_;

  std::vector<Entry> entries_;
  std::vector<uint32_t> freeEntries_;
  std::unordered_map<NodeId, uint32_t> ownedHead_;
  std::vector<uint32_t> finished_;  // entries whose tween or sequence stopped playing
  std::vector<Pending> pending_;
  int busy_ = 0;  // > 0 while tweens advance or callbacks run: nothing may be freed
  int playing_ = 0;
};

}  // namespace platform
