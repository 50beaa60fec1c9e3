#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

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

// A seed must give the same match on every machine and compiler: these values come from the
// published xoshiro256** and splitmix64 algorithms, worked out apart from this code. A change
// here changes every seeded match.
TEST(RandomTest, TheFirstValuesOfASeedArePinned) {
  Random r(20261224);
  EXPECT_EQ(r.next(), 0xe51b47c25f21aa86ull);
  EXPECT_EQ(r.next(), 0x66dc3bf1ebd7c570ull);
  EXPECT_EQ(r.next(), 0x9303ca710d7ce862ull);
  std::vector<int> small;
  for (int i = 0; i < 8; ++i) small.push_back(r.range(1, 8));
  EXPECT_EQ(small, (std::vector<int>{7, 1, 4, 6, 8, 2, 1, 5}));
  EXPECT_EQ(r.range(700, 999), 965);
  EXPECT_EQ(r.range(700, 999), 850);
  EXPECT_EQ(r.range(700, 999), 746);
  EXPECT_EQ(r.range(-1.0f, 1.0f), -0.5553744435310364f);
  EXPECT_EQ(r.range(-1.0f, 1.0f), -0.4473230838775635f);
  EXPECT_EQ(r.range(-1.0f, 1.0f), 0.09741263091564178f);
  std::vector<int> pair;
  for (int i = 0; i < 4; ++i) pair.push_back(r.range(3, 4));
  EXPECT_EQ(pair, (std::vector<int>{4, 3, 3, 4}));
}

// A sequence saved partway goes on in another generator exactly where it stood; an all-zero
// state (a generator that would give zeros for ever) is refused and changes nothing.
TEST(RandomTest, ARestoredStateGoesOnWhereTheSavedOneStood) {
  Random a(42);
  for (int i = 0; i < 17; ++i) (void)a.next();
  const Random::State saved = a.state();
  Random b(7);
  ASSERT_TRUE(b.restore(saved));
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(-1000, 1000), b.range(-1000, 1000)) << i;
  EXPECT_EQ(a.guid(), b.guid());

  const Random::State before = b.state();
  EXPECT_FALSE(b.restore(Random::State{}));
  EXPECT_EQ(b.state(), before);
}

}  // namespace
}  // namespace platform
