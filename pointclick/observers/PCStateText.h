// Shows a story text as its puzzleable fails an attempt, starts to be solved, or is done.
#pragma once

#include <string>

#include "pointclick/observers/PCStateObserver.h"

namespace Orvane::PointClick {

class StoryTextController;

class PCStateText : public PCStateObserver {
 public:
  // Authored text ids; an empty one shows nothing.
  std::string m_unsolvedId;
  std::string m_startSolveId;
  std::string m_doneSolveId;
  // The text answers the player's own tap (why a pick is held back, a won game): it replaces a
  // caption still on screen instead of being dropped.
  bool m_replaceCaption = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_unsolvedId", &PCStateText::m_unsolvedId);
    f.Field("m_startSolveId", &PCStateText::m_startSolveId);
    f.Field("m_doneSolveId", &PCStateText::m_doneSolveId);
    f.Field("m_replaceCaption", &PCStateText::m_replaceCaption);
  }

  // The scene's story text; without one nothing is shown.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableUnsolved() override { Show(m_unsolvedId); }
  void OnPuzzleableStartSolved() override { Show(m_startSolveId); }
  void OnPuzzleableDoneSolving() override { Show(m_doneSolveId); }

 private:
  void Show(const std::string& id);

  Engine::Ref<StoryTextController> m_storyText;
};

}  // namespace Orvane::PointClick
