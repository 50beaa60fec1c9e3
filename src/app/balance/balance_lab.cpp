#include "app/balance/balance_lab.h"

#include "app/balance/balance_chart.h"
#include "app/balance/balance_table.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <thread>
#include <type_traits>

namespace app {

namespace {

static_assert(std::is_trivially_copyable_v<MatchRecord>, "records cross processes as bytes");
static_assert(std::atomic<int>::is_always_lock_free, "the task counters live in shared memory");

// What the worker processes share with the parent: the next match to take, how many are
// done, and a record slot per match. Each slot is written by one worker only, before it
// counts the match as done.
struct SharedRun {
  std::atomic<int> next{0};
  std::atomic<int> done{0};
};

class SharedMemory {
 public:
  explicit SharedMemory(std::size_t bytes) : bytes_(bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    base_ = p == MAP_FAILED ? nullptr : p;
  }
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory() {
    if (base_) munmap(base_, bytes_);
  }
  [[nodiscard]] void* get() const { return base_; }

 private:
  std::size_t bytes_;
  void* base_ = nullptr;
};

[[noreturn]] void workerLoop(const std::vector<MatchSetup>& setups, SharedRun& run, MatchRecord* records) {
  for (;;) {
    const int i = run.next.fetch_add(1);
    if (i >= static_cast<int>(setups.size())) break;
    const MatchRecord r = playLabMatch(setups[static_cast<std::size_t>(i)]);
    records[i] = r;
    run.done.fetch_add(1, std::memory_order_release);
  }
  std::fflush(nullptr);
  // No destructors of the parent's objects run in the child: they belong to the parent.
  _exit(0);
}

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
      if (options.players != "both" && options.players != game::autoPlayerName(player)) continue;
      for (int k = 0; k < options.matches; ++k)
        out.push_back({level, options.firstSeed + static_cast<uint64_t>(k), player, options.maxSeconds,
                       options.frameTime});
    }
  return out;
}

std::vector<MatchRecord> playInProcesses(const std::vector<MatchSetup>& setups, int jobs,
                                         const std::function<void(int done)>& progress) {
  std::vector<MatchRecord> out(setups.size());
  if (setups.empty()) return out;
  jobs = std::clamp(jobs, 1, static_cast<int>(setups.size()));
  SharedMemory memory(sizeof(SharedRun) + sizeof(MatchRecord) * setups.size());
  if (!memory.get()) {
    std::fputs("stackfire balance: cannot map memory for the worker processes\n", stderr);
    return out;
  }
  auto* run = new (memory.get()) SharedRun;
  auto* records = reinterpret_cast<MatchRecord*>(static_cast<char*>(memory.get()) + sizeof(SharedRun));
  std::uninitialized_default_construct_n(records, setups.size());

  std::fflush(nullptr);  // nothing buffered here is printed twice by a child
  std::vector<pid_t> workers;
  for (int j = 0; j < jobs; ++j) {
    const pid_t pid = fork();
    if (pid == 0) workerLoop(setups, *run, records);
    if (pid < 0) {
      std::fprintf(stderr, "stackfire balance: could start only %d of %d worker processes\n", j, jobs);
      break;
    }
    workers.push_back(pid);
  }
  if (workers.empty()) {
    // Not even one process: play them here, so the lab still gives its figures.
    for (std::size_t i = 0; i < setups.size(); ++i) {
      records[i] = playLabMatch(setups[i]);
      run->done.fetch_add(1);
      if (progress) progress(run->done.load());
    }
  }
  std::size_t running = workers.size();
  while (running > 0) {
    int status = 0;
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended > 0 && std::find(workers.begin(), workers.end(), ended) != workers.end()) {
      --running;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "\nstackfire balance: a worker process failed (%s %d); its match counts as unplayed\n",
                     WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
      continue;
    }
    if (ended < 0) break;
    if (progress) progress(run->done.load(std::memory_order_acquire));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (progress) progress(run->done.load(std::memory_order_acquire));
  std::copy(records, records + setups.size(), out.begin());
  std::destroy_n(records, setups.size());
  run->~SharedRun();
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
  const std::vector<MatchRecord> records = playInProcesses(setups, jobs, [&](int done) {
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
  if (options.progress && tty) std::fputc('\n', stderr);

  const std::vector<LevelRow> rows = summarise(records);
  int status = 0;
  int failed = 0;
  for (const MatchRecord& r : records) failed += r.state != MatchRecord::State::Finished ? 1 : 0;
  std::fputs(balanceTable(rows).c_str(), stdout);
  std::printf("%zu matches in %.1f s with %d processes: %.2f matches a second\n", records.size(), seconds, jobs,
              seconds > 0 ? records.size() / seconds : 0.0);
  for (std::size_t p = 0; p < 2; ++p) {
    if (!rows.empty() && rows.front().players[p].matches == 0) continue;  // this player was not asked for
    const std::vector<int> odd = standOutLevels(rows, p);
    std::string list;
    for (int level : odd) list += (list.empty() ? "" : " ") + std::to_string(level);
    std::printf("levels that stand out for the %s player: %s\n", game::autoPlayerName(kLabPlayers[p]),
                list.empty() ? "none" : list.c_str());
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
