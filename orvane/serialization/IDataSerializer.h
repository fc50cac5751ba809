// The interface of a record serializer: one record per file, in the save form of RecordText.h.
#pragma once

#include <optional>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "orvane/serialization/RecordText.h"

namespace Orvane::Serialization {

// A record is a plain class with a no-argument construction that describes its fields with
// `template <class F> static void Describe(F& f)`; that one description serves Save and Load.
class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Writes the record, creating the file or replacing all of it. False (logged) when the file
  // system refused; the file then still holds what it held before.
  template <Engine::Described T>
  bool Save(const T& data, const std::string& path) {
    return SaveText(RecordToText(Engine::WriteRecord(data)), path);
  }

  // The record in the file; nothing when there is no file. A file that is not a valid record (one
  // without a key the record requires included) also gives nothing, after an error line and after the file was put aside, so that the caller can
  // start afresh as on a first run without losing the old bytes. Never creates a file.
  template <Engine::Described T>
  std::optional<T> Load(const std::string& path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::string problem;
    std::optional<T> record = ReadRecordOf<T>(*text, problem);
    if (!record) PutAside(path, problem);
    return record;
  }

  // Load into a persister's record: true when the file held one; else the record is left as it is,
  // `onMissing` (when given) is logged as an info line, and false tells the caller to start a new
  // record.
  template <Engine::Described T>
  bool LoadInto(const std::string& path, T& record, const char* onMissing) {
    std::optional<T> loaded = Load<T>(path);
    if (!loaded) {
      if (onMissing) Engine::Log::Info(onMissing);
      return false;
    }
    record = std::move(*loaded);
    return true;
  }

  virtual bool Exists(const std::string& path) = 0;
  // Removes the file; nothing when there is none.
  virtual void Delete(const std::string& path) = 0;

  // The folder that save paths are formed in: this, a "/", a base name and an extension.
  virtual std::string GetPersistentDataPath() const = 0;

 protected:
  virtual bool SaveText(const std::string& text, const std::string& path) = 0;
  // The whole file; nothing when it does not exist. A file that exists but cannot be read is put
  // aside like a bad one (and gives nothing), so a later save does not replace it.
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
  // Keeps an unreadable file under another name, logging why it could not be used.
  virtual void PutAside(const std::string& path, const std::string& problem) = 0;
};

}  // namespace Orvane::Serialization
