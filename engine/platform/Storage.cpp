// Reads and atomic writes in the data folder: a write goes to a temporary file beside its target,
// is flushed to the disk and then renamed over the target, so readers see the old file or the new
// one, never a mix.
#include "engine/platform/Storage.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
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

// Write-behind: the jobs waiting to be written, oldest first, and the thread that writes them. A job
// that arrives while the last one waiting has not started joins it: the two land as one, which is
// the state after the second, and a file written twice is written once.
class Storage::Writer {
 public:
  explicit Writer(Storage& storage) : m_storage(storage) {}
  ~Writer() { m_thread.WaitIdle(); }
  void Push(Job job) {
    {
      std::lock_guard lock(m_mutex);
      if (!m_waiting.empty()) {
        Job& last = m_waiting.back();
        for (auto& [name, text] : job.files) Put(last, name, std::move(text));
        last.isBatch = last.isBatch || job.isBatch;
        return;
      }
      m_waiting.push_back(std::move(job));
    }
    m_thread.Post([this] {
      Job next;
      {
        std::lock_guard lock(m_mutex);
        next = std::move(m_waiting.front());
        m_waiting.pop_front();
      }
      m_storage.Execute(next);
    });
  }
  void Flush() { m_thread.WaitIdle(); }

 private:
  Storage& m_storage;
  std::mutex m_mutex;
  std::deque<Job> m_waiting;
  WorkerThread m_thread;  // last: stopped before the rest goes
};

Storage::Storage(std::string dataFolder, FileSystem& fs)
    : m_folder(WithoutTrailingSlashes(std::move(dataFolder))), m_fs(fs) {
  if (m_folder.empty()) {
    Log::Warning("no data folder given; using the current folder");
    m_folder = ".";
  }
}

Storage::~Storage() {
  if (m_batchDepth > 0) {
    Log::Warning("a save batch was still open when the data folder closed; it is written now");
    m_batchDepth = 1;
    CommitBatch();
  }
  m_writer.reset();  // waits for the queue, which uses the members below it
}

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
  if (const std::string* held = HeldInBatch(name)) return *held;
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
  if (!Resolve(name, "write")) return false;
  if (m_batchDepth > 0) {
    Put(m_batch, name, std::string(text));
    return true;
  }
  Job job;
  job.files.emplace_back(name, std::string(text));
  if (!m_recordFolder.empty()) RecordSave(job);
  if (m_writer) {
    m_writer->Push(std::move(job));
    return true;
  }
  return Execute(job);
}

void Storage::BeginBatch() { ++m_batchDepth; }

bool Storage::CommitBatch() {
  if (m_batchDepth == 0) {
    Log::Error("a save batch was committed that was never begun");
    return false;
  }
  if (--m_batchDepth > 0) return true;
  Job job = std::move(m_batch);
  m_batch = Job{};
  if (job.files.empty()) return true;
  job.isBatch = true;
  if (!m_recordFolder.empty()) RecordSave(job);
  if (m_writer) {
    m_writer->Push(std::move(job));
    return true;
  }
  return Execute(job);
}

void Storage::Put(Job& job, const std::string& name, std::string text) {
  for (auto& [existing, bytes] : job.files) {
    if (existing == name) {
      bytes = std::move(text);
      return;
    }
  }
  job.files.emplace_back(name, std::move(text));
}

bool Storage::Execute(const Job& job) {
  // What a journal left by a failed batch still has to write comes first, overwritten by this
  // job's newer texts; files already holding their bytes are left alone.
  Job all;
  for (const auto& [name, text] : m_unfinished) Put(all, name, text);
  for (const auto& [name, text] : job.files) Put(all, name, text);
  SaveJournal::Files changed;
  for (const auto& [name, text] : all.files) {
    std::string current;
    if (m_fs.ReadFile(GetPath(name), current) || current != text) changed.emplace_back(name, text);
  }
  const std::string journalPath = GetPath(kJournalName);
  if (changed.empty()) {
    // A journal left behind whose files all landed has nothing more to do.
    if (!m_unfinished.empty()) RemoveJournal();
    m_unfinished.clear();
    return true;
  }
  if (changed.size() == 1 && m_unfinished.empty()) {
    // One file is replaced in one step: there is nothing to keep together.
    return WriteFileAtomically(GetPath(changed.front().first), changed.front().second, m_fs);
  }
  if (!WriteFileAtomically(journalPath, SaveJournal::Encode(changed), m_fs)) {
    Log::Error("a save of " + std::to_string(changed.size()) + " files was not made; the files keep the save before it");
    return false;
  }
  bool whole = true;
  for (const auto& [name, text] : changed) whole = WriteFileAtomically(GetPath(name), text, m_fs) && whole;
  if (!whole) {
    m_unfinished = std::move(changed);
    Log::Error("a save was written only in part; its journal '" + journalPath + "' finishes it");
    return false;
  }
  m_unfinished.clear();
  RemoveJournal();
  return true;
}

