// The file operations that storage is built on, behind a seam: PosixFileSystem does them for real,
// FaultyFileSystem makes chosen ones fail so that tests can show saved data survives.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {

class FileSystem {
 public:
  using Handle = int;
  enum class EntryKind { File, Folder, Other };  // Other: links, devices; never followed
  struct Entry {
    std::string name;
    EntryKind kind;
  };

  virtual ~FileSystem() = default;

  virtual std::error_code ReadFile(const std::string& path, std::string& contents) = 0;
  // Creates a new file for writing; fails when anything already has that path.
  virtual std::error_code CreateNew(const std::string& path, Handle& handle) = 0;
  // Writes every byte or says why not (some bytes may have reached the file then).
  virtual std::error_code Write(Handle handle, const void* data, size_t size) = 0;
  // Pushes what was written down to the disk (fsync).
  virtual std::error_code Sync(Handle handle) = 0;
  // Releases the handle, even when it reports an error.
  virtual std::error_code Close(Handle handle) = 0;
  // Replaces `to` in one step when both are in the same folder.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  virtual std::error_code Remove(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // Makes the folder and any missing parents; an existing folder is fine.
  virtual std::error_code MakeFolder(const std::string& path) = 0;
  // The entries directly in a folder, without "." and "..", in no particular order.
  virtual std::error_code ListFolder(const std::string& path, std::vector<Entry>& entries) = 0;
  // Makes a rename in the folder survive a power loss.
  virtual std::error_code SyncFolder(const std::string& path) = 0;
};

class PosixFileSystem : public FileSystem {
 public:
  std::error_code ReadFile(const std::string& path, std::string& contents) override;
  std::error_code CreateNew(const std::string& path, Handle& handle) override;
  std::error_code Write(Handle handle, const void* data, size_t size) override;
  std::error_code Sync(Handle handle) override;
  std::error_code Close(Handle handle) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::error_code MakeFolder(const std::string& path) override;
  std::error_code ListFolder(const std::string& path, std::vector<Entry>& entries) override;
  std::error_code SyncFolder(const std::string& path) override;
};

// The process's real file system.
FileSystem& RealFileSystem();

// Passes every call to another file system, except the ones a test has set to fail.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Step { Read, Create, Write, Sync, Close, Rename, Remove, MakeFolder, List, SyncFolder };
  struct Fault {
    Step step;
    std::errc error = std::errc::io_error;
    int nth = 1;              // the nth call of the step from now on fails (1: the next one)
    size_t partialBytes = 0;  // a failing write first passes on this many of its bytes
    bool persists = false;    // every later call of the step fails too (a full disk)
  };

  explicit FaultyFileSystem(FileSystem& inner) : m_inner(inner) {}

  void Add(Fault fault) { m_faults.push_back({fault, 0}); }
  void ClearFaults() { m_faults.clear(); }
  // Every step called so far, in order, failed or not.
  const std::vector<Step>& Journal() const { return m_journal; }

  std::error_code ReadFile(const std::string& path, std::string& contents) override;
  std::error_code CreateNew(const std::string& path, Handle& handle) override;
  std::error_code Write(Handle handle, const void* data, size_t size) override;
  std::error_code Sync(Handle handle) override;
  std::error_code Close(Handle handle) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::error_code MakeFolder(const std::string& path) override;
  std::error_code ListFolder(const std::string& path, std::vector<Entry>& entries) override;
  std::error_code SyncFolder(const std::string& path) override;

 private:
  // Records the call; the fault that fires on it, if any.
  const Fault* Fires(Step step);

  struct Armed {
    Fault fault;
    int seen;  // calls of its step since it was added
  };
  FileSystem& m_inner;
  std::vector<Armed> m_faults;
  std::vector<Step> m_journal;
};

}  // namespace Engine
