#include "platform/core/statics.h"

#include <utility>
#include <vector>

namespace platform {

namespace {
struct Entry {
  StaticLife life;
  std::function<void()> reset;
};
// Built on first use: statics register during static initialisation, in any order.
std::vector<Entry>& entries() {
  static std::vector<Entry> all;
  return all;
}
}  // namespace

int StaticRegistry::add(StaticLife life, std::function<void()> reset) {
  entries().push_back({life, std::move(reset)});
  return static_cast<int>(entries().size());
}

void StaticRegistry::resetScene() {
  for (auto& e : entries())
    if (e.life == StaticLife::Scene) e.reset();
}

void StaticRegistry::resetAll() {
  for (auto& e : entries()) e.reset();
}

}  // namespace platform
