#include "platform/core/log.h"

#include <algorithm>

#include "platform/core/log_text.h"

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
  LogLine line{level, now_ ? now_() : 0.0, std::string(text)};
  for (auto& [id, sink] : sinks_) sink(line);
  if (captureEnabled_) captured_.push_back(std::move(line));
}

int Log::addSink(Sink sink, bool replayCaptured) {
  if (replayCaptured)
    for (const LogLine& line : captured_) sink(line);
  sinks_.emplace_back(nextSinkId_, std::move(sink));
  return nextSinkId_++;
}

void Log::removeSink(int id) {
  std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

bool Log::contains(std::string_view text, LogLevel level) const {
  return std::any_of(captured_.begin(), captured_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool Log::contains(std::string_view text) const {
  return std::any_of(captured_.begin(), captured_.end(), [&](const LogLine& l) { return l.text == text; });
}

int Log::count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(captured_.begin(), captured_.end(), [&](const LogLine& l) { return l.text == text; }));
}

std::string_view levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "INFO";
}

std::string formatLogLine(const LogLine& line) {
  // One log line stays one line on the terminal: a newline, NUL or escape sequence from a
  // data file must not cut it, merge it with the next or recolour what follows.
  return fmt::format("[{:9.3f}] {:<7} {}", line.gameTime, levelName(line.level), escapeControlCharacters(line.text));
}

}  // namespace platform
