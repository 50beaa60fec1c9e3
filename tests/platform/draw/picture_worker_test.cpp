// The background picture worker: what it hands over, when a caller waits and when the
// caller draws the picture itself.
#include "platform/draw/picture_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using platform::Image;
using platform::ImageDrawing;
using platform::PictureWorker;
using platform::Raster;

// Queues named drawings on a worker and checks what take() gives back for a name: the finished
// picture once, or nothing when the caller has to draw it. The small drawings made here differ in
// width, which tells the pictures apart. Where a test needs a picture to be ready it calls
// finish() first; where it needs one to be unfinished it holds the drawing back with promises.
// Without threads the tests skip, since they depend on drawing in the background.
ImageDrawing sized(int w) {
  // w is captured by value because the drawing runs later, when sized() has returned.
  return [w] { return Image{Raster(w, 1), std::nullopt, 0}; };
}

TEST(PictureWorkerTest, HandsEachDrawnPictureOverOnceAndFinishWaitsForAll) {
  PictureWorker worker;
  if (!worker.threaded()) GTEST_SKIP() << "no threads here";
  worker.add({{"a", sized(3)}, {"b", sized(5)}});
  worker.finish();
  const auto a = worker.take("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->tinted.width(), 3);
  EXPECT_FALSE(worker.take("a")) << "taken already";
  EXPECT_EQ(worker.take("b")->tinted.width(), 5);
  EXPECT_FALSE(worker.take("never queued"));
}

TEST(PictureWorkerTest, PicturesComeBackPixelForPixel) {
  // Drawn pictures wait packed: flat runs, lone pixels, a run across rows, a clear overlay,
  // and pictures with and without an overlay must all come back as they were drawn.
  PictureWorker worker;
  if (!worker.threaded()) GTEST_SKIP() << "no threads here";
  auto pattern = [](int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i % 7 < 4) ? 0xff2040c0u : static_cast<uint32_t>(i * seed);
    // Without this the last pixel would belong to a flat run: index 44 of the 9 x 5 picture gives
    // 44 % 7 = 2, index 10 of the 1 x 11 one gives 3, both below 4.
    px.back() = 0x01020304u;  // a lone last pixel
    return Raster(w, h, px);
  };
  const Image withOverlay{pattern(9, 5, 2654435761u), Raster(9, 5), 3};
  const Image plain{pattern(1, 11, 40503u), std::nullopt, 0};
  // Both jobs refer to the local images, which are destroyed before the worker because they are
  // declared after it. finish() must therefore come before the end of the test.
  worker.add({{"overlay", [&] { return withOverlay; }}, {"plain", [&] { return plain; }}});
  worker.finish();
  for (const auto& [name, drawn] : {std::pair{"overlay", &withOverlay}, std::pair{"plain", &plain}}) {
    const auto back = worker.take(name);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(back->tinted.width(), drawn->tinted.width()) << name;
    EXPECT_EQ(back->tinted.pixels(), drawn->tinted.pixels()) << name;
    ASSERT_EQ(back->overlay.has_value(), drawn->overlay.has_value()) << name;
    if (drawn->overlay) {
      EXPECT_EQ(back->overlay->pixels(), drawn->overlay->pixels()) << name;
    }
    EXPECT_EQ(back->sliceBorder, drawn->sliceBorder) << name;
  }
}

TEST(PictureWorkerTest, APictureInHandIsWaitedForAndOneStillQueuedIsLeftToTheCaller) {
  PictureWorker worker;
  if (!worker.threaded()) GTEST_SKIP() << "no threads here";
  std::promise<void> started, release;
  std::shared_future<void> go = release.get_future().share();
  std::atomic<int> drawnLater{0};
  worker.add({{"slow",
               [&started, go] {
                 started.set_value();
                 go.wait();
                 return Image{Raster(7, 1), std::nullopt, 0};
               }},
              {"later", [&drawnLater] {
                 ++drawnLater;
                 return Image{};
               }}});
  // From here on "slow" is certainly in the worker's hands. Asked for earlier, it could still be
  // in the queue, and take() would hand it to the caller instead of waiting.
  started.get_future().wait();
  // "later" waits behind "slow": the caller takes it out of the queue and draws it itself.
  EXPECT_FALSE(worker.take("later"));
  // take() blocks here, so it needs a thread of its own; this one has to stay free to release the
  // drawing.
  auto taking = std::async(std::launch::async, [&worker] { return worker.take("slow"); });
  EXPECT_EQ(taking.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout) << "waits for the drawing";
  release.set_value();
  const auto slow = taking.get();
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->tinted.width(), 7);
  worker.finish();
  EXPECT_EQ(drawnLater, 0);
}

TEST(PictureWorkerTest, GoingAwayDropsTheQueueAfterThePictureInHand) {
  std::atomic<int> drawn{0};
  {
    PictureWorker worker;
    if (!worker.threaded()) GTEST_SKIP() << "no threads here";
    std::vector<std::pair<std::string, ImageDrawing>> jobs;
    for (int i = 0; i < 200; ++i)
      jobs.emplace_back("p" + std::to_string(i), [&drawn] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++drawn;
        return Image{};
      });
    worker.add(std::move(jobs));
    // Time for a few drawings to begin. One after another, 200 jobs of 5 ms need at least a
    // second, so a count below 200 shows that the queue was dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(12));
  }
  EXPECT_LT(drawn.load(), 200);
}

}  // namespace
