// The persistent data folder: saves, downloaded pictures and the log. Every write replaces its file
// atomically, so a crash, a full disk or a refused write never leaves a half-written record.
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
  // failed write is logged when it fails (and keeps the old file, as ever), and a second write of a
  // file still queued replaces the first. Every other operation waits for the queue first, so reads
  // always see what was written. Off by default.
  void SetWriteBehind(bool enabled);
  bool IsWriteBehind() const { return m_writer != nullptr; }
  // Waits until every queued write has been made (or has failed).
  void Flush() const;

  // $XDG_DATA_HOME/brackmere, or ~/.local/share/brackmere.
  static std::string DefaultDataFolder();

  const std::string& GetPersistentDataPath() const { return m_folder; }
  // The data folder and the name joined with "/"; the name is not checked.
  std::string GetPath(const std::string& name) const;

  // Nothing when the file does not exist (quietly) or cannot be read (logged).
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

  bool WriteNow(const std::string& path, std::string_view text);

  class Writer;

  std::string m_folder;
  FileSystem& m_fs;
  std::unique_ptr<Writer> m_writer;
};

// Creates or replaces a file at a path of its own (outside the data folder) the same atomic way;
// false, logged with the path and the reason, when the old file was kept.
bool WriteFileAtomically(const std::string& path, std::string_view data, FileSystem& fs = RealFileSystem());

}  // namespace Engine
