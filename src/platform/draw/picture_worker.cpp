/*
 * Runs queued drawings on one thread and keeps the results run-length packed until they are asked
 * for. A job moves from queue_ through drawing_ to done_, and take() looks for it in each of these
 * places. mutex_ guards all three and stop_, while the drawing, packing and unpacking happen
 * outside it. changed_ signals new jobs, finished pictures and the stop.
 */
#include "platform/draw/picture_worker.h"

#include "platform/core/worker_thread.h"

#include <algorithm>
#include <cstdint>

namespace platform {

bool PictureWorker::threaded() const { return kThreadsAvailable; }

PictureWorker::Packed PictureWorker::pack(const Raster& raster) {
  Packed out{raster.width(), raster.height(), {}};
  const auto& px = raster.pixels();
  for (size_t i = 0; i < px.size();) {
    size_t j = i + 1;
    while (j < px.size() && px[j] == px[i] && j - i < UINT32_MAX) ++j;
    // Four pixels A A A B become 3, A, 1, B.
    out.runs.push_back(static_cast<uint32_t>(j - i));
    out.runs.push_back(px[i]);
    i = j;
  }
  out.runs.shrink_to_fit();
  return out;
}

Raster PictureWorker::unpack(const Packed& packed) {
  std::vector<uint32_t> px;
  px.reserve(static_cast<size_t>(packed.width) * static_cast<size_t>(packed.height));
  for (size_t i = 0; i + 1 < packed.runs.size(); i += 2) px.insert(px.end(), packed.runs[i], packed.runs[i + 1]);
  return Raster(packed.width, packed.height, std::move(px));
}

PictureWorker::~PictureWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWorker::add(std::vector<std::pair<std::string, ImageDrawing>> jobs) {
  if (!kThreadsAvailable || jobs.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : jobs)
      if (job.second) queue_.push_back(std::move(job));
  }
  // The thread starts with the first jobs, so a worker that never got any has nothing to join.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  changed_.notify_all();
}

void PictureWorker::run() {
  // Only what the frames leave over: the loop sleeps between paced frames, and a frame
  // must not wait for a picture it does not show.
  lowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    auto [name, drawing] = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock that took the job off the queue, so take() cannot look in a moment
    // when the name is nowhere.
    drawing_ = name;
    lock.unlock();
    Image image = drawing();
    PackedImage packed{pack(image.tinted), std::nullopt, image.sliceBorder};
    if (image.overlay) packed.overlay = pack(*image.overlay);
    image = Image{};  // the pixels go before the next picture is drawn
    lock.lock();
    drawing_.clear();
    done_.insert_or_assign(std::move(name), std::move(packed));
    changed_.notify_all();
  }
}

std::optional<Image> PictureWorker::take(const std::string& name) {
  std::unique_lock lock(mutex_);
  // run() clears drawing_ and fills done_ under one lock, so the picture can be extracted as soon
  // as this wait ends.
  if (drawing_ == name && !name.empty()) changed_.wait(lock, [&] { return drawing_ != name; });
  if (auto node = done_.extract(name)) {
    // The extracted entry belongs to this call alone, so the worker need not wait while it is
    // unpacked.
    lock.unlock();
    const PackedImage& packed = node.mapped();
    Image image{unpack(packed.tinted), std::nullopt, packed.sliceBorder};
    if (packed.overlay) image.overlay = unpack(*packed.overlay);
    return image;
  }
  std::erase_if(queue_, [&name](const auto& job) { return job.first == name; });
  return std::nullopt;
}

void PictureWorker::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stop_ || !thread_.joinable() || (queue_.empty() && drawing_.empty()); });
}

void PictureWorker::clear() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  // The queue is emptied before the wait so the worker has no old job to go on to; done_ is
  // emptied after it, so the picture in hand is dropped too.
  changed_.wait(lock, [this] { return drawing_.empty(); });
  done_.clear();
}

}  // namespace platform
