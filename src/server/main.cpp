// stackfire-server: the online match server. Rooms live in memory; it needs nothing else.
#include "net/match_server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The matches log from their own threads: one line at a time.
void printServerLine(std::mutex& printing, const std::string& line) {
  // The lock also covers the time: gmtime returns storage shared by all threads, and stamps taken
  // inside the lock follow the order of the printed lines.
  std::lock_guard lock(printing);
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  std::printf("%s %s\n", stamp, line.c_str());
  // Output to a pipe or file is buffered in blocks, so without the flush a line could show up much
  // later.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Stackfire's match server: rooms, quick match and lockstep online matches"};
  net::ServerConfig config;
  std::string listen = "127.0.0.1:7000";
  uint64_t seed = 0;
  cli.add_option("--listen", listen, "ADDRESS:PORT to listen on (port 0: any free port)")->capture_default_str();
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the first match, counting up (default: the system's random source)");
  cli.add_option("--speed", config.match.speed, "Game seconds per real second (tests play faster)")
      ->check(CLI::Range(0.05, 1000.0))->capture_default_str();
  cli.add_option("--seat-kept", config.match.seatKeptSeconds, "Seconds a dropped player's seat is kept")
      ->check(CLI::Range(0.0, 3600.0))->capture_default_str();
  cli.add_option("--max-matches", config.maxMatches, "Matches played at once")->check(CLI::Range(1, 4096))->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  // Counting the option instead of testing its value lets an explicit --seed 0 count as given.
  if (seedOption->count() > 0) config.firstSeed = seed;

  // The last colon splits off the port, so an IPv6 address keeps the colons of its own.
  const auto colon = listen.rfind(':');
  try {
    if (colon == std::string::npos) throw std::invalid_argument("no port");
    config.address = listen.substr(0, colon);
    const unsigned long port = std::stoul(listen.substr(colon + 1));
    // Checked before the narrowing cast, which would turn 65536 into 0 and so ask for any free
    // port.
    if (port > 65535) throw std::out_of_range("port");
    config.port = static_cast<unsigned short>(port);
  } catch (const std::exception&) {
    std::fprintf(stderr, "stackfire-server: --listen wants ADDRESS:PORT, got %s\n", listen.c_str());
    return 2;
  }
  // Declared before the server and so destroyed after it: the log callback holds only a reference
  // to this mutex.
  std::mutex printing;
  const auto print = [&printing](const std::string& line) { printServerLine(printing, line); };
  config.match.log = print;

  net::MatchServer server(config);
  if (auto problem = server.listen()) {
    std::fprintf(stderr, "stackfire-server: %s\n", problem->c_str());
    return 1;
  }
  // Ctrl-C and a service manager's stop end the server cleanly.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // sigwait needs its signals blocked, or their default action would end the process. Threads
  // started from here on inherit the mask.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
  });
  print(fmt::format("listening on ws://{}:{}", config.address, server.port()));
  server.run();
  print("stopped");
  // The waiter may still sit in sigwait when run returns. A blocked signal sent to it stays
  // pending until sigwait takes it, so the join cannot miss the wake-up.
  if (waiter.joinable()) {
    pthread_kill(waiter.native_handle(), SIGTERM);  // the waiter ends when the server stopped by itself
    waiter.join();
  }
  return 0;
}
