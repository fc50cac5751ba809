// The persistent data folder: saves, downloaded pictures and the log. Every write replaces its file
// atomically, so a crash, a full disk or a refused write never leaves a half-written record, and the
// writes of a batch (a save of every record) land together: after a crash the folder holds the
// whole batch or none of it.
//
// Names are relative to the data folder, with "/" between parts ("crosspromo/x.png"); an absolute
// name or one with an empty, "." or ".." part is refused with an error line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/SaveJournal.h"

namespace Engine {

class Storage {
 public:
  explicit Storage(std::string dataFolder, FileSystem& fs = RealFileSystem());
  // Waits for the queued writes.
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // Write-behind: WriteText queues the bytes for one background thread and returns true at once,
  // so a save never holds up a frame with the disk's flushes; the files are written in order, a
  // failed write is logged when it fails (and keeps the old file, as ever), and a write or batch
  // that arrives while the last queued one has not started joins it (a file written twice is
  // written once). Every other operation waits for the queue first, so reads always see what was
  // written. Off by default.
  void SetWriteBehind(bool enabled);
  bool IsWriteBehind() const { return m_writer != nullptr; }
  // Waits until every queued write has been made (or has failed).
  void Flush() const;

  // Writes made between BeginBatch and the matching CommitBatch are held and then made as one: a
  // journal holding all of them is written first, then each file is replaced, then the journal is
  // removed. A crash on the way leaves the journal, and FinishInterruptedSave writes its files again
  // at the next start, so the folder never holds some files of a batch with others of the one
  // before. Batches nest: the outermost commit writes. A batch that changes at most one file needs
  // no journal. CommitBatch is false (logged) when the batch could not be written whole; with
  // write-behind it returns at once, as WriteText does, and failures are logged when they happen.
  void BeginBatch();
  bool CommitBatch();
  bool IsInBatch() const { return m_batchDepth > 0; }
  // A batch for a scope; none when there is no storage.
  class Batch {
   public:
    explicit Batch(Storage* storage) : m_storage(storage) {
      if (m_storage) m_storage->BeginBatch();
    }
    explicit Batch(Storage& storage) : Batch(&storage) {}
    ~Batch() {
      if (m_storage) m_storage->CommitBatch();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Storage* m_storage;
  };

  // The journal's name in the data folder.
  static constexpr const char* kJournalName = "savejournal.txt";
  // Run at start-up before anything is read: writes again the files of a batch that a crash cut
  // short, and removes its journal. Returns how many files the journal held. A damaged one is set aside
  // as "savejournal.bad" (logged) and the files are left as they are.
  int FinishInterruptedSave();

  // For checking saves: from now on, after every write or batch this storage is asked to make, the
  // contents of every file written since are copied, as one journal-form file numbered in order
  // ("save-00001.txt", ...), into the folder (made when missing). Off when empty.
  void SetSaveRecordFolder(std::string folder);

  // $XDG_DATA_HOME/brackmere, or ~/.local/share/brackmere.
  static std::string DefaultDataFolder();

  const std::string& GetPersistentDataPath() const { return m_folder; }
  // The data folder and the name joined with "/"; the name is not checked.
  std::string GetPath(const std::string& name) const;

  // Nothing when the file does not exist (quietly) or cannot be read (logged). A batch's writes not
  // yet committed are read as written.
  std::optional<std::string> ReadText(const std::string& name) const;
  std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& name) const;
  // Creates or replaces the file, making missing folders; false (logged) when the old file was kept.
  // A file that already holds exactly these bytes is not written again (true).
  bool WriteText(const std::string& name, std::string_view text);
  bool WriteBytes(const std::string& name, std::span<const std::uint8_t> bytes);

  bool Exists(const std::string& name) const;
  // True when the file was removed; a missing file gives false without an error line.
  bool Delete(const std::string& name);
  bool CreateFolder(const std::string& name);
  // Moves a file to another name, replacing what is there; used to keep a bad file aside.
  bool Rename(const std::string& from, const std::string& to);
  // Removes the temporary files a crash during a write left anywhere in the data folder; run at
  // start-up, before anything writes. Returns how many were removed.
  int RemoveOrphanedTemporaries();

  // Whether a file name (no folder) is one of the temporary files writes make.
  static bool IsTemporaryName(std::string_view fileName);

 private:
  // The full path of a checked name, or nothing (logged) when the name is refused.
  std::optional<std::string> Resolve(const std::string& name, std::string_view action) const;
  int RemoveTemporariesIn(const std::string& folder);

  // A write or a batch on its way to the disk: names in the data folder and their new bytes.
  struct Job {
    SaveJournal::Files files;
    bool isBatch = false;
  };
  // Adds a file to a job, replacing an earlier text of the same name.
  static void Put(Job& job, const std::string& name, std::string text);
  void Submit(Job job);
  // Makes a job's writes, journalled when it replaces more than one file; runs on the writer
  // thread when there is one.
  bool Execute(const Job& job);
  void RemoveJournal();
  // The text a batch still holds for a name, or nullptr.
  const std::string* HeldInBatch(const std::string& name) const;
  void RecordSave(const Job& job);

  class Writer;

  std::string m_folder;
  FileSystem& m_fs;
  std::unique_ptr<Writer> m_writer;
  int m_batchDepth = 0;
  Job m_batch;
  // The files of a journal still on disk because its batch failed half-way; the next job writes
  // them again with its own. Used by the writing thread only.
  SaveJournal::Files m_unfinished;
  std::string m_recordFolder;
  Job m_recorded;  // every file written since the record began, as last written
  int m_recordCount = 0;
};

// Creates or replaces a file at a path of its own (outside the data folder) the same atomic way;
// false, logged with the path and the reason, when the old file was kept.
bool WriteFileAtomically(const std::string& path, std::string_view data, FileSystem& fs = RealFileSystem());

}  // namespace Engine
