// What the diary asks of a section's saved record: record found units and pages, and walk the
// recorded pages one at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pointclick/diary/DiaryUnitData.h"
#include "pointclick/diary/PageUnitData.h"

namespace Orvane::PointClick {

class IDiaryPersister {
 public:
  virtual ~IDiaryPersister() = default;

  // Appends the unit (repeats allowed); true.
  virtual bool AddDiaryUnit(const DiaryUnitData& unitData) = 0;
  // Appends the page unless one with its id is recorded.
  virtual void AddPageUnit(const PageUnitData& pageUnit) = 0;
  // The last recorded page, which becomes the current one; nothing without units or pages.
  virtual std::optional<PageUnitData> GetLast() = 0;
  // The current page; nothing without units or pages.
  virtual std::optional<PageUnitData> GetCurrent() = 0;
  // Steps to the following page and returns it; nothing (and no step) at the last one.
  virtual std::optional<PageUnitData> GetNext() = 0;
  // Steps to the preceding page and returns it; nothing at the first one.
  virtual std::optional<PageUnitData> GetPrev() = 0;
  // Whether GetNext / GetPrev would step now; the page arrows are enabled by these.
  virtual bool HasNext() const = 0;
  virtual bool HasPrev() const = 0;
  virtual const std::vector<DiaryUnitData>& GetDiaryUnits() const = 0;
  // A unit with exactly this id is recorded.
  virtual bool Exists(const std::string& id) const = 0;
};

}  // namespace Orvane::PointClick
