/*
 * Splits each play into two paths: a clip with samples goes straight to the inner output, any
 * other is parked in waiting_ while run() makes its samples on the worker. advance() polls the
 * parked clips and moves the finished ones to started_. Callers hold ids issued here, because the
 * inner id is unknown until the voice starts. The mutex guards only queue_ and stop_; the voice
 * lists belong to the calling thread and the worker must not touch them.
 */
#include "platform/audio/preparing_audio_output.h"

#include "platform/core/worker_thread.h"

#include <algorithm>

namespace platform {

PreparingAudioOutput::PreparingAudioOutput(std::unique_ptr<AudioOutput> inner) : inner_(std::move(inner)) {}

PreparingAudioOutput::~PreparingAudioOutput() {
  {
    // Set under the lock: otherwise the worker could test its condition just before the change,
    // miss the notification and sleep on, and join() would never return.
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

VoiceId PreparingAudioOutput::play(const ClipRef& clip, float volume, bool loop) {
  if (!clip || clip->frameCount() == 0) return 0;
  // With the samples made here, ready() holds below and prepare(), which starts a thread, is not
  // reached.
  if (!kThreadsAvailable) (void)clip->data();
  const VoiceId id = nextVoice_++;
  if (clip->ready()) {
    const VoiceId inner = inner_->play(clip, volume, loop);
    if (!inner) return 0;
    // Voices that ended by themselves stay in the map until this sweep, which isPlaying()
    // tolerates because it asks the inner output.
    if (started_.size() > 64) forgetFinished();
    started_[id] = inner;
    return id;
  }
  waiting_.push_back({id, clip, volume, loop});
  prepare(clip);
  return id;
}

void PreparingAudioOutput::prepare(const ClipRef& clip) {
  {
    std::lock_guard lock(mutex_);
    // A clip played twice before it is ready is queued twice; the second data() call just returns
    // the kept samples.
    queue_.push_back(clip);
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  changed_.notify_all();
}

void PreparingAudioOutput::run() {
  // Only what the frames leave over: a sound may start a frame late, a frame must not wait.
  lowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    ClipRef clip = std::move(queue_.front());
    queue_.pop_front();
    // Released while the samples are made, or a play() in the meantime would block its frame on
    // the mutex.
    lock.unlock();
    (void)clip->data();
    clip.reset();  // the last holder may be this thread: let the clip go outside the lock
    lock.lock();
  }
}

void PreparingAudioOutput::advance(double realSeconds) {
  if (!waiting_.empty()) {
    // Starting one voice cannot make another's samples, so one pass in order suffices.
    std::vector<Waiting> still;
    for (Waiting& w : waiting_) {
      if (!w.clip->ready()) {
        still.push_back(std::move(w));
        continue;
      }
      // A voice the inner output refuses is dropped, so isPlaying() turns false for it.
      if (const VoiceId inner = inner_->play(w.clip, w.volume, w.loop)) started_[w.id] = inner;
    }
    waiting_ = std::move(still);
  }
  inner_->advance(realSeconds);
}

void PreparingAudioOutput::forgetFinished() {
  std::erase_if(started_, [this](const auto& entry) { return !inner_->isPlaying(entry.second); });
}

void PreparingAudioOutput::stop(VoiceId voice) {
  // A parked voice never reached the inner output, so removing it is enough; its queued clip is
  // still made.
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.id == voice; });
  if (const auto it = started_.find(voice); it != started_.end()) {
    inner_->stop(it->second);
    started_.erase(it);
  }
}

void PreparingAudioOutput::stopAll() {
  waiting_.clear();
  started_.clear();
  inner_->stopAll();
}

bool PreparingAudioOutput::isPlaying(VoiceId voice) const {
  if (std::any_of(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.id == voice; }))
    return true;
  const auto it = started_.find(voice);
  return it != started_.end() && inner_->isPlaying(it->second);
}

void PreparingAudioOutput::setVolume(VoiceId voice, float volume) {
  for (Waiting& w : waiting_)
    if (w.id == voice) {
      w.volume = std::clamp(volume, 0.0f, 1.0f);
      return;
    }
  if (const auto it = started_.find(voice); it != started_.end()) inner_->setVolume(it->second, volume);
}

}  // namespace platform
