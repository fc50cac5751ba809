// The record serializer of the game: records as compact JSON files in the persistent data folder,
// written through Storage so that every save replaces its file atomically.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "orvane/serialization/IDataSerializer.h"

namespace Engine {
class Storage;
}

namespace Orvane::Serialization {

// Paths are either full paths inside the data folder (GetPersistentDataPath() + "/" + name) or
// names relative to it; a path anywhere else is refused with an error line.
class JsonDataSerializer : public IDataSerializer {
 public:
  // Without a storage nothing is found and every save is refused (logged).
  explicit JsonDataSerializer(Engine::Storage* storage = nullptr) : m_storage(storage) {}

  void SetStorage(Engine::Storage* storage) { m_storage = storage; }
  Engine::Storage* GetStorage() const { return m_storage; }

  bool Exists(const std::string& path) override;
  void Delete(const std::string& path) override;
  // Empty without a storage.
  std::string GetPersistentDataPath() const override;

  // The name in the data folder that a path stands for; nothing (logged) when it is outside.
  std::optional<std::string> NameOf(const std::string& path, const char* action) const;

 protected:
  bool SaveText(const std::string& text, const std::string& path) override;
  std::optional<std::string> LoadText(const std::string& path) override;
  void PutAside(const std::string& path, const std::string& problem) override;

 private:
  // "<name>.corrupt", or "<name>.corrupt.<n>" for the first n free, so no earlier copy is lost.
  std::optional<std::string> FreeAsideName(const std::string& name) const;

  Engine::Storage* m_storage;
  // Bad files that could not be moved aside: saves must not replace them, or their bytes are gone.
  std::set<std::string> m_heldBack;
};

}  // namespace Orvane::Serialization
