// The game scene's diary: its two sections, the notes found in each, and the page shown and turned.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/Timer.h"
#include "pointclick/diary/DiaryType.h"
#include "pointclick/game/ISubGameController.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::Core {
class OrvaneEngine;
}
namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class DiaryUnit;
class IDiaryPersister;
class IDiaryView;
class PageUnit;

class DiaryController : public Engine::Component, public ISubGameController {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_diaryViews", &DiaryController::m_diaryViews);
    f.Field("m_defaultShowing", &DiaryController::m_defaultShowing);
    f.Field("m_turnPageSound", &DiaryController::m_turnPageSound);
    f.Field("m_shineSound", &DiaryController::m_shineSound);
    f.Field("m_turnPageDelay", &DiaryController::m_turnPageDelay);
  }

  // Each object holds one section view.
  std::vector<Engine::SceneObject*> m_diaryViews;
  DiaryType m_defaultShowing = DiaryType::Diary;
  Audio::SfxData m_turnPageSound;
  Audio::SfxData m_shineSound;
  // Page turns are refused while this delay runs; 0 or less never refuses.
  float m_turnPageDelay = 0.0f;

  // Fetches the two note persisters (from GamePersisters), the sound-effect manager and the
  // localization system from the host, then starts as Start does. Each missing one is logged.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Sets up every section view and registers it under its type (a second view of one type is
  // logged and left out), registers the persisters, shows m_defaultShowing and, in debug mode,
  // records the debug note solutions. Any collaborator may be missing.
  void Start(IDiaryPersister* diaryPersister, IDiaryPersister* noteSolutionPersister, Audio::SfxManager* sfxManager,
             Locale::LocalizationManager* locManager);
  // Advances the page-turn timer and drops it once run out.
  void UpdateSubGameController(float dt) override;

  // Records a found unit of the section and, when it lies on a page of the section, that page; the
  // sounds play only then, and only when asked.
  void AddDiary(DiaryType type, const std::string& id, bool shouldPlaySound);
  // Makes the section's view active and every other view inactive.
  void ShowView(DiaryType diaryType);
  // The section tabs: show that section with the page-turn sound.
  void ShowNoteDiary();
  void ShowNoteSolution();
  // The diary screen opens: each section shows its current page when it has shown one before,
  // otherwise its last recorded page.
  void ShowLastOrCurrent();
  // The page arrows: ignored while the page-turn timer runs, or past the first or last page.
  void ShowNext(DiaryType type);
  void ShowPrev(DiaryType type);

  // The localized text of an id; empty without a localization system.
  std::string GetLocaleText(const std::string& id) const;
  void PlayTurnPageSound();
  // The first page of the section's view holding the unit, or null.
  PageUnit* GetPageByDiaryUnitId(DiaryType diaryType, const std::string& unitId) const;
  // The found units of the page holding unitId, in page order.
  std::vector<DiaryUnit*> GetSamePageUnits(DiaryType diaryType, const std::string& unitId) const;

  IDiaryView* GetDiaryView(DiaryType type) const;
  IDiaryPersister* GetDiaryPersister(DiaryType type) const;
  bool IsTurnPageTimerRunning() const { return m_turnPageTimer.has_value(); }

 protected:
  // Every sound of the diary goes through here.
  virtual void PlaySfx(const Audio::SfxData& sound);

 private:
  void ShowPage(DiaryType type, IDiaryView& view, IDiaryPersister& persister, const std::string& pageId);
  void TurnPage(DiaryType type, bool forward);
  void StartTurnPageTimer();

  // In registration order, so that the diary opens its sections in authored order.
  std::vector<std::pair<DiaryType, IDiaryView*>> m_diaryCollections;
  std::vector<std::pair<DiaryType, IDiaryPersister*>> m_diaryPersisters;
  std::optional<Core::Timer> m_turnPageTimer;
  Audio::SfxManager* m_sfxManager = nullptr;
  Locale::LocalizationManager* m_locManager = nullptr;
};

}  // namespace Orvane::PointClick
