// The engine log: information, warning and error lines, written to standard error, to a log file
// and to any sink a test attaches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Writes every following line also to this file (replaced at each start); empty stops it.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  // Standard error is on by default; tests and benchmarks may silence it.
  static void SetStderrEnabled(bool enabled);
  // Adds a sink and returns its id, for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static const char* LevelName(LogLevel level);
};

// Collects every line logged while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line { LogLevel level; std::string text; };
  const std::vector<Line>& Lines() const { return m_lines; }
  // True when some line of the level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { m_lines.clear(); }

 private:
  std::vector<Line> m_lines;
  int m_sink;
};

}  // namespace Engine
