#include "app/program/paths.h"

#include "app/replay/replay_file.h"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/services/file_key_value_store.h"

namespace app {

namespace fs = std::filesystem;

std::filesystem::path findAssetsDir() {
  if (const char* env = std::getenv("STACKFIRE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::exists(dir / "assets" / "levels.json", ec)) return dir / "assets";
    }
  }
#ifdef STACKFIRE_ASSETS_DIR
  return STACKFIRE_ASSETS_DIR;
#else
  return "assets";
#endif
}

fs::path storeFile(const Options& options) {
  if (options.memoryStore) return {};
  return options.storePath.empty() ? platform::defaultStorePath() : fs::path(options.storePath);
}

namespace {

// A screenshot is written after the simulation: a path that cannot take it must be found
// before minutes of game time are spent.
std::optional<std::string> screenshotProblem(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (status.type() != fs::file_type::not_found) {
    if (!fs::is_regular_file(status)) return "it is there and is not a regular file";
    if (::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
    return std::nullopt;
  }
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(folder, ec))
    return fs::exists(folder, ec) ? fmt::format("{} is not a folder", folder.string())
                                  : fmt::format("the folder {} does not exist", folder.string());
  if (::access(folder.c_str(), W_OK) != 0) return fmt::format("the folder {}: {}", folder.string(), std::strerror(errno));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> pathProblem(const Options& options) {
  if (!options.memoryStore) {
    const fs::path store = storeFile(options);
    if (auto problem = platform::storePathProblem(store))
      return fmt::format("cannot use the store {}: {}", store.string(), *problem);
    // A store the player named must be usable before the match, not found unusable after it;
    // and a mistyped folder is the player's to make, not the game's (the game makes only its
    // own data folder).
    if (!options.storePath.empty()) {
      if (auto problem = screenshotProblem(store)) return fmt::format("cannot use the store {}: {}", store.string(), *problem);
    }
  }
  if (!options.screenshot.empty()) {
    if (auto problem = screenshotProblem(options.screenshot))
      return fmt::format("cannot write the screenshot {}: {}", options.screenshot, *problem);
  }
  if (!options.recordPath.empty()) {
    if (auto problem = screenshotProblem(options.recordPath))
      return fmt::format("cannot write the replay {}: {}", options.recordPath, *problem);
    // A file the game did not write is the user's: a replay may only take the place of a replay.
    std::error_code ec;
    if (fs::exists(options.recordPath, ec) && !isReplayFile(options.recordPath))
      return fmt::format("cannot write the replay {}: it is there and is not a replay file", options.recordPath);
  }
  if (!options.statsPath.empty()) {
    // Appended to, never replaced: any regular file will do, nothing else.
    if (auto problem = screenshotProblem(options.statsPath))
      return fmt::format("cannot write the statistics {}: {}", options.statsPath, *problem);
  }
  // Opened for writing as the run starts: a pipe nobody reads would hold the run there for
  // ever, a folder or a missing folder would lose every line without a word.
  if (!options.logPath.empty()) {
    if (auto problem = screenshotProblem(options.logPath))
      return fmt::format("cannot write the log {}: {}", options.logPath, *problem);
  }
  if (!options.analyticsPath.empty()) {
    if (auto problem = screenshotProblem(options.analyticsPath))
      return fmt::format("cannot write the analytics {}: {}", options.analyticsPath, *problem);
  }
  if (!options.replayPath.empty()) {
    std::error_code ec;
    if (!fs::is_regular_file(options.replayPath, ec))
      return fmt::format("cannot read the replay {}: it is not a file", options.replayPath);
  }
  return std::nullopt;
}

std::filesystem::path notificationsFileFor(const std::filesystem::path& storeFile) {
  fs::path file = storeFile;
  file.replace_filename(storeFile.stem().string() + ".notifications.json");
  return file;
}

std::filesystem::path logFileFor(const std::filesystem::path& storeFile) {
  fs::path file = storeFile;
  file.replace_filename(storeFile.stem().string() + ".log");
  return file;
}

void sendWindowLogBesideStore(Options& options) {
  if (!options.logPath.empty()) {
    options.consoleLevel = platform::LogLevel::Warning;
    return;
  }
  if (options.memoryStore) return;  // no store, no place of the game's own for a file
  const fs::path log = logFileFor(storeFile(options));
  // Before the game's first save there is no data folder yet: that run logs to the terminal,
  // as a run without a store file does (a window that cannot open plays in memory, and must
  // leave the data folder as it was).
  std::error_code ec;
  if (options.storePath.empty() && !fs::is_directory(log.parent_path(), ec)) return;
  if (auto problem = screenshotProblem(log)) {
    std::fprintf(stderr, "stackfire: cannot write the log %s (%s); it goes to the terminal\n", log.c_str(), problem->c_str());
    return;
  }
  options.logPath = log.string();
  options.consoleLevel = platform::LogLevel::Warning;
  if (!options.quiet) std::printf("The game's log is in %s\n", log.c_str());
  std::fflush(stdout);
}

}  // namespace app
