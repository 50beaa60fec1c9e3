/*
 * Owns the tweens and sequences of a world and steps them once per advance. A tween sits in a
 * chunked slot that compaction may move, so handles go through a table of entries holding its
 * current slot and a generation. Ending one only changes its state and lists it in finished_;
 * entries and records are freed after the frame's completions have run, so references held by
 * callbacks stay good. Completions are queued and run after the stepping, while busy_ is above
 * zero, which turns nested advances away and defers nested completions and clears.
 */
#include "platform/tween/tween_runner.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/tween/tween_extras.h"

#include <algorithm>

namespace platform {

TweenRunner::TweenRunner(World& world) : world_(world) {}

TweenRunner::~TweenRunner() = default;

bool TweenRunner::alive(NodeId owner) const { return world_.isAlive(owner); }

// --- handles ------------------------------------------------------------------------------

uint32_t TweenRunner::allocEntry(EntryKind kind, NodeId owner) {
  uint32_t index;
  if (!freeEntries_.empty()) {
    index = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  e.kind = kind;
  e.owner = owner;
  e.prevOwned = kNone;
  e.nextOwned = kNone;
  e.sequence = nullptr;
  if (!owner.isNull()) {
    // One lookup does both jobs: a new owner gets index as its head, a known one yields the old
    // head to link behind it.
    auto [it, inserted] = ownedHead_.try_emplace(owner, index);
    if (!inserted) {
      e.nextOwned = it->second;
      entries_[it->second].prevOwned = index;
      it->second = index;
    }
  }
  return index;
}

// Unlinks the entry and frees it for reuse. Must run once per use, or the same index would be in
// freeEntries_ twice and be given to two tweens.
void TweenRunner::releaseEntry(uint32_t index) {
  Entry& e = entries_[index];
  if (!e.owner.isNull()) {
    if (e.prevOwned != kNone) {
      entries_[e.prevOwned].nextOwned = e.nextOwned;
    } else if (auto it = ownedHead_.find(e.owner); it != ownedHead_.end()) {
      if (e.nextOwned != kNone)
        it->second = e.nextOwned;
      else
        ownedHead_.erase(it);
    }
    if (e.nextOwned != kNone) entries_[e.nextOwned].prevOwned = e.prevOwned;
  }
  e.kind = EntryKind::Free;
  e.owner = {};
  e.sequence = nullptr;
  e.prevOwned = e.nextOwned = kNone;
  // Raised on release, so old handles stop matching even before the entry is reused. Wraps to 1,
  // since generation 0 means a null handle.
  e.generation = e.generation == UINT32_MAX ? 1 : e.generation + 1;
  freeEntries_.push_back(index);
}

// Null for a null handle, an index out of range, an old generation or a free entry. An ended tween
// still resolves until releaseFinished frees its entry.
const TweenRunner::Entry* TweenRunner::resolve(TweenHandle handle) const {
  if (handle.isNull() || handle.index >= entries_.size()) return nullptr;
  const Entry& e = entries_[handle.index];
  if (e.generation != handle.generation || e.kind == EntryKind::Free) return nullptr;
  return &e;
}

// Also returns completed and killed tweens not yet released; runPending needs the completed ones
// to reach their callbacks. Use find for tweens still playing. The null handle of a sequence's
// callback item gives null here.
Tween* TweenRunner::tweenAt(TweenHandle handle) {
  const Entry* e = resolve(handle);
  return e && e->kind == EntryKind::Tween ? &at(e->slot) : nullptr;
}

Tween* TweenRunner::find(TweenHandle handle) {
  Tween* t = tweenAt(handle);
  return t && t->state_ == Tween::State::Active ? t : nullptr;
}

Sequence* TweenRunner::findSequence(TweenHandle handle) {
  const Entry* e = resolve(handle);
  if (!e || e->kind != EntryKind::Sequence) return nullptr;
  return e->sequence->state_ == Sequence::State::Active ? e->sequence : nullptr;
}

bool TweenRunner::isPlaying(TweenHandle handle) const {
  const Entry* e = resolve(handle);
  if (!e) return false;
  if (e->kind == EntryKind::Sequence) return e->sequence->state_ == Sequence::State::Active;
  return at(e->slot).state_ == Tween::State::Active;
}

// Sequences and the tweens inside them count separately: a sequence driving two active tweens
// counts as 3.
int TweenRunner::playingCount() const { return playing_; }

// --- making tweens ------------------------------------------------------------------------

Tween& TweenRunner::makeTween(Tween::Kind kind, const NodeRef& owner, bool ownerIsTarget, float seconds,
                              Vec4 target) {
  // Chunks keep existing tweens where they are when the storage grows, so a Tween& survives the
  // making of others; a plain vector of tweens would move them. Slots are handed out in order, and
  // a new chunk is added when count_ reaches the capacity.
  if (count_ == chunks_.size() * kChunkSize) {
    // Grown in two steps: g++ 12 at -O2, seeing the vector's reallocation inlined, takes a
    // pushed temporary's deletion for a use after free (-Wuse-after-free).
    chunks_.emplace_back();
    chunks_.back().reset(new Tween[kChunkSize]);
  }
  const size_t slot = count_++;
  Tween& t = at(slot);
  t = Tween();  // a slot past the last compaction may hold a spent tween

  const NodeId ownerId = owner.id();
  const uint32_t index = allocEntry(EntryKind::Tween, ownerId);
  entries_[index].slot = static_cast<uint32_t>(slot);
  t.runner_ = this;
  t.handleIndex_ = index;
  t.generation_ = entries_[index].generation;
  t.owner_ = ownerId;
  t.kind_ = kind;
  // Written so that a negative or NaN duration becomes 0 too.
  t.duration_ = seconds > 0 ? seconds : 0;
  t.target_ = target;
  t.ease_ = easeFunction(defaultEase_);
  // Counted before the check below, because killTween takes the count back.
  ++playing_;

  // A node of another world counts as gone, as this runner's alive check asks its own world only.
  Node* node = owner.world() == &world_ ? owner.get() : nullptr;
  if (ownerIsTarget) t.node_ = node;
  // Made for a node that is gone (or for none, when the node is the target): it exists
  // so that the caller's chain works, but it never runs.
  const bool runnable = ownerIsTarget ? node != nullptr : (ownerId.isNull() || node != nullptr);
  // Goes through finished_ like any other end, so the returned reference holds until the end of
  // the next advance.
  if (!runnable) killTween(t);
  return t;
}

namespace {
Vec4 scalar(float v) { return Vec4(v, 0, 0, 0); }
}  // namespace

Tween& TweenRunner::moveTo(const NodeRef& node, Vec3 worldTarget, float seconds) {
  return makeTween(Tween::Kind::Position, node, true, seconds, Vec4(worldTarget, 0));
}

Tween& TweenRunner::moveLocalTo(const NodeRef& node, Vec3 localTarget, float seconds) {
  return makeTween(Tween::Kind::LocalPosition, node, true, seconds, Vec4(localTarget, 0));
}

// The value goes in the first component whatever the axis: moveYTo(n, 2, s) stores the target (2,
// 0, 0, 0) with axis_ 1.
Tween& TweenRunner::makeAxisTween(Tween::Kind kind, uint8_t axis, const NodeRef& node, float value, float seconds) {
  Tween& t = makeTween(kind, node, true, seconds, scalar(value));
  t.axis_ = axis;
  return t;
}

Tween& TweenRunner::moveXTo(const NodeRef& n, float x, float s) {
  return makeAxisTween(Tween::Kind::PositionAxis, 0, n, x, s);
}
Tween& TweenRunner::moveYTo(const NodeRef& n, float y, float s) {
  return makeAxisTween(Tween::Kind::PositionAxis, 1, n, y, s);
}
Tween& TweenRunner::moveZTo(const NodeRef& n, float z, float s) {
  return makeAxisTween(Tween::Kind::PositionAxis, 2, n, z, s);
}
Tween& TweenRunner::moveLocalXTo(const NodeRef& n, float x, float s) {
  return makeAxisTween(Tween::Kind::LocalPositionAxis, 0, n, x, s);
}
Tween& TweenRunner::moveLocalYTo(const NodeRef& n, float y, float s) {
  return makeAxisTween(Tween::Kind::LocalPositionAxis, 1, n, y, s);
}
Tween& TweenRunner::moveLocalZTo(const NodeRef& n, float z, float s) {
  return makeAxisTween(Tween::Kind::LocalPositionAxis, 2, n, z, s);
}
Tween& TweenRunner::scaleXTo(const NodeRef& n, float x, float s) {
  return makeAxisTween(Tween::Kind::LocalScaleAxis, 0, n, x, s);
}
Tween& TweenRunner::scaleYTo(const NodeRef& n, float y, float s) {
  return makeAxisTween(Tween::Kind::LocalScaleAxis, 1, n, y, s);
}
Tween& TweenRunner::scaleZTo(const NodeRef& n, float z, float s) {
  return makeAxisTween(Tween::Kind::LocalScaleAxis, 2, n, z, s);
}

Tween& TweenRunner::rotateTo(const NodeRef& node, Vec3 worldEuler, float seconds, RotateMode mode) {
  Tween& t = makeTween(Tween::Kind::Euler, node, true, seconds, Vec4(worldEuler, 0));
  t.rotateMode_ = mode;
  return t;
}

Tween& TweenRunner::rotateLocalTo(const NodeRef& node, Vec3 localEuler, float seconds, RotateMode mode) {
  Tween& t = makeTween(Tween::Kind::LocalEuler, node, true, seconds, Vec4(localEuler, 0));
  t.rotateMode_ = mode;
  return t;
}

Tween& TweenRunner::scaleTo(const NodeRef& node, float uniform, float seconds) {
  return scaleTo(node, Vec3(uniform), seconds);
}

Tween& TweenRunner::scaleTo(const NodeRef& node, Vec3 scale, float seconds) {
  return makeTween(Tween::Kind::LocalScale, node, true, seconds, Vec4(scale, 0));
}

Tween& TweenRunner::pathTo(const NodeRef& node, std::vector<Vec3> worldPoints, float seconds, int resolution) {
  // The target is left at zero, since the points carry the destination.
  Tween& t = makeTween(Tween::Kind::Path, node, true, seconds, Vec4(0.0f));
  t.extras().pathPoints = std::move(worldPoints);
  t.extras().pathResolution = resolution;
  return t;
}

Tween& TweenRunner::pathLocalTo(const NodeRef& node, std::vector<Vec3> localPoints, float seconds, int resolution) {
  Tween& t = makeTween(Tween::Kind::LocalPath, node, true, seconds, Vec4(0.0f));
  t.extras().pathPoints = std::move(localPoints);
  t.extras().pathResolution = resolution;
  return t;
}

Tween& TweenRunner::floatTo(const NodeRef& owner, std::function<float()> get, std::function<void(float)> set,
                            float target, float seconds) {
  // Here the owner only bounds the tween's life: node_ stays null, and a null owner is allowed.
  // The type in access has to match the kind, here float with Kind::Float.
  Tween& t = makeTween(Tween::Kind::Float, owner, false, seconds, scalar(target));
  t.extras().access = TweenAccess<float>{std::move(get), std::move(set)};
  return t;
}

Tween& TweenRunner::vec2To(const NodeRef& owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                           Vec2 target, float seconds) {
  Tween& t = makeTween(Tween::Kind::Vec2, owner, false, seconds, Vec4(target, 0, 0));
  t.extras().access = TweenAccess<Vec2>{std::move(get), std::move(set)};
  return t;
}

Tween& TweenRunner::vec3To(const NodeRef& owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                           Vec3 target, float seconds) {
  Tween& t = makeTween(Tween::Kind::Vec3, owner, false, seconds, Vec4(target, 0));
  t.extras().access = TweenAccess<Vec3>{std::move(get), std::move(set)};
  return t;
}

Tween& TweenRunner::colorTo(const NodeRef& owner, std::function<Color()> get, std::function<void(Color)> set,
                            Color target, float seconds) {
  Tween& t = makeTween(Tween::Kind::Color, owner, false, seconds, Vec4(target.r, target.g, target.b, target.a));
  t.extras().access = TweenAccess<Color>{std::move(get), std::move(set)};
  return t;
}

Sequence& TweenRunner::sequence(const NodeRef& owner) {
  const NodeId id = owner.id();
  const uint32_t index = allocEntry(EntryKind::Sequence, id);
  // The constructor is private and open to this class as a friend, so make_unique could not call
  // it. Each sequence has its own allocation, so its address holds while sequences_ grows.
  std::unique_ptr<Sequence> made(new Sequence(*this, id, index, entries_[index].generation));
  Sequence& s = *made;
  entries_[index].sequence = made.get();
  sequences_.push_back(std::move(made));
  ++playing_;
  // As for value tweens, a null owner is fine, but a given owner that is gone or in another world
  // leaves the sequence killed from the start.
  if (!id.isNull() && !(owner.world() == &world_ && owner.get())) killSequence(s);
  return s;
}

// --- state changes ------------------------------------------------------------------------

void TweenRunner::killTween(Tween& t) {
  if (t.state_ == Tween::State::Active) {
    --playing_;
    finished_.push_back(t.handleIndex_);
  }
  // A completed tween whose callback is still queued loses it too.
  t.state_ = Tween::State::Killed;
}

void TweenRunner::killSequence(Sequence& s) {
  if (s.state_ == Sequence::State::Active) {
    --playing_;
    finished_.push_back(s.handleIndex_);
  }
  s.state_ = Sequence::State::Killed;
  // Items whose tween was already released no longer resolve and are skipped.
  for (const Sequence::Item& item : s.items_)
    if (Tween* t = tweenAt(item.tween)) killTween(*t);
}

// The tween must still be Active, or it would be counted down and listed twice; callers check this
// after stepping, as a callback may have killed it meanwhile.
void TweenRunner::completeTween(Tween& t) {
  --playing_;
  finished_.push_back(t.handleIndex_);
  t.state_ = Tween::State::Completed;
  queue({t.handle(), PendingKind::TweenComplete, 0});
}

void TweenRunner::completeSequence(Sequence& s) {
  --playing_;
  finished_.push_back(s.handleIndex_);
  s.state_ = Sequence::State::Completed;
  // Its tweens end with it; their own completions were queued as the timeline passed them.
  for (const Sequence::Item& item : s.items_) {
    Tween* t = tweenAt(item.tween);
    if (t && t->state_ == Tween::State::Active) {
      --playing_;
      finished_.push_back(t->handleIndex_);
      // Completed rather than Killed: runPending drops the callbacks of killed tweens, and those
      // queued during this last step must still run.
      t->state_ = Tween::State::Completed;
    }
  }
  queue({s.handle(), PendingKind::SequenceComplete, 0});
}

// Returns true if the handle was still playing. Even with complete set, a tween inside a sequence
// is just killed silently, as its sequence decides its time. The entry is released by a later
// releaseFinished, not here.
bool TweenRunner::kill(TweenHandle handle, bool complete) {
  const Entry* e = resolve(handle);
  if (!e) return false;
  if (e->kind == EntryKind::Tween) {
    Tween& t = at(e->slot);
    if (t.state_ != Tween::State::Active) return false;
    // Finishing touches the target: not if it is already gone.
    if (!complete || t.inSequence() || (!t.owner_.isNull() && !alive(t.owner_))) {
      killTween(t);
      return true;
    }
    // Finishing may call back into the runner; busy_ makes a nested kill queue its completion
    // instead of running it in the middle of this one. From here on e is not used, since a
    // callback that makes a tween may move entries_.
    ++busy_;
    t.finish();
    if (t.state_ == Tween::State::Active) completeTween(t);
    --busy_;
  } else {
    Sequence& s = *e->sequence;
    if (s.state_ != Sequence::State::Active) return false;
    if (!complete || (!s.owner_.isNull() && !alive(s.owner_))) {
      killSequence(s);
      return true;
    }
    ++busy_;
    s.finish();
    if (s.state_ == Sequence::State::Active) completeSequence(s);
    --busy_;
  }
  // Outside an advance the completion runs now; inside, with the others of the frame.
  if (busy_ == 0) {
    // Keeps callbacks from advancing the runner; completions they cause land in pending_ and are
    // picked up by the same runPending loop.
    ++busy_;
    runPending();
    --busy_;
  }
  return true;
}

// Returns how many were ended by their own kill. One that an earlier step already ended does not
// count: a sequence made before its two tweens on the same node gives 1. A null owner gives 0,
// having no list.
int TweenRunner::killAll(NodeId owner, bool complete) {
  const auto it = ownedHead_.find(owner);
  if (it == ownedHead_.end()) return 0;
  // Collected first: completing one may run callbacks that make new tweens for the node.
  std::vector<TweenHandle> handles;
  for (uint32_t i = it->second; i != kNone; i = entries_[i].nextOwned) handles.push_back({i, entries_[i].generation});
  int killed = 0;
  for (auto h = handles.rbegin(); h != handles.rend(); ++h)  // oldest first
    if (kill(*h, complete)) ++killed;
  return killed;
}

void TweenRunner::onNodeDestroyed(NodeId id) {
  const auto it = ownedHead_.find(id);
  if (it == ownedHead_.end()) return;
  // Walking the live list works because the kills below neither unlink entries nor run callbacks;
  // unlinking waits for releaseFinished.
  for (uint32_t i = it->second; i != kNone; i = entries_[i].nextOwned) {
    Entry& e = entries_[i];
    if (e.kind == EntryKind::Tween)
      killTween(at(e.slot));
    else if (e.kind == EntryKind::Sequence)
      killSequence(*e.sequence);
  }
}

// --- the frame ------------------------------------------------------------------------------

void TweenRunner::advance(float dt) {
  if (busy_ > 0) return;  // a callback may not advance the runner that is calling it
  // The negated test also turns a NaN step into 0.
  if (!(dt > 0)) dt = 0;
  ++busy_;
  // Only what exists now: tweens made by the callbacks below start on the next advance.
  const size_t tweenCount = count_;
  for (size_t i = 0; i < tweenCount; ++i) {
    Tween& t = at(i);
    if (t.state_ != Tween::State::Active || t.sequence_ != Tween::kNoSequence) continue;
    // The destroy listener normally ends these first; this keeps a tween from touching a
    // gone node even in a world that has none.
    if (!t.owner_.isNull() && !world_.isAlive(t.owner_)) {
      killTween(t);
      continue;
    }
    // The tween's own callbacks may kill it during this step, hence the second look at its state.
    if (t.advance(dt) && t.state_ == Tween::State::Active) completeTween(t);
  }
  const size_t sequenceCount = sequences_.size();
  for (size_t i = 0; i < sequenceCount; ++i) {
    Sequence& s = *sequences_[i];
    if (s.state_ != Sequence::State::Active) continue;
    if (!s.owner_.isNull() && !world_.isAlive(s.owner_)) {
      killSequence(s);
      continue;
    }
    if (s.advance(dt) && s.state_ == Sequence::State::Active) completeSequence(s);
  }
  runPending();
  --busy_;
  // Comes after the queue is empty, because the queued handles must still resolve while runPending
  // works.
  releaseFinished();
}

void TweenRunner::runPending() {
  std::vector<Pending> batch;
  // Each batch is swapped out first, so callbacks can queue more without disturbing the walk. What
  // they queue runs in the next round, still in this call. If one clears the runner, the rest of
  // the batch finds its targets killed and is skipped.
  while (!pending_.empty()) {
    batch.clear();
    batch.swap(pending_);
    for (const Pending& p : batch) {
      switch (p.kind) {
        case PendingKind::TweenComplete:
        case PendingKind::ChildComplete: {
          Tween* t = tweenAt(p.handle);
          if (!t || t->state_ == Tween::State::Killed || !t->extras_) break;
          if (!t->owner_.isNull() && !alive(t->owner_)) break;
          if (p.kind == PendingKind::TweenComplete) {
            // Moved out for good, as the last completion comes once; the local copy also stays
            // intact if the callback replaces onComplete while running.
            std::function<void()> fn = std::move(t->extras_->onComplete);
            if (fn) fn();
          } else {
            invokeStored(t->extras_->onComplete);  // may pass again on the next loop
          }
          break;
        }
        case PendingKind::SequenceComplete:
        case PendingKind::SequenceCallback: {
          const Entry* e = resolve(p.handle);
          if (!e || e->kind != EntryKind::Sequence) break;
          Sequence& s = *e->sequence;
          if (s.state_ == Sequence::State::Killed) break;
          if (p.kind == PendingKind::SequenceComplete) {
            std::function<void()> fn = std::move(s.onComplete_);
            if (fn) fn();
          } else {
            invokeStored(s.items_[p.item].callback);
          }
          break;
        }
      }
    }
  }
}

void TweenRunner::releaseFinished() {
  bool sequencesDone = false;
  for (uint32_t index : finished_) {
    Entry& e = entries_[index];
    if (e.kind == EntryKind::Tween) {
      Tween& t = at(e.slot);
      // Marks the slot dead for compact. Its state is no longer Active, so advance skips it until
      // then.
      t.handleIndex_ = Tween::kReleased;
      t.node_ = nullptr;
      t.extras_.reset();  // drop the callbacks' captures now, not at the next compaction
      ++deadSlots_;
    } else if (e.kind == EntryKind::Sequence) {
      sequencesDone = true;
    }
    releaseEntry(index);
  }
  finished_.clear();
  if (sequencesDone)
    std::erase_if(sequences_, [](const std::unique_ptr<Sequence>& s) { return s->state_ != Sequence::State::Active; });
  compact();
}

// Drops dead tweens from the tail, then closes the gaps if there are enough. This is where live
// tweens change address, which ends the life of a Tween&; handles follow through the updated slot.
void TweenRunner::compact() {
  while (count_ > 0 && at(count_ - 1).handleIndex_ == Tween::kReleased) {
    at(count_ - 1) = Tween();
    --count_;
    --deadSlots_;
  }
  // Dead slots cost a skipped record each frame; moving the live ones down costs a pass.
  // Compacting once a quarter is dead keeps both small.
  if (deadSlots_ < 64 || deadSlots_ * 4 < count_) return;
  size_t write = 0;
  // write never passes read, so a tween is moved only into a slot already dealt with, and the
  // order of the live ones is kept.
  for (size_t read = 0; read < count_; ++read) {
    Tween& t = at(read);
    if (t.handleIndex_ == Tween::kReleased) continue;
    if (write != read) {
      at(write) = std::move(t);
      entries_[at(write).handleIndex_].slot = static_cast<uint32_t>(write);
    }
    ++write;
  }
  for (size_t i = write; i < count_; ++i) at(i) = Tween();
  count_ = write;
  deadSlots_ = 0;
}

void TweenRunner::clear() {
  // The loops up the stack still hold references and indices, so nothing may be freed here. If the
  // callback came from a kill outside an advance, the memory goes at the end of the next advance.
  if (busy_ > 0) {
    // Called from a callback: end everything now, free it when the advance is over.
    for (size_t i = 0; i < count_; ++i) {
      Tween& t = at(i);
      if (t.handleIndex_ != Tween::kReleased) killTween(t);
    }
    for (const auto& s : sequences_) killSequence(*s);
    pending_.clear();
    return;
  }
  freeEverything();
}

// Entries are released one by one rather than cleared: the table keeps its generations, so a
// handle from before cannot match a tween made later. The chunks stay for reuse.
void TweenRunner::freeEverything() {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].kind != EntryKind::Free) {
      entries_[i].owner = {};  // the owner lists go with the map below
      releaseEntry(i);
    }
  ownedHead_.clear();
  for (size_t i = 0; i < count_; ++i) at(i) = Tween();
  count_ = 0;
  deadSlots_ = 0;
  sequences_.clear();
  // Must be emptied too: its indices were released above, and the next advance would release them
  // again.
  finished_.clear();
  pending_.clear();
  playing_ = 0;
}

}  // namespace platform