void Storage::RemoveJournal() {
  // Should this fail, the journal only writes the same bytes again at the next start.
  const std::string journalPath = GetPath(kJournalName);
  if (std::error_code error = m_fs.Remove(journalPath)) {
    if (!IsMissing(error)) Log::Warning("could not remove the save journal '" + journalPath + "': " + error.message());
  } else if (std::error_code error = m_fs.SyncFolder(m_folder)) {
    Log::Warning("could not flush the data folder after a save: " + error.message());
  }
}

int Storage::FinishInterruptedSave() {
  Flush();
  const std::string journalPath = GetPath(kJournalName);
  std::string text;
  if (std::error_code error = m_fs.ReadFile(journalPath, text)) {
    if (!IsMissing(error)) Log::Error("could not read the save journal '" + journalPath + "': " + error.message());
    return 0;
  }
  std::optional<SaveJournal::Files> files = SaveJournal::Decode(text);
  // The journal is written like any file, whole or not at all, so a damaged one was damaged later;
  // its names are checked like any name, since the file could have been changed by anyone.
  const auto refused = [](const auto& file) { return !RelativePathProblem(file.first).empty() || file.first == kJournalName; };
  if (files && std::any_of(files->begin(), files->end(), refused)) files.reset();
  if (!files) {
    const std::string aside = GetPath("savejournal.bad");
    Log::Error("the save journal '" + journalPath + "' is damaged; it is kept as '" + aside +
               "' and the saved files are used as they are");
    if (std::error_code error = m_fs.Rename(journalPath, aside)) {
      Log::Error("could not set the save journal aside: " + error.message());
    }
    return 0;
  }
  m_unfinished = *files;
  if (!Execute(Job{})) return 0;
  Log::Info("finished a save that was cut short: " + std::to_string(files->size()) + " files written again");
  return static_cast<int>(files->size());
}

void Storage::SetSaveRecordFolder(std::string folder) {
  m_recordFolder = std::move(folder);
  m_recorded = Job{};
  m_recordCount = 0;
  if (!m_recordFolder.empty()) {
    if (std::error_code error = m_fs.MakeFolder(m_recordFolder)) {
      Log::Error("could not make the save record folder '" + m_recordFolder + "': " + error.message());
      m_recordFolder.clear();
    }
  }
}

void Storage::RecordSave(const Job& job) {
  for (const auto& [name, text] : job.files) Put(m_recorded, name, text);
  char number[16];
  std::snprintf(number, sizeof number, "%05d", ++m_recordCount);
  const std::string path = m_recordFolder + "/save-" + number + ".txt";
  const std::string text = SaveJournal::Encode(m_recorded.files);
  (void)m_fs.Remove(path);  // a record of an earlier run
  FileSystem::Handle handle = -1;
  std::error_code error = m_fs.CreateNew(path, handle);
  if (!error) {
    error = m_fs.Write(handle, text.data(), text.size());
    const std::error_code closed = m_fs.Close(handle);
    if (!error) error = closed;
  }
  if (error) Log::Error("could not record a save in '" + path + "': " + error.message());
}

bool Storage::WriteBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
  return WriteText(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Storage::Exists(const std::string& name) const {
  Flush();
  const std::optional<std::string> path = Resolve(name, "look for");
  return path && (HeldInBatch(name) || m_fs.Exists(*path));
}

const std::string* Storage::HeldInBatch(const std::string& name) const {
  for (const auto& [held, text] : m_batch.files)
    if (held == name) return &text;
  return nullptr;
}

bool Storage::Delete(const std::string& name) {
  Flush();
  const std::optional<std::string> path = Resolve(name, "delete");
  if (!path) return false;
  std::erase_if(m_batch.files, [&name](const auto& file) { return file.first == name; });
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
