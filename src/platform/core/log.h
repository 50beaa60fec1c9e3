// The engine's log: info, warning and error lines, each stamped with game time.
// Sinks receive every line; tests read the in-memory capture.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  double gameTime = 0;  // seconds of (scaled) game time when the line was written
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  template <typename... Args>
  void infof(fmt::format_string<Args...> f, Args&&... args) {
    info(fmt::format(f, std::forward<Args>(args)...));
  }

  // Game time source for the stamps; the engine points it at its clock.
  void setTimeSource(std::function<double()> now) { now_ = std::move(now); }

  // Returns an id for removeSink. With `replayCaptured`, the sink first receives every line
  // captured so far, so that what was logged while starting up is not lost.
  int addSink(Sink sink, bool replayCaptured = false);
  void removeSink(int id);

  // Every line since the start (or the last clearCapture), for tests and diagnostics.
  [[nodiscard]] const std::vector<LogLine>& captured() const { return captured_; }
  [[nodiscard]] bool contains(std::string_view text, LogLevel level) const;
  [[nodiscard]] bool contains(std::string_view text) const;
  [[nodiscard]] int count(std::string_view text) const;
  void clearCapture() { captured_.clear(); }
  void setCaptureEnabled(bool on) { captureEnabled_ = on; }

 private:
  std::function<double()> now_;
  std::vector<std::pair<int, Sink>> sinks_;
  std::vector<LogLine> captured_;
  bool captureEnabled_ = true;
  int nextSinkId_ = 1;
};

// "[  12.345] WARNING text" — the line format of the headless output and log files.
std::string formatLogLine(const LogLine& line);
std::string_view levelName(LogLevel level);

}  // namespace platform
