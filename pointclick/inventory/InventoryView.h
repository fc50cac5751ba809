// The inventory bar: pages of slots sliding up from the bottom of the playing view, with the
// toggle button, the diary icon and the log; it shows what the controller holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenChainer.h"
#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class InventoryBar;
class InventoryController;
class InventoryDiary;
class InventoryLog;
class InventoryTrigger;

class InventoryView : public Engine::Component {
 public:
  static inline const std::string ShowBarTweenId = "onshowbar";
  static inline const std::string HideBarTweenId = "onhidebar";
  static constexpr float ShowTweenDuration = 0.3f;
  static inline const std::string NewDiaryText = "New Diary Entry";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_rectTransform", &InventoryView::m_rectTransform);
    f.Field("m_inventoryBars", &InventoryView::m_inventoryBars);
    f.Field("m_inventoryTrigger", &InventoryView::m_inventoryTrigger);
    f.Field("m_hud", &InventoryView::m_hud);
    f.Field("m_inventoryLog", &InventoryView::m_inventoryLog);
    f.Field("m_inventoryDiary", &InventoryView::m_inventoryDiary);
    f.Field("m_leftIconObjs", &InventoryView::m_leftIconObjs);
    f.Field("m_sideSpaceWidth", &InventoryView::m_sideSpaceWidth);
  }

  Engine::RectTransform* m_rectTransform = nullptr;
  std::vector<InventoryBar*> m_inventoryBars;
  InventoryTrigger* m_inventoryTrigger = nullptr;
  Engine::SceneObject* m_hud = nullptr;
  InventoryLog* m_inventoryLog = nullptr;
  InventoryDiary* m_inventoryDiary = nullptr;
  std::vector<Engine::SceneObject*> m_leftIconObjs;
  float m_sideSpaceWidth = 0.0f;

  // Fits the bar into the HUD, builds the show and hide moves, sets the pages and the trigger up and
  // hides the bar at once.
  void Init(InventoryController* inventoryController, Locale::LocalizationManager* locManager);
  void UpdateInventoryView(float dt);
  void ShowHud(bool flag);
  // Slides the bar in or out (at once when forced), drops the selection and brings page 0 back.
  void SetVisible(bool isVisible, bool force);
  // Selects an item and shows its name in the log; an empty id is refused.
  bool SetSelectedInventory(const std::string& inventoryId);
  void ClearSelection();
  // Into the first page that is not full (which becomes the shown page); with every page full the
  // item is not displayed.
  void AddInventory(std::shared_ptr<Engine::Sprite> inventorySprite, const InventoryUnitData& inventoryData,
                    bool isNewEntry);
  InventoryBar* GetInventoryBarByItem(const std::string& inventoryId) const;
  void RemoveCurrentSelectedInventory() { m_selectedInventoryId.clear(); }
  void RemoveAllInventory();
  // Bound to the page arrows.
  void ShowNextInventoryBar();
  void ShowPrevInventoryBar();
  // Back one page when the shown page is empty.
  void RefreshVisibilityInventoryBar();
  void OnAddNewDiaryEntry();
  void AnimateInventoryDiary(bool isPlay);

  int CurShownInventoryBar() const { return m_curShownInventoryBar; }
  const std::string& SelectedInventoryId() const { return m_selectedInventoryId; }
  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 private:
  void SwapVisibilityBars(int newShownBar);
  // Scales the bar down uniformly when it is wider than the HUD less the side space, and back to
  // its own size when the HUD is wide enough; run at set-up and whenever the HUD's width changes.
  void FitToHud();
  void Select(const std::string& inventoryId);

  InventoryController* m_inventoryController = nullptr;
  Locale::LocalizationManager* m_locManager = nullptr;
  int m_curShownInventoryBar = 0;
  std::string m_selectedInventoryId;
  Engine::Vec2 m_initialInventoryPos{};
  float m_height = 0.0f;
  float m_fittedHudWidth = -1.0f;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Orvane::PointClick
