// A list that keeps the latest entries only. The headless back ends record what the game
// asked of them for tests to read; a run of thousands of matches must not keep it all.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Entries kept at least: far more than any test asks of one back end.
inline constexpr std::size_t kHistoryKept = 1024;

// Appends `entry` and, once the list holds twice `kept` entries, drops the oldest half at
// once (cheap per entry, and the list stays a plain vector for the callers).
template <typename T>
void appendBounded(std::vector<T>& list, T entry, std::size_t kept = kHistoryKept) {
  if (list.size() >= 2 * kept) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - kept + 1));
  list.push_back(std::move(entry));
}

}  // namespace platform
