// A state observer that plays authored sounds as its puzzleable's state changes. Sounds never hold
// the solving phase.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

// Each state call hands one authored list to Play. PuzzleableTaggedSounds overrides the start,
// done and complete calls and comes back to these bodies when its tag is recorded.
class PuzzleableSounds : public Engine::Component, public IPuzzleableStateObserver {
 public:
  // Authored.
  std::vector<Audio::SfxData> m_onUnsolved;
  // Played once, when the solve conditions are first found met.
  std::vector<Audio::SfxData> m_onStartSolve;
  // Played after the solving phase, when the record is already marked solved.
  std::vector<Audio::SfxData> m_onDoneSolve;
  // Played when the puzzleable is initialised with a solved record, not when it is solved during
  // play.
  std::vector<Audio::SfxData> m_onComplete;
  // The counterpart for a record that is still unsolved at initialisation.
  std::vector<Audio::SfxData> m_onIncomplete;

  // A derived class calls this from its own Describe to keep these fields in its description.
  template <class F>
  static void Describe(F& f) {
    f.Field("m_onUnsolved", &PuzzleableSounds::m_onUnsolved);
    f.Field("m_onStartSolve", &PuzzleableSounds::m_onStartSolve);
    f.Field("m_onDoneSolve", &PuzzleableSounds::m_onDoneSolve);
    f.Field("m_onComplete", &PuzzleableSounds::m_onComplete);
    f.Field("m_onIncomplete", &PuzzleableSounds::m_onIncomplete);
  }

  void SetupStateObserver(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableIncomplete() override { Play(m_onIncomplete); }
  void OnPuzzleableComplete() override { Play(m_onComplete); }
  void OnPuzzleableCompleteLoop() override {}
  void OnPuzzleableUnsolved() override { Play(m_onUnsolved); }
  void OnPuzzleableStartSolved() override { Play(m_onStartSolve); }
  bool OnPuzzleableSolving() override { return true; }
  void OnPuzzleableDoneSolving() override { Play(m_onDoneSolve); }
  void UpdatePuzzleableStateObserver(float) override {}

 protected:
  // Each sound in order; nothing without a manager.
  void Play(const std::vector<Audio::SfxData>& sounds);

 private:
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
