#include "platform/draw/picture_worker.h"

#include <algorithm>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

bool PictureWorker::threaded() const { return kThreads; }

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
  if (!kThreads || jobs.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : jobs)
      if (job.second) queue_.push_back(std::move(job));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  changed_.notify_all();
}

void PictureWorker::run() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // Only what the frames leave over: the loop sleeps between paced frames, and a frame
  // must not wait for a picture it does not show.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    auto [name, drawing] = std::move(queue_.front());
    queue_.pop_front();
    drawing_ = name;
    lock.unlock();
    Image image = drawing();
    lock.lock();
    drawing_.clear();
    done_.insert_or_assign(std::move(name), std::move(image));
    changed_.notify_all();
  }
}

std::optional<Image> PictureWorker::take(const std::string& name) {
  std::unique_lock lock(mutex_);
  if (drawing_ == name && !name.empty()) changed_.wait(lock, [&] { return drawing_ != name; });
  if (auto node = done_.extract(name)) return std::optional<Image>(std::move(node.mapped()));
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
  changed_.wait(lock, [this] { return drawing_.empty(); });
  done_.clear();
}

}  // namespace platform
