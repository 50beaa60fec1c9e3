// The replay library under sudden death: a game keeping replay after replay is killed
// (SIGKILL) again and again, two times in three just after a file appears in the folder (inside
// a write), else at a random moment of a keep. After every kill each file under a replay's name
// must be a whole replay of the library's, and the replays whose keep had returned must be
// there; the temporary files a kill leaves are cleaned by the library's next keep. Not in the
// browser build, which has neither processes to kill nor inotify.
#ifndef __EMSCRIPTEN__
#include "app/replay/replay_library.h"
#include "platform/core/log.h"
#include "platform/services/temp_dir.h"
#include "platform/services/whole_file.h"
#include "sudden_kill.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The number in "match-<number>.json", or -1 for any other name.
long numberOf(const fs::path& file) {
  const std::string name = file.filename().string();
  if (!name.starts_with("match-") || !name.ends_with(".json")) return -1;
  long n = -1;
  const char* first = name.data() + 6;
  const char* last = name.data() + name.size() - 5;
  const auto [end, ec] = std::from_chars(first, last, n);
  return ec == std::errc() && end == last ? n : -1;
}

bool isTemp(const fs::path& file) { return file.filename().string().find(".json.tmp-") != std::string::npos; }

// A replay of a long match (130 kB), so that writing it takes a while, yet twenty of them
// (what the library keeps) are quick to read.
app::Replay longMatch() {
  app::Replay r;
  r.result = "RESULT win level=1";
  for (long i = 1; i <= 600; ++i) {
    r.inputs.push_back({2 * i, static_cast<int>(i % 3), static_cast<int>(1 + i % 13)});
    app::ReplayTurn t;
    t.hashes = {static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15u, static_cast<uint64_t>(i) * 31, static_cast<uint64_t>(i),
                2 * i + 1};
    r.turns.push_back(t);
  }
  return r;
}

// Blocks until something is created in the watched folder, or `timeoutMs` passes.
void waitForCreate(int watch, int timeoutMs) {
  char events[4096];
  while (::read(watch, events, sizeof events) > 0) {
  }  // what earlier keeps made
  pollfd p{watch, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) > 0)
    while (::read(watch, events, sizeof events) > 0) {
    }
}

TEST(ReplayKillTest, EveryReplayKeptBeforeAKillSurvivesItAndNoHalfFileIsEverAReplay) {
  const platform::testing::TempDir dir;
  const fs::path folder = dir / "replays";
  fs::create_directories(folder);
  const app::Replay replay = longMatch();
  const std::size_t bytes = app::writeReplay(replay).size();
  ASSERT_LT(bytes * (app::ReplayLibrary::kKept + 1), app::ReplayLibrary::kMostBytes) << "the size cap would prune";
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);

  std::mt19937 random(20270104);
  constexpr int kKills = 60;
  std::vector<long> kept;  // every keep that returned, in order
  int tempsLeft = 0;       // kills that left an unfinished write: inside a write
  std::string firstBad;
  for (int i = 0; i < kKills; ++i) {
    const int target = std::uniform_int_distribution(1, 2)(random);
    const bool onCreate = i % 3 != 2;
    const int delayUs = onCreate ? std::uniform_int_distribution(0, 40)(random)
                                 : std::uniform_int_distribution(0, 10000)(random);
    const auto reports = sudden_kill::runUntilKilled(
        [&](int out) {
          platform::Log log;
          app::ReplayLibrary library(folder, log);
          for (int n = 1; n <= 6; ++n) {
            sudden_kill::report(out, 'B', n);
            const auto file = library.keep(replay);
            if (!file) ::_exit(4);
            sudden_kill::report(out, 'K', static_cast<int>(numberOf(*file)));
          }
        },
        [&](const sudden_kill::Report& r) {
          if (r.kind != 'B' || r.number != target) return false;
          if (onCreate) waitForCreate(watch, 500);
          return true;
        },
        delayUs);
    for (const auto& r : reports)
      if (r.kind == 'K') kept.push_back(r.number);

    // The next start: every file under a replay's name is a whole replay of the library's.
    std::set<long> present;
    bool temp = false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (isTemp(entry.path())) {
        temp = true;
        continue;
      }
      const long number = numberOf(entry.path());
      ASSERT_GE(number, 0) << "a file the library does not name: " << entry.path();
      present.insert(number);
      const app::ReplayParse parsed = app::parseReplay(platform::readWholeFile(entry.path()).text.value_or(""));
      if ((!parsed.replay || parsed.replay->turns.size() != replay.turns.size() || !app::isKeptReplay(entry.path())) &&
          firstBad.empty())
        firstBad = "kill " + std::to_string(i) + ": " + entry.path().filename().string() + " " + parsed.error;
    }
    tempsLeft += temp ? 1 : 0;
    // The kept replays are all there, but for the oldest that the library itself removed to
    // stay within twenty (a write the kill cut short may have landed and counts among them).
    const long oldest = present.empty() ? kept.empty() ? 0 : kept.back() + 1 : *present.begin();
    if (!kept.empty()) {
      EXPECT_TRUE(present.count(kept.back())) << "the last replay kept was gone after kill " << i;
    }
    for (const long n : kept)
      EXPECT_TRUE(n < oldest || present.count(n)) << "replay " << n << " had been kept, but was gone after kill " << i;
    EXPECT_GE(present.size(), std::min<std::size_t>(kept.size(), app::ReplayLibrary::kKept)) << "kill " << i;
  }
  ::close(watch);
  std::printf("kills: %d, inside a write: %d, replays kept: %zu, %zu bytes each\n", kKills, tempsLeft, kept.size(),
              bytes);
  EXPECT_TRUE(firstBad.empty()) << "a file under a replay's name was not a whole replay, first at " << firstBad;
  EXPECT_GT(tempsLeft, kKills / 5) << "the kills must land in writes";

  // The next game's keep removes what the killed ones left unfinished.
  platform::Log log;
  app::ReplayLibrary library(folder, log);
  ASSERT_TRUE(library.keep(replay));
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_FALSE(isTemp(entry.path())) << entry.path();
}

}  // namespace

#endif  // __EMSCRIPTEN__
