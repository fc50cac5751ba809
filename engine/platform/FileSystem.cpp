// The real file system over POSIX calls, and the fault-injecting wrapper for tests.
#include "engine/platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

namespace {

// Carries out file operations through POSIX calls, and wraps any file system so that chosen calls
// fail. An empty error_code means success throughout; otherwise it carries errno, which must be
// read before another call can change it, or the error set in a fault. Handles are plain
// descriptors: CreateNew opens one, Write and Sync use it and Close ends it. To replace a file so
// that it survives a power loss, call CreateNew on a temporary name, then Write, Sync, Close,
// Rename and SyncFolder. The wrapper sends each operation but Exists through Fires before it
// decides whether to fail.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code PosixFileSystem::ReadFile(const std::string& path, std::string& contents) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // Cleared only once the file is open, so a missing file leaves the caller's string as it was. A
  // later read error leaves the part read so far.
  contents.clear();
  char buffer[65536];
  while (true) {
    // One read may return less than the buffer holds, so only 0 marks the end: 100,000 bytes can
    // arrive as 65,536, then 34,464, then 0.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      const std::error_code error = LastError();
      ::close(fd);
      return error;
    }
    contents.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return {};
}

std::error_code PosixFileSystem::CreateNew(const std::string& path, Handle& handle) {
  // O_EXCL: never write through a link or into a file someone else made under this name.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return LastError();
  handle = fd;
  return {};
}

std::error_code PosixFileSystem::Write(Handle handle, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // The system may accept only some of the bytes: if 4 of 10 are taken, the next round starts at
    // byte 4 with 6 left. A size of 0 makes no call and succeeds.
    const ssize_t n = ::write(handle, bytes, size);
    if (n < 0) {
      // A signal came before anything was written, so the same bytes are offered again.
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return {};
}

std::error_code PosixFileSystem::Sync(Handle handle) { return ::fsync(handle) == 0 ? std::error_code{} : LastError(); }

std::error_code PosixFileSystem::Close(Handle handle) {
  // On Linux the descriptor is gone even when close reports an error, so it is never retried.
  return ::close(handle) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
}

bool PosixFileSystem::Exists(const std::string& path) {
  struct stat info;
  // lstat looks at a link itself, so a link to nowhere still counts as existing, just as CreateNew
  // would refuse its name.
  return ::lstat(path.c_str(), &info) == 0;
}

// Works from the top down by recursion: for "a/b/c" with only "a" present, it makes "a/b" first
// and then "a/b/c".
std::error_code PosixFileSystem::MakeFolder(const std::string& path) {
  if (path.empty()) return {};
  struct stat info;
  // stat follows links, so a link to a folder is accepted as one, while a plain file in the way is
  // an error.
  if (::stat(path.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
  }
  const size_t slash = path.find_last_of('/');
  // A slash at position 0 means the parent is the root, which needs no making.
  if (slash != std::string::npos && slash > 0) {
    if (std::error_code error = MakeFolder(path.substr(0, slash))) return error;
  }
  // Another process may have made it meanwhile; that is as good.
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return LastError();
  return {};
}

std::error_code PosixFileSystem::ListFolder(const std::string& path, std::vector<Entry>& entries) {
  DIR* folder = ::opendir(path.c_str());
  if (!folder) return LastError();
  entries.clear();
  while (const dirent* item = ::readdir(folder)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    struct stat info;
    EntryKind kind = EntryKind::Other;
    // Looked up relative to the open folder and without following links. An entry that vanished
    // since it was read is still listed, as Other.
    if (::fstatat(::dirfd(folder), item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISREG(info.st_mode)) kind = EntryKind::File;
      if (S_ISDIR(info.st_mode)) kind = EntryKind::Folder;
    }
    entries.push_back({name, kind});
  }
  ::closedir(folder);
  return {};
}

std::error_code PosixFileSystem::SyncFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // Syncing a file does not cover its name in the folder, so the folder itself is synced. The
  // error is taken before close can change errno.
  std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : LastError();
  ::close(fd);
  return error;
}

FileSystem& RealFileSystem() {
  static PosixFileSystem real;
  return real;
}

// The call is journalled even when it will fail. The returned pointer leads into m_faults and
// holds only until the next Add or ClearFaults.
const FaultyFileSystem::Fault* FaultyFileSystem::Fires(Step step) {
  m_journal.push_back(step);
  const Fault* firing = nullptr;
  for (Armed& armed : m_faults) {
    if (armed.fault.step != step) continue;
    // Every armed fault of this step counts the call, even after one has fired, so faults with nth
    // 1 and 2 hit the first and second calls. If two fire together, the one added first wins.
    ++armed.seen;
    // With nth 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless the fault
    // persists.
    const bool fires = armed.seen == armed.fault.nth || (armed.fault.persists && armed.seen > armed.fault.nth);
    if (fires && !firing) firing = &armed.fault;
  }
  return firing;
}

std::error_code FaultyFileSystem::ReadFile(const std::string& path, std::string& contents) {
  if (const Fault* fault = Fires(Step::Read)) return std::make_error_code(fault->error);
  return m_inner.ReadFile(path, contents);
}

std::error_code FaultyFileSystem::CreateNew(const std::string& path, Handle& handle) {
  if (const Fault* fault = Fires(Step::Create)) return std::make_error_code(fault->error);
  return m_inner.CreateNew(path, handle);
}

std::error_code FaultyFileSystem::Write(Handle handle, const void* data, size_t size) {
  if (const Fault* fault = Fires(Step::Write)) {
    // Capped at the size of the write: with partialBytes 8, a write of 5 bytes passes on all 5 and
    // still reports the fault.
    const size_t partial = fault->partialBytes < size ? fault->partialBytes : size;
    if (partial > 0) m_inner.Write(handle, data, partial);
    return std::make_error_code(fault->error);
  }
  return m_inner.Write(handle, data, size);
}

std::error_code FaultyFileSystem::Sync(Handle handle) {
  if (const Fault* fault = Fires(Step::Sync)) return std::make_error_code(fault->error);
  return m_inner.Sync(handle);
}

std::error_code FaultyFileSystem::Close(Handle handle) {
  // The handle is released either way, as a real close does.
  const std::error_code closed = m_inner.Close(handle);
  if (const Fault* fault = Fires(Step::Close)) return std::make_error_code(fault->error);
  return closed;
}

std::error_code FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  // The inner rename is not attempted, so both paths stay as they were.
  if (const Fault* fault = Fires(Step::Rename)) return std::make_error_code(fault->error);
  return m_inner.Rename(from, to);
}

std::error_code FaultyFileSystem::Remove(const std::string& path) {
  if (const Fault* fault = Fires(Step::Remove)) return std::make_error_code(fault->error);
  return m_inner.Remove(path);
}

// Exists has no step, so it is neither journalled nor made to fail.
bool FaultyFileSystem::Exists(const std::string& path) { return m_inner.Exists(path); }

std::error_code FaultyFileSystem::MakeFolder(const std::string& path) {
  if (const Fault* fault = Fires(Step::MakeFolder)) return std::make_error_code(fault->error);
  return m_inner.MakeFolder(path);
}

std::error_code FaultyFileSystem::ListFolder(const std::string& path, std::vector<Entry>& entries) {
  if (const Fault* fault = Fires(Step::List)) return std::make_error_code(fault->error);
  return m_inner.ListFolder(path, entries);
}

std::error_code FaultyFileSystem::SyncFolder(const std::string& path) {
  if (const Fault* fault = Fires(Step::SyncFolder)) return std::make_error_code(fault->error);
  return m_inner.SyncFolder(path);
}

}  // namespace Engine
