// A record of every field kind, and a persister that follows the game's pattern (load, or
// build the starting record and write it at once) while noting each call it gets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "tests/orvane/serialization/SaveForms.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/serialization/IDataSerializer.h"
#include "orvane/serialization/IPersister.h"

namespace SerializationTest {

enum class Mood { Calm = 0, Busy = 2 };

// One of every kind of field a record can have, each with a value set at construction.
struct MixedRec {
  int m_count = 7;
  Mood m_mood = Mood::Busy;
  std::string m_title = "untitled";
  std::vector<int> m_numbers = {1, 2};
  std::vector<std::string> m_names;
  SettingsRec m_settings{0.5f, 0.25f, "fr"};
  std::vector<PuzzleRec> m_units;
  std::optional<std::vector<int>> m_maybe;
  bool operator==(const MixedRec&) const = default;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_count", &MixedRec::m_count);
    f.Field("m_mood", &MixedRec::m_mood);
    f.Field("m_title", &MixedRec::m_title);
    f.Field("m_numbers", &MixedRec::m_numbers);
    f.Field("m_names", &MixedRec::m_names);
    f.Field("m_settings", &MixedRec::m_settings);
    f.Field("m_units", &MixedRec::m_units);
    f.Field("m_maybe", &MixedRec::m_maybe);
  }
};

// A record persister as the game writes them, over any record type.
template <class Record>
class TestPersister : public Engine::Component, public Orvane::Serialization::IPersister {
 public:
  TestPersister(std::string fileName, Record starting, std::vector<std::string>* journal, bool keepOnReset = false)
      : m_fileName(std::move(fileName)), m_starting(std::move(starting)), m_journal(journal), m_keepOnReset(keepOnReset) {}

  void Init(Orvane::Serialization::IDataSerializer& serializer) override {
    Note("init");
    m_path = serializer.GetPersistentDataPath() + "/" + m_fileName;
    if (std::optional<Record> loaded = serializer.template Load<Record>(m_path)) {
      m_data = std::move(*loaded);
    } else {
      m_data = m_starting;
      serializer.Save(m_data, m_path);
    }
  }
  void StartPersister(Orvane::Serialization::GamePersisters& persisters) override {
    Note("start");
    m_startedWith = &persisters;
  }
  void Save(Orvane::Serialization::IDataSerializer& serializer) override {
    Note("save");
    serializer.Save(m_data, m_path);
  }
  void Reset(Orvane::Serialization::IDataSerializer& serializer) override {
    Note("reset");
    if (m_keepOnReset) return;
    m_data = m_starting;
    serializer.Save(m_data, m_path);
  }

  // The records a first run starts with, without touching any file.
  void UseStartingRecord() { m_data = m_starting; }

  Record m_data;
  Orvane::Serialization::GamePersisters* m_startedWith = nullptr;

 private:
  void Note(const char* call) {
    if (m_journal) m_journal->push_back(std::string(call) + ":" + m_fileName);
  }

  std::string m_fileName;
  std::string m_path;
  Record m_starting;
  std::vector<std::string>* m_journal;
  bool m_keepOnReset;
};

}  // namespace SerializationTest
