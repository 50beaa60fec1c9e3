// The program calls through a window module's table only when the module is of its own
// build: another layout or another build's id is refused with the one line that says why.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "app/window/window_backend_check.h"

namespace {

const std::string kPath = "/opt/game/stackfire_window.so";

// This build's own table, changed by `edit`.
app::WindowBackend tableEditedBy(const std::function<void(app::WindowBackend&)>& edit) {
  app::WindowBackend table = *stackfire_window_backend();
  edit(table);
  return table;
}

TEST(WindowBackendCheckTest, TakesOnlyATableOfItsOwnBuild) {
  const std::string own = app::programBuildId();
  ASSERT_EQ(own.size(), app::WindowBackend::kBuildIdSize - 1);
  // Another build: the same id but its first digit.
  const std::string other = (own[0] == '0' ? "1" : "0") + own.substr(1);
  const struct {
    const char* what;
    std::function<void(app::WindowBackend&)> edit;
    std::optional<std::string> refusal;  // nothing: taken
  } cases[] = {
      {"its own build", [](app::WindowBackend&) {}, std::nullopt},
      {"another build",
       [&](app::WindowBackend& t) { std::memcpy(t.buildId, other.c_str(), other.size() + 1); },
       "no window back end (" + kPath + " is from another build: build " + other + ", this program is build " + own +
           ")"},
      {"no build id", [](app::WindowBackend& t) { t.buildId[0] = '\0'; },
       "no window back end (" + kPath + " is from another build: build unknown, this program is build " + own + ")"},
      // No end inside the field: read up to its size, never past it.
      {"an id that fills the field",
       [](app::WindowBackend& t) { std::memset(t.buildId, 'f', sizeof t.buildId); },
       "no window back end (" + kPath + " is from another build: build " +
           std::string(app::WindowBackend::kBuildIdSize, 'f') + ", this program is build " + own + ")"},
      {"another layout", [](app::WindowBackend& t) { t.layout = app::WindowBackend::kLayout + 1; },
       "no window back end (" + kPath + " was built for another version of the program)"},
      {"another size", [](app::WindowBackend& t) { t.size -= 8; },
       "no window back end (" + kPath + " was built for another version of the program)"},
  };
  for (const auto& c : cases) {
    const app::WindowBackend table = tableEditedBy(c.edit);
    EXPECT_EQ(app::backendRefusal(&table, kPath), c.refusal) << c.what;
  }
  EXPECT_EQ(app::backendRefusal(nullptr, kPath),
            "no window back end (" + kPath + " was built for another version of the program)");
}

}  // namespace
