// Picking notes and diary pages.
#include "pointclick/picking/PCPickNote.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/diary/DiaryUnit.h"
#include "pointclick/diary/DiaryUnitData.h"
#include "pointclick/diary/ZoomDiaryController.h"
#include "pointclick/diary/ZoomNoteController.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/picking/IPCPickingControllers.h"
#include "pointclick/storytext/StoryTextController.h"

namespace Orvane::PointClick {

// Puts a note or page into the diary, by tap or after a delay. StartVariant must come first: it
// keeps the puzzleable and looks up the controllers, or stops early when the puzzle is already
// solved. Both ways end in Pick, which marks the note solved, files it, opens its close-up and
// announces it; a missing controller skips its own step.
void PCPickNote::StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  if (puzzleable.PuzzleData().m_hasSolved) {
    if (m_hideOnPicked) GetSceneObject()->SetActive(false);
    return;
  }
  if (auto* controllers = IPCPickingControllers::Find(sceneStarter)) {
    m_diary = controllers->GetDiaryController();
    m_zoomNote = controllers->GetZoomNoteController();
    m_zoomDiary = controllers->GetZoomDiaryController();
  }
  // The caption is a nicety: a scene without story text picks silently.
  if (auto* game = sceneStarter.GetController<IMainGameController>())
    m_storyText.Reset(game->GetSubController<StoryTextController>());
  if (!m_isAutoPick) {
    m_gesture = UI::CGestureHandler(GetSceneObject());
    m_gesture.SetTappable();
    m_gesture.OnTapListeners().push_back([this] { Pick(); });
  }
}

void PCPickNote::UpdateVariant(float dt) {
  // Returning here leaves a started timer as it is, so a delay of 0.3 held back after 0.1 still
  // has 0.2 to run.
  if (!m_isAutoPick || !m_puzzleable || !m_puzzleable->CanPlay()) return;
  if (!m_pickDelay) m_pickDelay.emplace(m_pickDelayTime);
  if (!m_pickDelay->UpdateTimer(dt)) {
    // Cleared before Pick, so IsDelayRunning is already false for whatever Pick calls.
    m_pickDelay.reset();
    Pick();
  }
}

bool PCPickNote::Pick() {
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return false;
  // Set before the calls below, so HasSolved answers true while they run.
  m_hasSolved = true;
  if (m_diary) m_diary->AddDiary(m_type, m_id, true);
  if (m_type == DiaryType::NoteSolution) {
    if (m_zoomNote) {
      std::vector<DiaryUnitData> units;
      // Without a diary the note still opens, with an empty list of page neighbours.
      if (m_diary)
        for (DiaryUnit* unit : m_diary->GetSamePageUnits(m_type, m_id)) units.emplace_back(unit->GetId());
      m_zoomNote->Show(m_id, units);
    }
  } else if (m_zoomDiary) {
    m_zoomDiary->Show(m_id);
  }
  // An m_id of "letter" without its own text gives "found_letter"; a single id makes ShowFound use
  // the one-item prefix.
  if (StoryTextController* story = m_storyText.Get())
    story->ShowFound({m_foundTextId.empty() ? "found_" + m_id : m_foundTextId});
  if (m_hideOnPicked) GetSceneObject()->SetActive(false);
  return true;
}

}  // namespace Orvane::PointClick
