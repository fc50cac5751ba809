// What the diary controller asks of a section view: set up its pages, show one, and answer where a
// unit is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "pointclick/diary/DiaryType.h"
#include "pointclick/diary/DiaryUnitData.h"

namespace Engine {
class Sprite;
}

namespace Orvane::PointClick {

class DiaryController;
class PageUnit;

class IDiaryView {
 public:
  virtual ~IDiaryView() = default;

  virtual DiaryType GetDiaryType() const = 0;
  // A page has been shown since set-up.
  virtual bool IsDiaryShowing() const = 0;
  virtual void SetupDiary(DiaryController& controller) = 0;
  virtual void SetActive(bool flag) = 0;
  // Enables the page arrows that have a page to turn to; a view without arrows ignores it.
  virtual void SetPageArrows(bool /*canPrev*/, bool /*canNext*/) {}
  virtual void UpdateDiaryView(float dt) = 0;
  // Hides the page shown and shows the page with that id (if any) with the found units.
  virtual void ShowDiaryPage(const std::string& id, const std::vector<DiaryUnitData>& unitsData) = 0;
  // The pages in hierarchy order.
  virtual const std::vector<PageUnit*>& GetPages() const = 0;
  // The anchored position of the unit on any page; zero when there is none.
  virtual Engine::Vec2 GetUnitPos(const std::string& id) const = 0;
  // The unit's picture, or null.
  virtual std::shared_ptr<Engine::Sprite> GetUnitSprite(const std::string& id) const = 0;
};

}  // namespace Orvane::PointClick
