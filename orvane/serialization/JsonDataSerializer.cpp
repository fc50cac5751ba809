// Save files through Storage, and what happens to a file that cannot be read as a record.
#include "orvane/serialization/JsonDataSerializer.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

namespace Orvane::Serialization {

namespace {

// Bounds the search in FreeAsideName. Counting the unnumbered name, up to 1001 copies of one file
// can be kept; after that PutAside finds no name and holds the file back where it is.
constexpr int kMaxAsideCopies = 1000;

}  // namespace

std::string JsonDataSerializer::GetPersistentDataPath() const {
  return m_storage ? m_storage->GetPersistentDataPath() : std::string();
}

std::optional<std::string> JsonDataSerializer::NameOf(const std::string& path, const char* action) const {
  if (!m_storage) {
    Engine::Log::Error(std::string("no data folder: could not ") + action + " '" + path + "'");
    return std::nullopt;
  }
  // The slash belongs to the prefix so that a sibling folder does not match: with the folder
  // "/data/save", "/data/save/a.json" becomes "a.json", while "/data/save2/a.json" falls through
  // to the refusal below.
  const std::string prefix = m_storage->GetPersistentDataPath() + "/";
  if (path.starts_with(prefix)) return path.substr(prefix.size());
  if (path.starts_with("/")) {
    Engine::Log::Error(std::string("could not ") + action + " '" + path + "': it is outside the data folder '" +
                       m_storage->GetPersistentDataPath() + "'");
    return std::nullopt;
  }
  return path;
}

bool JsonDataSerializer::Exists(const std::string& path) {
  const std::optional<std::string> name = NameOf(path, "look for");
  // NameOf gives nothing without a storage, so testing the name first also guards the dereference.
  return name && m_storage->Exists(*name);
}

void JsonDataSerializer::Delete(const std::string& path) {
  const std::optional<std::string> name = NameOf(path, "delete");
  if (!name) return;
  m_storage->Delete(*name);
  // Lifts any hold on this name; otherwise SaveText would go on refusing it for the life of this
  // serializer.
  m_heldBack.erase(*name);
}

bool JsonDataSerializer::SaveText(const std::string& text, const std::string& path) {
  const std::optional<std::string> name = NameOf(path, "save");
  if (!name) return false;
  // Holds are keyed by the relative name, so a full path and its short form meet the same entry.
  if (m_heldBack.contains(*name)) {
    Engine::Log::Error("did not save '" + m_storage->GetPath(*name) +
                       "': it holds a record that could not be read or moved aside, and saving would lose it");
    return false;
  }
  return m_storage->WriteText(*name, text);
}

std::optional<std::string> JsonDataSerializer::LoadText(const std::string& path) {
  const std::optional<std::string> name = NameOf(path, "load");
  if (!name) return std::nullopt;
  std::optional<std::string> text = m_storage->ReadText(*name);
  // Storage has logged the reason; the file must still not be replaced by a fresh record.
  if (!text && m_storage->Exists(*name)) PutAside(path, "it could not be read");
  // Still empty after PutAside, so Load returns before parsing and does not put the file aside a
  // second time.
  return text;
}

std::optional<std::string> JsonDataSerializer::FreeAsideName(const std::string& name) const {
  const std::string base = name + ".corrupt";
  if (!m_storage->Exists(base)) return base;
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string numbered = base + "." + std::to_string(n);
    if (!m_storage->Exists(numbered)) return numbered;
  }
  return std::nullopt;
}

void JsonDataSerializer::PutAside(const std::string& path, const std::string& problem) {
  const std::optional<std::string> name = NameOf(path, "put aside");
  if (!name) return;
  const std::string full = m_storage->GetPath(*name);
  const std::optional<std::string> aside = FreeAsideName(*name);
  // A successful rename frees the original name, so the next save creates a new file there. No
  // free name and a failed rename both fall through to the hold below.
  if (aside && m_storage->Rename(*name, *aside)) {
    Engine::Log::Error("the save file '" + full + "' is not a valid record (" + problem + "); kept it as '" +
                       m_storage->GetPath(*aside) + "'; the record starts afresh");
    return;
  }
  // The hold is kept in memory only; a new serializer starts without it and meets the file again
  // on its next load.
  m_heldBack.insert(*name);
  Engine::Log::Error("the save file '" + full + "' is not a valid record (" + problem +
                     ") and could not be moved aside; it is left as it is and not saved over");
}

}  // namespace Orvane::Serialization
