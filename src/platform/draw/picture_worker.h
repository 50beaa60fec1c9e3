// Draws pictures on a background thread of the lowest priority, so that a picture is ready
// before it is first shown and no frame waits for its drawing (some take longer than a
// frame). The drawings are plain functions of nothing (registered drawings copied out of
// the library), so the thread shares nothing with the caller but this object.
//
// Drawn pictures wait packed (runs of equal pixels: flat fills and clear margins shrink to
// a few words), so a library drawn ahead costs a fraction of its pixels in memory until a
// picture is asked for.
//
// Where threads are not available the worker does nothing and every picture is drawn
// where it is first asked for.
#pragma once

#include "platform/draw/image_library.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class PictureWorker {
 public:
  PictureWorker() = default;
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;
  // Stops once the picture in hand is drawn; what is left is dropped.
  ~PictureWorker();

  // Queues these drawings, in order, after what is queued already.
  void add(std::vector<std::pair<std::string, ImageDrawing>> jobs);
  // The picture if the worker has drawn it or is drawing it (then this waits for it); it
  // leaves the worker. Nothing when it is not the worker's (not queued, or already taken,
  // or still waiting in the queue: it is then taken out, for the caller to draw now).
  std::optional<Image> take(const std::string& name);
  // Waits until every queued picture is drawn.
  void finish();
  // Drops what is queued and drawn; waits for the picture in hand.
  void clear();
  [[nodiscard]] bool threaded() const;

 private:
  void run();

  struct Packed {
    int width = 0, height = 0;
    std::vector<uint32_t> runs;  // (count, pixel) pairs
  };
  struct PackedImage {
    Packed tinted;
    std::optional<Packed> overlay;
    int sliceBorder = 0;
  };
  static Packed pack(const Raster& raster);
  static Raster unpack(const Packed& packed);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, ImageDrawing>> queue_;
  std::map<std::string, PackedImage> done_;
  std::string drawing_;  // the name in hand, empty when idle
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace platform
