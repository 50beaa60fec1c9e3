#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace platform {
namespace {

TEST(RandomTest, WholeNumberRangesIncludeBothEndsAndReplayFromTheSeed) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.range(1, 8);
    ASSERT_EQ(v, b.range(1, 8));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 8);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(a.range(5, 5), 5);
  const float f = a.range(14.0f, 20.0f);
  EXPECT_GE(f, 14.0f);
  EXPECT_LE(f, 20.0f);
}

TEST(RandomTest, GuidTextIsGrouped8_4_4_4_12AndFresh) {
  Random r(7);
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
  const std::string g1 = r.guid();
  const std::string g2 = r.guid();
  EXPECT_TRUE(std::regex_match(g1, form)) << g1;
  EXPECT_NE(g1, g2);
}

}  // namespace
}  // namespace platform
