/*
 * Produces a repeatable random sequence from four 64-bit words and maps it to integers, floats and
 * GUIDs; it also reads the local clock. A seed is spread over the words by splitmix, and each
 * mapping draws from next(), so the order and number of calls determine all later values.
 */
#include "platform/core/random.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

namespace platform {

namespace {
// Advances x through the reference, so reseed gets four different words from one seed, and even
// seed 0 cannot leave the state all zero.
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

bool Random::restore(const State& state) {
  if (state == State{}) return false;
  for (std::size_t i = 0; i < 4; ++i) s_[i] = state[i];
  return true;
}

// xoshiro256**
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  if (min > max) std::swap(min, max);
  // Widening to 64 bits first keeps the full int range from overflowing. For 0 to 9 the span is 10
  // and the remainder 5, so the top 6 raw values are redrawn.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v = next();
  while (v >= limit) v = next();
  return static_cast<int>(min + static_cast<int64_t>(v % span));
}

// Keeps 24 bits, which a float holds exactly, so the largest result stays below 1 without rounding
// up.
float Random::unit() { return static_cast<float>((next() >> 40) * (1.0 / 16777216.0)); }

float Random::range(float min, float max) {
  const double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(min + (max - min) * u);
}

std::string Random::guid() {
  // Takes two draws from the sequence, so equal states give equal GUIDs.
  uint64_t a = next();
  uint64_t b = next();
  a = (a & ~0xF000ull) | 0x4000ull;                   // version 4
  b = (b & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", static_cast<uint32_t>(a >> 32),
                     static_cast<uint32_t>((a >> 16) & 0xFFFF), static_cast<uint32_t>(a & 0xFFFF),
                     static_cast<uint32_t>(b >> 48), b & 0xFFFFFFFFFFFFull);
}

LocalTime localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0, so January arrives as 0 and leaves as 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
          static_cast<int64_t>(now)};
}

}  // namespace platform
