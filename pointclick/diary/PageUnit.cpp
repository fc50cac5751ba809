// Setting up a diary page and showing the units the player has found on it.
#include "pointclick/diary/PageUnit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "pointclick/diary/DiaryUnit.h"

namespace Orvane::PointClick {

// Gathers the units below a page and reveals those whose ids appear in the found list. SetupPage
// must come first, since Show and GetUnit work from the list it fills. Hiding goes through each
// unit so that it can let go of its picture.
void PageUnit::SetupPage(const std::string& pageId) {
  m_id = pageId;
  m_units.clear();
  for (DiaryUnit* unit : GetSceneObject()->GetComponents<DiaryUnit>(Engine::Search::All)) {
    unit->SetupUnit(pageId);
    // Checked after SetupUnit, so a rejected duplicate is already hidden, and Show never reaches
    // it.
    if (GetUnit(unit->GetId())) {
      Engine::Log::Error("diary unit " + unit->GetId() + " is on page " + pageId + " twice; the first is kept");
      continue;
    }
    m_units.push_back(unit);
  }
}

void PageUnit::Show(bool flag, const std::vector<DiaryUnitData>& unitsData) {
  GetSceneObject()->SetActive(flag);
  if (!flag) {
    for (DiaryUnit* unit : m_units) unit->Show(false);
    return;
  }
  for (DiaryUnit* unit : m_units) {
    bool found = std::any_of(unitsData.begin(), unitsData.end(),
                             [&](const DiaryUnitData& data) { return data.m_id == unit->GetId(); });
    // The others need no call: SetupUnit or the last hiding left them inactive.
    if (found) unit->Show(true);
  }
}

DiaryUnit* PageUnit::GetUnit(const std::string& unitId) const {
  for (DiaryUnit* unit : m_units)
    if (unit->GetId() == unitId) return unit;
  return nullptr;
}

}  // namespace Orvane::PointClick
