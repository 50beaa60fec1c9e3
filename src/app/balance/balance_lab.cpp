#include "app/balance/balance_lab.h"

#include "app/balance/balance_chart.h"
#include "app/balance/balance_table.h"
#include "platform/core/worker_thread.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace app {

namespace {

// What the workers share: the next match to take, how many are done, and a record slot per
// match. Each slot is written by the one worker that took its index; the caller reads the
// slots only after joining every worker.
class LabRun {
 public:
  explicit LabRun(const std::vector<MatchSetup>& setups) : setups_(setups), records_(setups.size()) {}

  // Takes matches until none is left.
  void work() {
    while (playNext()) {
    }
  }

  // Plays the next match not yet taken into its slot; false when none is left. A match that
  // throws keeps State::NotPlayed: its engine is gone with the stack, so the worker can go on
  // with the next one.
  bool playNext() {
    const int i = next_.fetch_add(1);
    if (i >= total()) return false;
    const MatchSetup& setup = setups_[static_cast<std::size_t>(i)];
    MatchRecord& record = records_[static_cast<std::size_t>(i)];
    // A match that fails still counts under its level and player, as one without a result.
    record.level = setup.level;
    record.seed = setup.seed;
    record.player = setup.player;
    try {
      record = playLabMatch(setup);
    } catch (const std::exception& e) {
      noteFailure(setup, e.what());
    } catch (...) {
      noteFailure(setup, "an unknown error");
    }
    if (done_.fetch_add(1) + 1 == total()) {
      std::lock_guard lock(mutex_);
      allDone_.notify_all();
    }
    return true;
  }

  // Waits up to `timeout` for the last match; true once every match is done.
  bool waitForAll(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return allDone_.wait_for(lock, timeout, [this] { return done() >= total(); });
  }

  [[nodiscard]] int done() const { return done_.load(); }
  [[nodiscard]] int total() const { return static_cast<int>(setups_.size()); }
  // Only once the workers have ended.
  [[nodiscard]] std::vector<MatchRecord> takeRecords() { return std::move(records_); }
  [[nodiscard]] const std::vector<std::string>& failures() const { return failures_; }

 private:
  void noteFailure(const MatchSetup& setup, const char* what) {
    std::lock_guard lock(mutex_);
    failures_.push_back(fmt::format("level {} seed {} ({}): {}", setup.level, setup.seed,
                                    game::autoPlayerName(setup.player), what));
  }

  const std::vector<MatchSetup>& setups_;
  std::vector<MatchRecord> records_;
  std::atomic<int> next_{0};
  std::atomic<int> done_{0};
  std::mutex mutex_;  // guards failures_ and pairs with allDone_
  std::condition_variable allDone_;
  std::vector<std::string> failures_;
};

// "balance [########------------]  412/1600 matches  23.5/s  51 s left"
std::string progressLine(int done, int total, double seconds) {
  constexpr int kWidth = 30;
  const int filled = total > 0 ? done * kWidth / total : kWidth;
  const double rate = seconds > 0 ? done / seconds : 0;
  std::string line = "balance [" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kWidth - filled), '-') + "]";
  line += fmt::format(" {:>5}/{} matches {:6.1f}/s", done, total, rate);
  if (rate > 0 && done < total) line += fmt::format(" {:4.0f} s left", (total - done) / rate);
  return line;
}

// The lab replaces only files it wrote: a CSV that starts with its header, and the chart
// beside such a CSV. Anything else at those names is the user's.
std::optional<std::string> outputProblem(const std::filesystem::path& dir) {
  const std::filesystem::path csv = dir / "balance.csv";
  const std::filesystem::path png = dir / "balance.png";
  std::error_code ec;
  bool ourCsv = false;
  if (std::filesystem::exists(csv, ec)) {
    std::ifstream file(csv);
    std::string first;
    std::getline(file, first);
    ourCsv = std::filesystem::is_regular_file(csv, ec) && first.starts_with(kCsvHeaderStart);
    if (!ourCsv) return csv.string() + " is there and is not a table the lab wrote";
  }
  if (std::filesystem::exists(png, ec) && !(ourCsv && std::filesystem::is_regular_file(png, ec)))
    return png.string() + " is there and is not a chart the lab wrote";
  return std::nullopt;
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

std::vector<MatchSetup> labMatches(const BalanceOptions& options) {
  std::vector<MatchSetup> out;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level)
    for (game::AutoPlayerKind player : kLabPlayers) {
      const bool asked = options.players == "all" ||
                         (options.players == "both" && player != game::AutoPlayerKind::Search) ||
                         options.players == game::autoPlayerName(player);
      if (!asked) continue;
      for (int k = 0; k < options.matches; ++k)
        out.push_back({level, options.firstSeed + static_cast<uint64_t>(k), player, options.maxSeconds,
                       options.frameTime});
    }
  return out;
}

