// Plays a sound whenever its object is tapped, whatever the state of any puzzle.
#pragma once

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class TapSound : public Engine::Component, public IPuzzleEntityListener {
 public:
  // Authored.
  Audio::SfxData m_tapSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tapSound", &TapSound::m_tapSound);
  }

  // Fetches the sound-effect manager and makes the object tappable.
  void InitObserver(IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
  void PlaySound();

 private:
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
