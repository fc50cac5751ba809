// A state observer that stops or resumes the music when its puzzleable starts solving and when it
// is solved (a music box that plays once opened, a cellar that falls silent).
#pragma once

#include "pointclick/observers/PCStateObserver.h"

namespace Orvane::Audio {
class BgmManager;
}

namespace Orvane::PointClick {

class PCStateBgm : public PCStateObserver {
 public:
  // Authored: whether each moment changes the music, and then resume (true) or stop (false).
  bool m_isOnStart = false;
  bool m_flagOnStart = false;
  bool m_isOnDone = false;
  bool m_flagOnDone = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isOnStart", &PCStateBgm::m_isOnStart);
    f.Field("m_flagOnStart", &PCStateBgm::m_flagOnStart);
    f.Field("m_isOnDone", &PCStateBgm::m_isOnDone);
    f.Field("m_flagOnDone", &PCStateBgm::m_flagOnDone);
  }

  // The host's music manager; without one the observer does nothing.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableStartSolved() override;
  void OnPuzzleableDoneSolving() override;

 private:
  void SetMusic(bool resume);

  Engine::Ref<Audio::BgmManager> m_bgmManager;
};

}  // namespace Orvane::PointClick
