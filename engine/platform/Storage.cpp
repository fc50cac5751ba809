// Reads and atomic writes in the data folder: a write goes to a temporary file beside its target,
// is flushed to the disk and then renamed over the target, so readers see the old file or the new
// one, never a mix.
#include "engine/platform/Storage.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"
#include "engine/platform/Random.h"
#include "engine/platform/RelativePath.h"

namespace Engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kSuffixDigits = 16;

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Hex digits that differ between calls, threads and processes, so that two writers never pick the
// same temporary name.
std::string RandomSuffix() {
  thread_local Random generator(std::random_device{}() ^
                                static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                (static_cast<uint64_t>(::getpid()) << 32));
  uint64_t bits = generator.NextBits();
  std::string digits(kSuffixDigits, '0');
  for (size_t i = kSuffixDigits; i-- > 0; bits >>= 4) digits[i] = "0123456789abcdef"[bits & 0xf];
  return digits;
}

bool IsMissing(std::error_code error) { return error == std::errc::no_such_file_or_directory; }

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data, FileSystem& fs) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  if (file.empty() || file == "." || file == ".." || path.find('\0') != std::string::npos) {
    Log::Error("could not write '" + path + "': it does not name a file");
    return false;
  }
  auto fail = [&path](std::string_view stage, std::error_code error) {
    Log::Error("could not write '" + path + "': " + error.message() + " (" + std::string(stage) + ")");
    return false;
  };

  if (std::error_code error = fs.MakeFolder(folder)) return fail("making its folder", error);
  std::string temporary;
  FileSystem::Handle handle = -1;
  std::error_code error;
  for (int attempt = 0; attempt < 4; ++attempt) {  // a clash of random names is only bad luck
    temporary = folder + "/." + file + std::string(kTemporaryMark) + RandomSuffix();
    error = fs.CreateNew(temporary, handle);
    if (error != std::errc::file_exists) break;
  }
  if (error) return fail("creating a temporary file", error);

  std::string_view stage = "writing";
  error = fs.Write(handle, data.data(), data.size());
  if (!error) {
    stage = "flushing to disk";
    error = fs.Sync(handle);
  }
  const std::error_code closed = fs.Close(handle);
  if (!error && closed) {
    stage = "closing";
    error = closed;
  }
  if (!error) {
    stage = "replacing the file";
    error = fs.Rename(temporary, path);
  }
  if (error) {
    // Should this fail too, RemoveOrphanedTemporaries removes the file at the next start.
    if (std::error_code removeError = fs.Remove(temporary)) {
      Log::Warning("could not remove the temporary file '" + temporary + "': " + removeError.message());
    }
    return fail(stage, error);
  }
  // The new contents are in place now, but without this they might not survive a power loss.
  if (std::error_code syncError = fs.SyncFolder(folder)) return fail("flushing its folder to disk", syncError);
  return true;
}

// Write-behind: the texts waiting to be written, by path, and the thread that writes them. A path
// written again while waiting keeps its one place in the queue with the newer text.
class Storage::Writer {
 public:
  explicit Writer(Storage& storage) : m_storage(storage) {}
  ~Writer() { m_thread.WaitIdle(); }
  void Push(const std::string& path, std::string text) {
    {
      std::lock_guard lock(m_mutex);
      auto [it, added] = m_pending.insert_or_assign(path, std::move(text));
      (void)it;
      if (!added) return;
    }
    m_thread.Post([this, path] {
      std::string text;
      {
        std::lock_guard lock(m_mutex);
        auto it = m_pending.find(path);
        text = std::move(it->second);
        m_pending.erase(it);
      }
      m_storage.WriteNow(path, text);
    });
  }
  void Flush() { m_thread.WaitIdle(); }

 private:
  Storage& m_storage;
  std::mutex m_mutex;
  std::map<std::string, std::string> m_pending;
  WorkerThread m_thread;  // last: stopped before the rest goes
};

Storage::Storage(std::string dataFolder, FileSystem& fs)
    : m_folder(WithoutTrailingSlashes(std::move(dataFolder))), m_fs(fs) {
  if (m_folder.empty()) {
    Log::Warning("no data folder given; using the current folder");
    m_folder = ".";
  }
}

Storage::~Storage() = default;

void Storage::SetWriteBehind(bool enabled) {
  if (enabled == IsWriteBehind()) return;
  if (enabled) m_writer = std::make_unique<Writer>(*this);
  else m_writer.reset();  // waits for what is queued
}

void Storage::Flush() const {
  if (m_writer) m_writer->Flush();
}

std::string Storage::DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory convention says.
  if (dataHome && dataHome[0] == '/') return WithoutTrailingSlashes(dataHome) + "/brackmere";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && home[0]) return WithoutTrailingSlashes(home) + "/.local/share/brackmere";
  Log::Warning("no home folder; the data folder is 'brackmere-data' in the current folder");
  return "brackmere-data";
}

