// The bar's display rules: which page is in view, the selection and its log line, and the slide.
#include "pointclick/inventory/InventoryView.h"

#include "engine/core/Log.h"
#include "orvane/locale/LocaleConstant.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/tween/CTweenMove.h"
#include "pointclick/PCConstants.h"
#include "pointclick/inventory/InventoryBar.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryDiary.h"
#include "pointclick/inventory/InventoryItem.h"
#include "pointclick/inventory/InventoryLog.h"
#include "pointclick/inventory/InventoryTrigger.h"

namespace Orvane::PointClick {

// Must run while the bar stands at its shown place: the anchored position read here becomes the
// target of the show move and the base of the hidden one. The tweens and the trigger have to be
// ready before the closing SetVisible, which uses both.
void InventoryView::Init(InventoryController* inventoryController, Locale::LocalizationManager* locManager) {
  m_inventoryController = inventoryController;
  m_locManager = locManager;
  if (m_rectTransform) {
    const Engine::Vec2 size = m_rectTransform->GetSize();
    m_height = size.y;
    FitToHud();
    m_initialInventoryPos = m_rectTransform->GetAnchoredPosition();
  }
  m_curShownInventoryBar = 0;

  m_tweener.Add(m_leftIconObjs);
  if (m_rectTransform) {
    Engine::SceneObject* bar = m_rectTransform->GetSceneObject();
    // Hidden means one bar height lower: a bar resting at y = 10 with a height of 120 hides at y =
    // -110.
    const Engine::Vec2 hidden{m_initialInventoryPos.x, m_initialInventoryPos.y - m_height};
    m_tweener.Add(std::make_shared<Tween::CTweenMove>(ShowBarTweenId, bar, m_initialInventoryPos, ShowTweenDuration,
                                                      Tween::Easing::Linear, Tween::TargetType::Rect));
    m_tweener.Add(std::make_shared<Tween::CTweenMove>(HideBarTweenId, bar, hidden, ShowTweenDuration,
                                                      Tween::Easing::Linear, Tween::TargetType::Rect));
  }
  for (size_t i = 0; i < m_inventoryBars.size(); ++i) {
    if (!m_inventoryBars[i]) continue;
    m_inventoryBars[i]->Setup(this, static_cast<int>(i));
    // Page 0 is shown here directly, since SwapVisibilityBars returns early when asked for the
    // page that is already current.
    m_inventoryBars[i]->SetShow(i == 0);
  }
  if (m_inventoryTrigger) m_inventoryTrigger->Setup(inventoryController);
  SetVisible(false, true);
}

void InventoryView::FitToHud() {
  if (!m_rectTransform || !m_hud || !m_hud->GetRect()) return;
  const float hudWidth = m_hud->GetRect()->GetSize().x;
  // Called every frame, so an unchanged HUD width ends it here. The initial -1 lets the first call
  // through. A change of the bar's width or of m_sideSpaceWidth alone is not picked up until the
  // HUD's width changes too.
  if (hudWidth == m_fittedHudWidth) return;
  m_fittedHudWidth = hudWidth;
  const float width = m_rectTransform->GetSize().x;
  const float room = hudWidth - m_sideSpaceWidth;
  // A HUD of 1000 with a side space of 100 leaves room for 900: a bar 1200 wide gets factor 0.75,
  // one 800 wide keeps 1. A room of zero or less also gives 1, so the scale never becomes zero or
  // negative.
  const float factor = width > room && width > 0.0f && room > 0.0f ? room / width : 1.0f;
  m_rectTransform->SetLocalScale({factor, factor});
}

// Every page is updated, the hidden ones included.
void InventoryView::UpdateInventoryView(float dt) {
  FitToHud();
  m_tweener.Update(dt);
  if (m_inventoryLog) m_inventoryLog->UpdateInventoryLog(dt);
  for (InventoryBar* bar : m_inventoryBars)
    if (bar) bar->UpdateBar(dt);
}

void InventoryView::ShowHud(bool flag) {
  if (m_hud) m_hud->SetActive(flag);
}

void InventoryView::SetVisible(bool isVisible, bool force) {
  // Stopped first, because the show and hide moves drive the same anchored position and the
  // tweener plays its tweens simultaneously.
  m_tweener.Stop();
  m_tweener.PlayExistingTween({isVisible ? ShowBarTweenId : HideBarTweenId});
  if (force) m_tweener.FastForward();
  // Needed besides the page change below, which clears the selection only when another page was
  // shown.
  ClearSelection();
  SwapVisibilityBars(0);
  if (m_inventoryTrigger) m_inventoryTrigger->ChangeSprite(isVisible ? InventoryTrigger::OpenSprite : InventoryTrigger::ClosedSprite);
  if (m_inventoryController) m_inventoryController->SetShowing(isVisible);
  if (!isVisible) {
    AnimateInventoryDiary(false);
    if (m_inventoryLog) m_inventoryLog->SetVisible(false);
  }
}

// Keeps the id held here and the controller's copy in step; an empty id means that nothing is
// selected.
void InventoryView::Select(const std::string& inventoryId) {
  m_selectedInventoryId = inventoryId;
  if (m_inventoryController) m_inventoryController->SetSelectedInventory(inventoryId);
}

bool InventoryView::SetSelectedInventory(const std::string& inventoryId) {
  if (inventoryId.empty()) return false;
  // Has to come before Select and ShowLog: it empties the selected id and hides the log, so run
  // later it would undo both.
  ClearSelection();
  Select(inventoryId);
  std::string text = m_locManager ? m_locManager->GetLocalizedText(inventoryId) : inventoryId;
  // A missing translation comes back as a marker text, not as a failure. The raw id is shown in
  // its place, as it is without a localization manager, and the selection still succeeds.
  if (text == Locale::LocaleConstant::NotFoundLocaleText) {
    if (PCConstants::IsDebugMode)
      Engine::Log::Info(inventoryId + " is not in any of the localized files, set to default textId");
    text = inventoryId;
  }
  if (m_inventoryLog) m_inventoryLog->ShowLog(text, true, true);
  return true;
}

// Goes through all pages, not just the shown one, then empties the id here and in the controller.
void InventoryView::ClearSelection() {
  for (InventoryBar* bar : m_inventoryBars)
    if (bar) bar->ClearSelection();
  Select("");
  if (m_inventoryLog) m_inventoryLog->SetVisible(false);
}

// Walks the pages in order and stops at the first with a free slot. Null entries are skipped.
void InventoryView::AddInventory(std::shared_ptr<Engine::Sprite> inventorySprite, const InventoryUnitData& inventoryData,
                                 bool isNewEntry) {
  for (size_t i = 0; i < m_inventoryBars.size(); ++i) {
    InventoryBar* bar = m_inventoryBars[i];
    if (!bar) continue;
    if (bar->IsFull()) {
      bar->SetShow(false);
      continue;
    }
    SwapVisibilityBars(static_cast<int>(i));
    // Moving the sprite inside the loop is fine because the method returns after the first page
    // that takes it.
    bar->AddInventory(std::move(inventorySprite), inventoryData, isNewEntry);
    // A new entry slides the bar in so that the player sees it arrive; any other entry slides it
    // out. Either way the selection is dropped.
    SetVisible(isNewEntry, false);
    return;
  }
  // Every page is full: the item stays held but has no slot.
}

// With the same id on several pages, the earliest page wins; null when no page has it.
InventoryBar* InventoryView::GetInventoryBarByItem(const std::string& inventoryId) const {
  for (InventoryBar* bar : m_inventoryBars)
    if (bar && bar->IsInventoryItemInBar(inventoryId)) return bar;
  return nullptr;
}

void InventoryView::RemoveAllInventory() {
  for (InventoryBar* bar : m_inventoryBars)
    if (bar) bar->RemoveAllInventory();
}

// Asking for the current page does nothing and keeps the selection; a real change drops it. Both
// indexes are checked against the list, since Init and SetVisible ask for page 0 even when there
// are no pages.
void InventoryView::SwapVisibilityBars(int newShownBar) {
  if (newShownBar == m_curShownInventoryBar) return;
  ClearSelection();
  const auto count = static_cast<int>(m_inventoryBars.size());
  if (m_curShownInventoryBar >= 0 && m_curShownInventoryBar < count && m_inventoryBars[m_curShownInventoryBar])
    m_inventoryBars[m_curShownInventoryBar]->SetShow(false);
  m_curShownInventoryBar = newShownBar;
  if (newShownBar >= 0 && newShownBar < count && m_inventoryBars[newShownBar]) m_inventoryBars[newShownBar]->SetShow(true);
}

// Moves on only from a full page to one that holds something, and doesn't wrap round. With page 0
// full and two items on page 1, it goes from 0 to 1; on a page 1 that isn't full it stays. The
// check of next against count also keeps the shown index below the end of the list.
void InventoryView::ShowNextInventoryBar() {
  const auto count = static_cast<int>(m_inventoryBars.size());
  const int next = m_curShownInventoryBar + 1;
  if (next >= count) return;
  InventoryBar* shown = m_inventoryBars[m_curShownInventoryBar];
  InventoryBar* nextBar = m_inventoryBars[next];
  if (!shown || !nextBar || !shown->IsFull() || !nextBar->HasAtLeastOneItem()) return;
  SwapVisibilityBars(next);
  if (m_inventoryController) m_inventoryController->OnSelectBar();
}

// Unlike the step forward, this asks nothing of the page it goes to; page 0 is the end.
void InventoryView::ShowPrevInventoryBar() {
  if (m_curShownInventoryBar <= 0) return;
  SwapVisibilityBars(m_curShownInventoryBar - 1);
  if (m_inventoryController) m_inventoryController->OnSelectBar();
}

// Goes back a single page per call, even if the page before is empty as well. Page 0 stays in view
// when empty. The step goes through ShowPrevInventoryBar, so the controller hears OnSelectBar as
// it does for an arrow.
void InventoryView::RefreshVisibilityInventoryBar() {
  const auto count = static_cast<int>(m_inventoryBars.size());
  if (m_curShownInventoryBar <= 0 || m_curShownInventoryBar >= count) return;
  InventoryBar* shown = m_inventoryBars[m_curShownInventoryBar];
  if (shown && !shown->HasAtLeastOneItem()) ShowPrevInventoryBar();
}

// NewDiaryText goes to the log as it stands, with no localization lookup. Hiding the bar through
// SetVisible ends both the icon's animation and the log line.
void InventoryView::OnAddNewDiaryEntry() {
  AnimateInventoryDiary(true);
  if (m_inventoryLog) m_inventoryLog->ShowLog(NewDiaryText, true, false);
}

void InventoryView::AnimateInventoryDiary(bool isPlay) {
  if (m_inventoryDiary) m_inventoryDiary->AnimateInventoryDiary(isPlay);
}

}  // namespace Orvane::PointClick
