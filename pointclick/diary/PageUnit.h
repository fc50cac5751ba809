// One authored page of a diary section: holds its units and shows the found ones.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "pointclick/diary/DiaryUnitData.h"

namespace Orvane::PointClick {

class DiaryUnit;

class PageUnit : public Engine::Component {
 public:
  template <class F>
  static void Describe(F&) {}

  // Takes its page id and registers every DiaryUnit below it (inactive ones too), each set up with
  // that id and hidden. A unit id met twice on the page keeps the first unit (logged).
  void SetupPage(const std::string& pageId);
  // Makes the page active by flag. Hiding hides every unit; showing shows each unit listed in
  // unitsData and leaves the others as they are.
  void Show(bool flag, const std::vector<DiaryUnitData>& unitsData);

  const std::string& GetId() const { return m_id; }
  // The unit with that id on this page, or null.
  DiaryUnit* GetUnit(const std::string& unitId) const;
  // The registered units in page (hierarchy) order.
  const std::vector<DiaryUnit*>& GetUnits() const { return m_units; }

 private:
  std::string m_id;
  std::vector<DiaryUnit*> m_units;
};

}  // namespace Orvane::PointClick
