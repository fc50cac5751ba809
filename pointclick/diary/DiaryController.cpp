// The diary's rules: recording found notes and their pages, opening the book and turning pages.
#include "pointclick/diary/DiaryController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCConstants.h"
#include "pointclick/diary/DiaryUnit.h"
#include "pointclick/diary/IDiaryPersister.h"
#include "pointclick/diary/IDiaryView.h"
#include "orvane/core/ISceneStarter.h"
#include "pointclick/diary/NoteDiaryPersister.h"
#include "pointclick/diary/NoteSolutionPersister.h"
#include "pointclick/diary/PageUnit.h"

namespace Orvane::PointClick {

// Runs the diary by joining two parallel lists keyed by section: the views that draw pages and the
// persisters that remember found units and pages. StartSubGameController looks the services up and
// passes them to Start, which must fill both lists before the other methods can find anything.
// AddDiary records a find, while ShowLastOrCurrent and TurnPage ask a persister for a page and
// give it to ShowPage. ShowPage also starts the timer that holds back further page turns until
// UpdateSubGameController clears it.
void DiaryController::StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController&) {
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  if (!engine) {
    Engine::Log::Error("DiaryController: the scene has no OrvaneEngine; the diary is not saved");
    // Start still runs with nulls so that the views are set up and the default section is shown;
    // without persisters, recording and page turning simply return.
    Start(nullptr, nullptr, nullptr, nullptr);
    return;
  }
  Core::OrvaneEngine& gameEngine = *engine;
  IDiaryPersister* diary = nullptr;
  IDiaryPersister* solutions = nullptr;
  if (auto* persisters = gameEngine.GetSystem<Serialization::GamePersisters>(true)) {
    diary = persisters->GetPersister<NoteDiaryPersister>();
    solutions = persisters->GetPersister<NoteSolutionPersister>();
  }
  if (!diary) Engine::Log::Error("DiaryController: no NoteDiaryPersister");
  if (!solutions) Engine::Log::Error("DiaryController: no NoteSolutionPersister");
  Audio::SfxManager* sfx = nullptr;
  if (auto* audio = gameEngine.GetSystem<Audio::AudioSystem>(true)) sfx = audio->GetManager<Audio::SfxManager>();
  Start(diary, solutions, sfx, gameEngine.GetSystem<Locale::LocalizationManager>(true));
}

// Accepts null for each argument. Lists and timer are cleared first, so a second call rebuilds the
// state instead of adding to it.
void DiaryController::Start(IDiaryPersister* diaryPersister, IDiaryPersister* noteSolutionPersister,
                            Audio::SfxManager* sfxManager, Locale::LocalizationManager* locManager) {
  m_sfxManager = sfxManager;
  m_locManager = locManager;
  m_diaryCollections.clear();
  m_diaryPersisters.clear();
  m_turnPageTimer.reset();
  for (Engine::SceneObject* holder : m_diaryViews) {
    IDiaryView* view = holder ? holder->GetComponent<IDiaryView>() : nullptr;
    if (!view) {
      Engine::Log::Error("DiaryController: a diary view object holds no view");
      continue;
    }
    // Searches the list built so far, so the first view of a section in m_diaryViews order wins.
    if (GetDiaryView(view->GetDiaryType())) {
      Engine::Log::Error("DiaryController: a second view of section " + DiaryTypeName(view->GetDiaryType()) +
                         " is left out");
      continue;
    }
    view->SetupDiary(*this);
    view->SetPageArrows(false, false);
    m_diaryCollections.emplace_back(view->GetDiaryType(), view);
  }
  // A null persister is never stored, so GetDiaryPersister returns null for that section and its
  // callers stop there.
  if (diaryPersister) m_diaryPersisters.emplace_back(DiaryType::Diary, diaryPersister);
  if (noteSolutionPersister) m_diaryPersisters.emplace_back(DiaryType::NoteSolution, noteSolutionPersister);
  ShowView(m_defaultShowing);
  // Has to come after both lists are filled, because AddDiary looks up the persister and the page
  // through them.
  if (PCConstants::IsDebugMode) {
    for (const std::string& id : PCConstants::DebugNoteSolutionIds) AddDiary(DiaryType::NoteSolution, id, false);
  }
}

void DiaryController::UpdateSubGameController(float dt) {
  // UpdateTimer returning false ends the delay; the empty optional is what lets TurnPage work
  // again.
  if (m_turnPageTimer && !m_turnPageTimer->UpdateTimer(dt)) m_turnPageTimer.reset();
}

void DiaryController::AddDiary(DiaryType type, const std::string& id, bool shouldPlaySound) {
  IDiaryPersister* persister = GetDiaryPersister(type);
  if (!persister) return;
  // The unit is recorded before its page is looked up, so a note that is on no page is still
  // saved, but adds no page and plays no sound.
  persister->AddDiaryUnit(DiaryUnitData(id));
  PageUnit* page = GetPageByDiaryUnitId(type, id);
  if (!page) return;
  persister->AddPageUnit(PageUnitData(page->GetId()));
  if (shouldPlaySound) {
    PlaySfx(m_turnPageSound);
    PlaySfx(m_shineSound);
  }
}

