// One section of the diary book: its authored pages below m_unitGroup, named by section and
// index, and the page shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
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
    f.Field("m_prevButton", &DiaryView::m_prevButton);
    f.Field("m_nextButton", &DiaryView::m_nextButton);
    f.Field("m_tab", &DiaryView::m_tab);
    f.Field("m_tabSprite", &DiaryView::m_tabSprite);
    f.Field("m_tabOpenSprite", &DiaryView::m_tabOpenSprite);
  }

  // The seen opacity of an arrow with no page to turn to.
  static constexpr float DisabledArrowAlpha = 0.3f;

  // All optional: the page arrows, and the section's tab with its closed and open pictures.
  Engine::Button* m_prevButton = nullptr;
  Engine::Button* m_nextButton = nullptr;
  Engine::Picture* m_tab = nullptr;
  std::shared_ptr<Engine::Sprite> m_tabSprite;
  std::shared_ptr<Engine::Sprite> m_tabOpenSprite;

  DiaryType GetDiaryType() const override { return m_type; }
  bool IsDiaryShowing() const override { return m_isDiaryShowing; }
  // Names page i "page" + section name + i (hierarchy order, inactive pages too), sets up its units
  // and fills its texts with their localized texts.
  void SetupDiary(DiaryController& controller) override;
  // Shows or hides the section, and draws its tab open or closed.
  void SetActive(bool flag) override;
  // A disabled arrow takes no taps and is drawn faint.
  void SetPageArrows(bool canPrev, bool canNext) override;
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
