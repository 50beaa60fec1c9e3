/*
 * Checks that a sink added late can ask for earlier lines, and that lines carry the time they were
 * logged.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(LogTest, ALateSinkCanReceiveWhatWasLoggedBeforeIt) {
  Log log;
  double now = 1.5;
  log.setTimeSource([&now] { return now; });
  log.error("store damaged");
  std::vector<std::string> late, fresh;
  // The true replays what was already logged, so late gets both lines and fresh just the second.
  log.addSink([&](const LogLine& l) { late.push_back(formatLogLine(l)); }, true);
  log.addSink([&](const LogLine& l) { fresh.push_back(l.text); });
  now = 2.0;
  log.info("next");
  EXPECT_EQ(late, (std::vector<std::string>{"[    1.500] ERROR   store damaged", "[    2.000] INFO    next"}));
  EXPECT_EQ(fresh, (std::vector<std::string>{"next"}));
}

}  // namespace
}  // namespace platform
