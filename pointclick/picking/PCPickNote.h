// A note or diary page that goes into the diary when tapped, or by itself after a short delay.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "orvane/core/Timer.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/ui/CGestureHandler.h"
#include "pointclick/diary/DiaryType.h"

namespace Orvane::PointClick {

class DiaryController;
class StoryTextController;
class ZoomDiaryController;
class ZoomNoteController;

class PCPickNote : public Engine::Component, public Puzzle::IPuzzleableVariant, public Puzzle::IPuzzleableSolveCondition {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PCPickNote::m_id);
    f.Field("m_isAutoPick", &PCPickNote::m_isAutoPick);
    f.Field("m_type", &PCPickNote::m_type);
    f.Field("m_pickDelayTime", &PCPickNote::m_pickDelayTime);
    f.Field("m_hideOnPicked", &PCPickNote::m_hideOnPicked);
    f.Field("m_foundTextId", &PCPickNote::m_foundTextId);
  }

  std::string m_id;
  bool m_isAutoPick = false;
  DiaryType m_type = DiaryType::Diary;
  float m_pickDelayTime = 0.3f;
  bool m_hideOnPicked = false;
  // The name of what was found, shown as "Found: ..." when picked; "found_" + m_id when empty.
  std::string m_foundTextId;

  void StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) override;
  // An automatic pick waits m_pickDelayTime of playable time, then picks.
  void UpdateVariant(float dt) override;
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override {}

  // Adds the unit to the diary, shows its close-up and says what was found; false when the
  // puzzleable cannot be played.
  bool Pick();
  bool IsDelayRunning() const { return m_pickDelay.has_value(); }

 private:
  Puzzle::IPuzzleableCore* m_puzzleable = nullptr;
  DiaryController* m_diary = nullptr;
  ZoomNoteController* m_zoomNote = nullptr;
  ZoomDiaryController* m_zoomDiary = nullptr;
  Engine::Ref<StoryTextController> m_storyText;
  std::optional<Core::Timer> m_pickDelay;
  UI::CGestureHandler m_gesture;
  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
