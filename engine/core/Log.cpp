/*
 * Turns each message into one line, writes it to standard error and the open log file, then hands
 * the bare message to the sinks. Settings, file and sinks live in one shared state guarded by a
 * mutex. Sinks are called outside that lock, on the thread that logged.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

// The state is built on first use, so logging also works from the initialisers of other static
// objects.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    const std::string line = std::string("[") + LevelName(level) + "] " + std::string(message) + "\n";
    if (s.toStderr) std::fputs(line.c_str(), stderr);
    if (s.file) {
      std::fputs(line.c_str(), s.file);
      // Flushed line by line so that the last lines before a crash are in the file.
      std::fflush(s.file);
    }
    // Sinks run from a copy after the lock is released: one that logs, adds or removes a sink
    // would otherwise lock the same non-recursive mutex again.
    sinks = s.sinks;
  }
  const std::string text(message);
  for (auto& [id, sink] : sinks) sink(level, text);
}

bool Log::OpenFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  // An empty path succeeds, since closing was all it asked for. When opening fails the earlier
  // file is already closed, so file output stays off.
  return s.file != nullptr || path.empty();
}

void Log::CloseFile() { OpenFile(""); }

void Log::SetStderrEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().toStderr = enabled;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  const int id = State().nextSink++;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor has to remove it.
  m_sink = Log::AddSink([this](LogLevel level, const std::string& text) { m_lines.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const Line& l : m_lines)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const Line& l : m_lines) n += l.level == level ? 1 : 0;
  return n;
}

}  // namespace Engine
