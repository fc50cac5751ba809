// The saved record of one diary section and the walk through its recorded pages. The base does no
// file work; NoteDiaryPersister and NoteSolutionPersister give each section its file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/diary/IDiaryPersister.h"
#include "pointclick/diary/NoteDiaryData.h"

namespace Orvane::PointClick {

class NotePersister : public Engine::Component, public Serialization::IPersister, public IDiaryPersister {
 public:
  template <class F>
  static void Describe(F&) {}

  bool AddDiaryUnit(const DiaryUnitData& unitData) override;
  void AddPageUnit(const PageUnitData& pageUnit) override;
  std::optional<PageUnitData> GetLast() override;
  std::optional<PageUnitData> GetCurrent() override;
  std::optional<PageUnitData> GetNext() override;
  std::optional<PageUnitData> GetPrev() override;
  bool HasNext() const override;
  bool HasPrev() const override;
  const std::vector<DiaryUnitData>& GetDiaryUnits() const override { return m_data.m_units; }
  bool Exists(const std::string& id) const override;

  void Init(Serialization::IDataSerializer&) override {}
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer&) override {}
  void Reset(Serialization::IDataSerializer&) override {}

  // The live record.
  NoteDiaryData& GetModel() { return m_data; }
  const NoteDiaryData& GetModel() const { return m_data; }
  // Index into the recorded pages of the page shown; 0 at every start, never saved.
  int32_t GetCurShowingIdx() const { return m_curShowingIdx; }

 protected:
  // Loads the file at path; without a usable one writes an empty record there, after `onMissing`
  // (when given) has been logged.
  void LoadOrCreate(Serialization::IDataSerializer& serializer, const std::string& path,
                    const char* onMissing = nullptr);
  // Empties the record, writes it and starts the walk again at the first page.
  void ResetTo(Serialization::IDataSerializer& serializer, const std::string& path);

  NoteDiaryData m_data;
  int32_t m_curShowingIdx = 0;

 private:
  bool HasPages() const { return !m_data.m_units.empty() && !m_data.m_pageUnits.empty(); }
};

}  // namespace Orvane::PointClick