std::string Storage::GetPath(const std::string& name) const { return m_folder + "/" + name; }

std::optional<std::string> Storage::Resolve(const std::string& name, std::string_view action) const {
  const std::string_view problem = RelativePathProblem(name);
  if (!problem.empty()) {
    Log::Error("refused to " + std::string(action) + " the data file '" + name + "': " + std::string(problem));
    return std::nullopt;
  }
  return GetPath(name);
}

std::optional<std::string> Storage::ReadText(const std::string& name) const {
  Flush();
  const std::optional<std::string> path = Resolve(name, "read");
  if (!path) return std::nullopt;
  std::string contents;
  if (std::error_code error = m_fs.ReadFile(*path, contents)) {
    if (!IsMissing(error)) Log::Error("could not read '" + *path + "': " + error.message());
    return std::nullopt;
  }
  return contents;
}

std::optional<std::vector<std::uint8_t>> Storage::ReadBytes(const std::string& name) const {
  std::optional<std::string> text = ReadText(name);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Storage::WriteText(const std::string& name, std::string_view text) {
  const std::optional<std::string> path = Resolve(name, "write");
  if (!path) return false;
  if (m_writer) {
    m_writer->Push(*path, std::string(text));
    return true;
  }
  return WriteNow(*path, text);
}

bool Storage::WriteNow(const std::string& path, std::string_view text) {
  // A file that already holds exactly these bytes is left alone: reading a small file costs far
  // less than replacing it (two flushes to the disk), and saving everything often rewrites
  // records that did not change.
  std::string current;
  if (!m_fs.ReadFile(path, current) && current == text) return true;
  return WriteFileAtomically(path, text, m_fs);
}

bool Storage::WriteBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
  return WriteText(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Storage::Exists(const std::string& name) const {
  Flush();
  const std::optional<std::string> path = Resolve(name, "look for");
  return path && m_fs.Exists(*path);
}

bool Storage::Delete(const std::string& name) {
  Flush();
  const std::optional<std::string> path = Resolve(name, "delete");
  if (!path) return false;
  if (std::error_code error = m_fs.Remove(*path)) {
    if (!IsMissing(error)) Log::Error("could not delete '" + *path + "': " + error.message());
    return false;
  }
  return true;
}

bool Storage::CreateFolder(const std::string& name) {
  Flush();
  const std::optional<std::string> path = Resolve(name, "create");
  if (!path) return false;
  if (std::error_code error = m_fs.MakeFolder(*path)) {
    Log::Error("could not create the folder '" + *path + "': " + error.message());
    return false;
  }
  return true;
}

bool Storage::Rename(const std::string& from, const std::string& to) {
  Flush();
  const std::optional<std::string> fromPath = Resolve(from, "rename");
  const std::optional<std::string> toPath = Resolve(to, "rename to");
  if (!fromPath || !toPath) return false;
  if (std::error_code error = m_fs.Rename(*fromPath, *toPath)) {
    Log::Error("could not rename '" + *fromPath + "' to '" + *toPath + "': " + error.message());
    return false;
  }
  return true;
}

bool Storage::IsTemporaryName(std::string_view fileName) {
  const size_t tail = kTemporaryMark.size() + kSuffixDigits;
  if (fileName.size() < 2 + tail || fileName.front() != '.') return false;
  const std::string_view end = fileName.substr(fileName.size() - tail);
  if (!end.starts_with(kTemporaryMark)) return false;
  for (char c : end.substr(kTemporaryMark.size())) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

int Storage::RemoveOrphanedTemporaries() {
  Flush();
  return RemoveTemporariesIn(m_folder);
}

int Storage::RemoveTemporariesIn(const std::string& folder) {
  std::vector<FileSystem::Entry> entries;
  if (std::error_code error = m_fs.ListFolder(folder, entries)) {
    if (!IsMissing(error)) Log::Warning("could not look for temporary files in '" + folder + "': " + error.message());
    return 0;
  }
  int removed = 0;
  for (const FileSystem::Entry& entry : entries) {
    const std::string path = folder + "/" + entry.name;
    if (entry.kind == FileSystem::EntryKind::Folder) {
      removed += RemoveTemporariesIn(path);
    } else if (entry.kind == FileSystem::EntryKind::File && IsTemporaryName(entry.name)) {
      if (std::error_code error = m_fs.Remove(path)) {
        Log::Warning("could not remove the temporary file '" + path + "': " + error.message());
      } else {
        Log::Info("removed '" + path + "', left by an interrupted write");
        ++removed;
      }
    }
  }
  return removed;
}

}  // namespace Engine