LabPlay playOnThreads(const std::vector<MatchSetup>& setups, int jobs,
                      const std::function<void(int done)>& progress) {
  LabPlay out;
  if (setups.empty()) return out;
  LabRun run(setups);
  jobs = std::clamp(jobs, 1, run.total());
  // Each worker builds and destroys its engines on its own thread, as a world must be.
  std::vector<std::thread> workers;
  if constexpr (platform::kThreadsAvailable) {
    for (int j = 0; j < jobs; ++j) {
      try {
        workers.emplace_back([&run] { run.work(); });
      } catch (const std::system_error& e) {
        std::fprintf(stderr, "stackfire balance: could start only %d of %d worker threads (%s)\n", j, jobs, e.what());
        break;
      }
    }
  }
  if (workers.empty()) {
    // No worker thread (a build without threads, or none would start): play them here, so the
    // lab still gives its figures.
    while (run.playNext())
      if (progress) progress(run.done());
  } else {
    // The bar shows up at once, then every tenth of a second until the last match is done.
    do {
      if (progress) progress(run.done());
    } while (!run.waitForAll(std::chrono::milliseconds(100)));
    for (std::thread& worker : workers) worker.join();
  }
  if (progress) progress(run.done());
  for (const std::string& failure : run.failures())
    std::fprintf(stderr, "%sstackfire balance: a match failed, %s; it counts as unplayed\n",
                 progress ? "\n" : "", failure.c_str());
  out.threads = static_cast<int>(workers.size());
  out.records = run.takeRecords();
  return out;
}

int runBalance(const BalanceOptions& options) {
  if (options.firstLevel < 1 || options.lastLevel < options.firstLevel) {
    std::fprintf(stderr, "stackfire balance: no levels from %d to %d\n", options.firstLevel, options.lastLevel);
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path dir(options.outDir);
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "stackfire balance: cannot make the folder %s\n", options.outDir.c_str());
    return 1;
  }
  if (auto problem = outputProblem(dir)) {
    std::fprintf(stderr, "stackfire balance: %s\n", problem->c_str());
    return 2;
  }
  const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::vector<MatchSetup> setups = labMatches(options);
  const bool tty = isatty(fileno(stderr)) != 0;
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&started] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  int shownTenth = -1;
  int lastDone = -1;
  const LabPlay played = playOnThreads(setups, jobs, [&](int done) {
    if (!options.progress || done == lastDone) return;
    lastDone = done;
    const int total = static_cast<int>(setups.size());
    if (tty) {
      std::fprintf(stderr, "\r%s\033[K", progressLine(done, total, elapsed()).c_str());
    } else if (const int tenth = total > 0 ? done * 10 / total : 10; tenth != shownTenth) {
      // A log file gets a line every tenth of the run, not a line per redraw.
      shownTenth = tenth;
      std::fprintf(stderr, "%s\n", progressLine(done, total, elapsed()).c_str());
    }
  });
  const double seconds = elapsed();
  const std::vector<MatchRecord>& records = played.records;
  if (options.progress && tty) std::fputc('\n', stderr);

  const std::vector<LevelRow> rows = summarise(records);
  int status = 0;
  int failed = 0;
  for (const MatchRecord& r : records) failed += r.state != MatchRecord::State::Finished ? 1 : 0;
  std::fputs(balanceTable(rows).c_str(), stdout);
  const std::string players =
      played.threads > 0 ? fmt::format("{} thread{}", played.threads, played.threads == 1 ? "" : "s") : "the main thread alone";
  std::printf("%zu matches in %.1f s with %s: %.2f matches a second\n", records.size(), seconds, players.c_str(),
              seconds > 0 ? records.size() / seconds : 0.0);
  for (std::size_t p = 0; p < kLabPlayerCount; ++p) {
    if (!rows.empty() && rows.front().players[p].matches == 0) continue;  // this player was not asked for
    const std::vector<int> odd = standOutLevels(rows, p);
    std::string list;
    for (int level : odd) list += (list.empty() ? "" : " ") + std::to_string(level);
    std::printf("levels that stand out for the %s player: %s\n", game::autoPlayerName(kLabPlayers[p]),
                list.empty() ? "none" : list.c_str());
  }
  std::vector<double> decisions;
  for (const MatchRecord& r : records) decisions.insert(decisions.end(), r.decisionSeconds.begin(), r.decisionSeconds.end());
  if (!decisions.empty()) {
    const DecisionTimes times = decisionTimes(decisions);
    std::printf("search decisions: %zu, p50 %.3f s, p99 %.3f s, max %.3f s (wall time, one core each)\n", times.count,
                times.p50, times.p99, times.max);
  }
  if (failed > 0) {
    std::printf("%d matches ended without a result\n", failed);
    status = 1;
  }
  const std::filesystem::path csv = dir / "balance.csv";
  if (writeText(csv, balanceCsv(rows))) {
    std::printf("wrote %s\n", csv.string().c_str());
  } else {
    std::fprintf(stderr, "stackfire balance: cannot write %s\n", csv.string().c_str());
    status = 1;
  }
  const std::filesystem::path png = dir / "balance.png";
  std::string error;
  if (writeBalanceChart(rows, png.string(), &error)) {
    std::printf("wrote %s\n", png.string().c_str());
  } else {
    std::fprintf(stderr, "stackfire balance: no chart: %s\n", error.c_str());
    status = 1;
  }
  std::fflush(stdout);
  return status;
}

}  // namespace app
