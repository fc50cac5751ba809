// Setting up a diary section's pages and showing one of them.
#include "pointclick/diary/DiaryView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/diary/DiaryText.h"
#include "pointclick/diary/DiaryUnit.h"
#include "pointclick/diary/PageUnit.h"

namespace Orvane::PointClick {

// Turns the objects below a group into a section's pages, keyed by generated ids, and swaps which
// one is visible. SetupDiary has to run first: page and unit lookups work from the map and list it
// fills, and the arrow handlers need the controller it stores. ShowDiaryPage then opens a page by
// id with the found units, while arrow taps go back to the controller.
void DiaryView::SetupDiary(DiaryController& controller) {
  m_controller = &controller;
  m_pageUnits.clear();
  m_pages.clear();
  m_curShowing = nullptr;
  m_isDiaryShowing = false;
  if (!m_unitGroup) {
    Engine::Log::Error("diary view " + DiaryTypeName(m_type) + " has no page group");
    return;
  }
  std::vector<PageUnit*> pages = m_unitGroup->GetComponents<PageUnit>(Engine::Search::All);
  for (size_t i = 0; i < pages.size(); ++i) {
    PageUnit* page = pages[i];
    // The third page of the Diary section becomes "pageDiary2". Saved records hold these ids, so
    // inserting or reordering pages in the hierarchy makes a saved id name a different page.
    std::string pageId = "page" + DiaryTypeName(m_type) + std::to_string(i);
    page->SetupPage(pageId);
    for (DiaryText* text : page->GetSceneObject()->GetComponents<DiaryText>(Engine::Search::All))
      text->SetText(controller.GetLocaleText(text->GetTextId()));
    m_pageUnits.emplace(pageId, page);
    m_pages.push_back(page);
  }
}

void DiaryView::SetActive(bool flag) {
  GetSceneObject()->SetActive(flag);
  const std::shared_ptr<Engine::Sprite>& tab = flag ? m_tabOpenSprite : m_tabSprite;
  // Without a sprite for the new state the tab keeps the picture it has.
  if (m_tab && tab) m_tab->SetSprite(tab);
}

void DiaryView::SetPageArrows(bool canPrev, bool canNext) {
  for (auto [button, enabled] : {std::pair{m_prevButton, canPrev}, std::pair{m_nextButton, canNext}}) {
    if (!button) continue;
    button->m_interactable = enabled;
    if (auto* picture = button->GetSceneObject()->GetComponent<Engine::Picture>())
      picture->SetAlpha(enabled ? 1.0f : DisabledArrowAlpha);
  }
}

void DiaryView::ShowDiaryPage(const std::string& id, const std::vector<DiaryUnitData>& unitsData) {
  // Hiding comes before showing because id may name the page already open: the other order would
  // leave it hidden, while this one reopens it with the units found since.
  if (m_curShowing) m_curShowing->Show(false, unitsData);
  PageUnit* page = GetPage(id);
  if (!page) return;
  page->Show(true, unitsData);
  m_curShowing = page;
  m_isDiaryShowing = true;
}

PageUnit* DiaryView::GetPage(const std::string& pageId) const {
  auto it = m_pageUnits.find(pageId);
  return it == m_pageUnits.end() ? nullptr : it->second;
}

DiaryUnit* DiaryView::FindUnit(const std::string& id) const {
  // An id may occur on several pages; the first page in hierarchy order wins.
  for (PageUnit* page : m_pages)
    if (DiaryUnit* unit = page->GetUnit(id)) return unit;
  return nullptr;
}

Engine::Vec2 DiaryView::GetUnitPos(const std::string& id) const {
  DiaryUnit* unit = FindUnit(id);
  return unit ? unit->GetAnchoredPosition() : Engine::Vec2{0.0f, 0.0f};
}

std::shared_ptr<Engine::Sprite> DiaryView::GetUnitSprite(const std::string& id) const {
  DiaryUnit* unit = FindUnit(id);
  // Also null for a unit loaded from resources once it has been hidden, as hiding drops its
  // sprite.
  return unit ? unit->GetSprite() : nullptr;
}

void DiaryView::ShowNext() {
  if (m_controller) m_controller->ShowNext(m_type);
}

void DiaryView::ShowPrev() {
  if (m_controller) m_controller->ShowPrev(m_type);
}

}  // namespace Orvane::PointClick
