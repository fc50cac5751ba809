// The page walk of a diary section over its recorded pages, and the shared file steps.
#include "pointclick/diary/NotePersister.h"

#include <algorithm>

#include "orvane/serialization/IDataSerializer.h"

namespace Orvane::PointClick {

// Keeps a section's found units and pages in memory and walks the pages with one shared index,
// m_curShowingIdx. GetLast jumps to the end, GetNext and GetPrev move one step when HasNext and
// HasPrev allow it, and GetCurrent only reads. Adding units or pages neither moves the index nor
// writes a file. Loading and resetting put it back to 0.
bool NotePersister::AddDiaryUnit(const DiaryUnitData& unitData) {
  m_data.m_units.push_back(unitData);
  return true;
}

void NotePersister::AddPageUnit(const PageUnitData& pageUnit) {
  const auto& pages = m_data.m_pageUnits;
  bool known = std::any_of(pages.begin(), pages.end(), [&](const PageUnitData& p) { return p.m_id == pageUnit.m_id; });
  if (!known) m_data.m_pageUnits.push_back(pageUnit);
}

std::optional<PageUnitData> NotePersister::GetLast() {
  if (!HasPages()) return std::nullopt;
  m_curShowingIdx = static_cast<int32_t>(m_data.m_pageUnits.size()) - 1;
  return m_data.m_pageUnits[static_cast<size_t>(m_curShowingIdx)];
}

std::optional<PageUnitData> NotePersister::GetCurrent() {
  if (!HasPages()) return std::nullopt;
  // The index only ever points into the list, but a record reloaded under it must not be read past.
  if (m_curShowingIdx < 0 || static_cast<size_t>(m_curShowingIdx) >= m_data.m_pageUnits.size()) return std::nullopt;
  return m_data.m_pageUnits[static_cast<size_t>(m_curShowingIdx)];
}

bool NotePersister::HasNext() const {
  // The clamp to -1 keeps the sum from being negative at the unsigned cast. With three pages,
  // index 1 gives 2 < 3 and can step; index 2 gives 3 < 3 and cannot.
  return static_cast<size_t>(std::max(m_curShowingIdx, -1) + 1) < m_data.m_pageUnits.size();
}

bool NotePersister::HasPrev() const { return m_curShowingIdx > 0 && !m_data.m_pageUnits.empty(); }

std::optional<PageUnitData> NotePersister::GetNext() {
  if (!HasNext()) return std::nullopt;
  const size_t next = static_cast<size_t>(std::max(m_curShowingIdx, -1) + 1);
  m_curShowingIdx = static_cast<int32_t>(next);
  return m_data.m_pageUnits[next];
}

std::optional<PageUnitData> NotePersister::GetPrev() {
  if (!HasPrev()) return std::nullopt;
  // HasPrev ensures both values are at least 1, so the subtraction cannot wrap. An index beyond a
  // shortened list lands on its last page: index 5 with two pages gives min(5, 2) - 1 = 1.
  size_t prev = std::min(static_cast<size_t>(m_curShowingIdx), m_data.m_pageUnits.size()) - 1;
  m_curShowingIdx = static_cast<int32_t>(prev);
  return m_data.m_pageUnits[prev];
}

bool NotePersister::Exists(const std::string& id) const {
  const auto& units = m_data.m_units;
  return std::any_of(units.begin(), units.end(), [&](const DiaryUnitData& u) { return u.m_id == id; });
}

void NotePersister::LoadOrCreate(Serialization::IDataSerializer& serializer, const std::string& path,
                                 const char* onMissing) {
  m_curShowingIdx = 0;
  // A failed load discards whatever m_data holds and writes an empty record to path.
  if (!serializer.LoadInto(path, m_data, onMissing)) ResetTo(serializer, path);
}

void NotePersister::ResetTo(Serialization::IDataSerializer& serializer, const std::string& path) {
  m_data = NoteDiaryData{};
  m_curShowingIdx = 0;
  serializer.Save(m_data, path);
}

}  // namespace Orvane::PointClick
