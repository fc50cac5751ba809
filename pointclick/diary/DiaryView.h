// One section of the diary book: its authored pages below m_unitGroup, named by section and
// index, and the page shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "pointclick/diary/IDiaryView.h"

namespace Engine {
class SceneObject;
}

namespace Orvane::PointClick {

class DiaryUnit;

class DiaryView : public Engine::Component, public IDiaryView {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_unitGroup", &DiaryView::m_unitGroup);
    f.Field("m_type", &DiaryView::m_type);
  }

  DiaryType GetDiaryType() const override { return m_type; }
  bool IsDiaryShowing() const override { return m_isDiaryShowing; }
  // Names page i "page" + section name + i (hierarchy order, inactive pages too), sets up its units
  // and fills its texts with their localized texts.
  void SetupDiary(DiaryController& controller) override;
  void SetActive(bool flag) override;
  void UpdateDiaryView(float) override {}
  void ShowDiaryPage(const std::string& id, const std::vector<DiaryUnitData>& unitsData) override;
  const std::vector<PageUnit*>& GetPages() const override { return m_pages; }
  Engine::Vec2 GetUnitPos(const std::string& id) const override;
  std::shared_ptr<Engine::Sprite> GetUnitSprite(const std::string& id) const override;

  // The page arrows: turn this section's page through the controller.
  void ShowNext();
  void ShowPrev();

  // The page shown, or null.
  PageUnit* GetCurShowing() const { return m_curShowing; }
  // The page with that id, or null.
  PageUnit* GetPage(const std::string& pageId) const;
  void SetUnitGroup(Engine::SceneObject* unitGroup) { m_unitGroup = unitGroup; }
  void SetType(DiaryType type) { m_type = type; }

 private:
  DiaryUnit* FindUnit(const std::string& id) const;

  Engine::SceneObject* m_unitGroup = nullptr;
  DiaryType m_type = DiaryType::Diary;
  std::map<std::string, PageUnit*> m_pageUnits;
  std::vector<PageUnit*> m_pages;
  PageUnit* m_curShowing = nullptr;
  bool m_isDiaryShowing = false;
  DiaryController* m_controller = nullptr;
};

}  // namespace Orvane::PointClick