void DiaryController::ShowView(DiaryType diaryType) {
  // Exactly the views of the given type become active; if that section has no view, the others are
  // still switched off.
  for (auto& [type, view] : m_diaryCollections) view->SetActive(type == diaryType);
}

void DiaryController::ShowNoteDiary() {
  ShowView(DiaryType::Diary);
  PlayTurnPageSound();
}

void DiaryController::ShowNoteSolution() {
  ShowView(DiaryType::NoteSolution);
  PlayTurnPageSound();
}

void DiaryController::ShowLastOrCurrent() {
  for (auto& [type, view] : m_diaryCollections) {
    IDiaryPersister* persister = GetDiaryPersister(type);
    if (!persister) continue;
    // A book that is already open stays on its current page; one being opened goes to the last
    // page. Sections are handled one by one, each with its own persister, and one without a page
    // gets its arrows hidden.
    std::optional<PageUnitData> page = view->IsDiaryShowing() ? persister->GetCurrent() : persister->GetLast();
    if (page) ShowPage(type, *view, *persister, page->m_id);
    else view->SetPageArrows(false, false);
  }
}

void DiaryController::ShowNext(DiaryType type) { TurnPage(type, true); }

void DiaryController::ShowPrev(DiaryType type) { TurnPage(type, false); }

void DiaryController::TurnPage(DiaryType type, bool forward) {
  // Taps during the delay are dropped, not queued. The test comes before GetNext or GetPrev, so a
  // dropped tap does not reach the persister.
  if (m_turnPageTimer) return;
  IDiaryView* view = GetDiaryView(type);
  IDiaryPersister* persister = GetDiaryPersister(type);
  if (!view || !persister) return;
  std::optional<PageUnitData> page = forward ? persister->GetNext() : persister->GetPrev();
  if (page) ShowPage(type, *view, *persister, page->m_id);
}

void DiaryController::ShowPage(DiaryType, IDiaryView& view, IDiaryPersister& persister, const std::string& pageId) {
  view.ShowDiaryPage(pageId, persister.GetDiaryUnits());
  // The arrows are read after the caller has fetched the page from the persister, so they reflect
  // its state after that request.
  view.SetPageArrows(persister.HasPrev(), persister.HasNext());
  PlayTurnPageSound();
  StartTurnPageTimer();
}

void DiaryController::StartTurnPageTimer() {
  // With a delay of zero or less no timer is made and pages can be turned without a wait.
  // Otherwise emplace replaces a running timer, so the delay starts afresh.
  if (m_turnPageDelay > 0.0f) m_turnPageTimer.emplace(m_turnPageDelay);
}

std::string DiaryController::GetLocaleText(const std::string& id) const {
  // Without a localization manager the text is empty, not the id.
  return m_locManager ? m_locManager->GetLocalizedText(id) : std::string();
}

void DiaryController::PlayTurnPageSound() { PlaySfx(m_turnPageSound); }

void DiaryController::PlaySfx(const Audio::SfxData& sound) {
  if (m_sfxManager) m_sfxManager->PlaySound(sound);
}

PageUnit* DiaryController::GetPageByDiaryUnitId(DiaryType diaryType, const std::string& unitId) const {
  IDiaryView* view = GetDiaryView(diaryType);
  if (!view) return nullptr;
  // Pages are scanned in the view's order and the first one holding the unit is taken, so an id
  // placed on two pages resolves to the earlier.
  for (PageUnit* page : view->GetPages())
    if (page->GetUnit(unitId)) return page;
  return nullptr;
}

std::vector<DiaryUnit*> DiaryController::GetSamePageUnits(DiaryType diaryType, const std::string& unitId) const {
  std::vector<DiaryUnit*> found;
  PageUnit* page = GetPageByDiaryUnitId(diaryType, unitId);
  IDiaryPersister* persister = GetDiaryPersister(diaryType);
  if (!page || !persister) return found;
  // Keeps just the units the persister knows, in page order: on a page with units a, b and c of
  // which a and c are recorded, asking for a gives a and c. The asked unit is itself part of the
  // result once recorded.
  for (DiaryUnit* unit : page->GetUnits())
    if (persister->Exists(unit->GetId())) found.push_back(unit);
  return found;
}

IDiaryView* DiaryController::GetDiaryView(DiaryType type) const {
  for (const auto& [viewType, view] : m_diaryCollections)
    if (viewType == type) return view;
  return nullptr;
}

IDiaryPersister* DiaryController::GetDiaryPersister(DiaryType type) const {
  for (const auto& [persisterType, persister] : m_diaryPersisters)
    if (persisterType == type) return persister;
  return nullptr;
}

}  // namespace Orvane::PointClick
