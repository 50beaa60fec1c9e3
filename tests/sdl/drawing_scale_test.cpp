// The page's drawing resolution ladder, fed made-up frame times.
#include "platform/sdl/drawing_scale.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::DrawingScale;

constexpr double kFast = 16.7;  // 60 frames a second, a short update + draw
constexpr double kSlow = 40.0;  // 25 frames a second

// Feeds `frames` frames of the given interval; returns how many changed the scale.
int feed(DrawingScale& scale, int frames, double intervalMs, double stepMs = 3.0) {
  int changes = 0;
  for (int i = 0; i < frames; ++i) changes += scale.frame(intervalMs, stepMs) ? 1 : 0;
  return changes;
}

// Frames of the given interval for about `ms` milliseconds.
int feedFor(DrawingScale& scale, double ms, double intervalMs) {
  return feed(scale, static_cast<int>(ms / intervalMs), intervalMs);
}

TEST(DrawingScaleTest, StepsDownWhileFramesRunSlowAndStopsAtTheLastStep) {
  DrawingScale scale;
  EXPECT_EQ(scale.scale(), 1.0);
  feed(scale, 60, kFast);
  EXPECT_EQ(scale.scale(), 1.0) << "fast frames keep every device pixel";
  EXPECT_EQ(feedFor(scale, 1100, kSlow), 1) << "a second of slow frames: one step";
  EXPECT_EQ(scale.scale(), 0.75);
  feedFor(scale, 20000, kSlow);
  EXPECT_EQ(scale.scale(), 0.5) << "still slow: the lowest step, and no further";
}

TEST(DrawingScaleTest, AtAFewFramesASecondItStillStepsWithinSeconds) {
  DrawingScale scale;
  feedFor(scale, 2500, 400.0);  // 2.5 frames a second
  EXPECT_LT(scale.scale(), 1.0);
}

TEST(DrawingScaleTest, WhatCountsAsASlowFrame) {
  struct Case {
    const char* what;
    double intervalMs, stepMs;
    bool stepsDown;
  };
  const Case cases[] = {
      {"60 Hz, short update + draw", 16.7, 3.0, false},
      {"55 Hz", 18.0, 3.0, false},
      {"below 50 frames a second", 25.0, 3.0, true},
      {"frames on time but update + draw over budget", 16.7, 9.0, true},
  };
  for (const Case& c : cases) {
    DrawingScale scale;
    feed(scale, 120, c.intervalMs, c.stepMs);
    EXPECT_EQ(scale.scale() < 1.0, c.stepsDown) << c.what;
  }
}

TEST(DrawingScaleTest, AFewHitchesDoNotCostSharpness) {
  DrawingScale scale;
  for (int i = 0; i < 600; ++i) scale.frame(i % 20 == 0 ? 60.0 : kFast, 3.0);  // one in 20 slow
  EXPECT_EQ(scale.scale(), 1.0);
}

TEST(DrawingScaleTest, ComesBackUpAfterALongRunOfFastFrames) {
  DrawingScale scale;
  feedFor(scale, 1100, kSlow);
  ASSERT_EQ(scale.scale(), 0.75);
  feed(scale, 150, kFast);
  EXPECT_EQ(scale.scale(), 0.75) << "a few fast seconds are not yet enough";
  feed(scale, 200, kFast);
  EXPECT_EQ(scale.scale(), 1.0);
}

TEST(DrawingScaleTest, AStepUpThatHadToBeTakenBackWaitsLongerNextTime) {
  DrawingScale scale;
  feedFor(scale, 1100, kSlow);
  ASSERT_EQ(scale.scale(), 0.75);
  // The machine holds 60 Hz at 0.75 and not at 1.0: count the frames between the step ups.
  auto fastUntilUp = [&scale]() {
    int frames = 0;
    while (scale.scale() < 1.0 && frames < 100000) {
      scale.frame(kFast, 3.0);
      ++frames;
    }
    return frames;
  };
  const int first = fastUntilUp();
  feedFor(scale, 1100, kSlow);
  ASSERT_EQ(scale.scale(), 0.75);
  const int second = fastUntilUp();
  feedFor(scale, 1100, kSlow);
  const int third = fastUntilUp();
  EXPECT_GT(second, first * 3 / 2);
  EXPECT_GT(third, second * 3 / 2);
}

TEST(DrawingScaleTest, TheFrameAfterTimeAwayIsNoMeasure) {
  // A ladder that steps down on a single slow frame in four.
  platform::sdl::DrawingScaleLimits touchy;
  touchy.windowFrames = 4;
  touchy.slowWindowsToStepDown = 1;
  DrawingScale scale({1.0, 0.5}, touchy);
  feed(scale, 2, kFast);
  scale.restart();
  scale.frame(5000.0, 3.0);  // the tab came back after five seconds
  feed(scale, 4, kFast);
  EXPECT_EQ(scale.scale(), 1.0);
  feed(scale, 3, kFast);
  scale.frame(5000.0, 3.0);  // the same frame without the time away before it
  EXPECT_EQ(scale.scale(), 0.5);
}

}  // namespace
