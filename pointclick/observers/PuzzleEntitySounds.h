// Plays authored sounds when its entity has been built (the hum of a room, a dripping tap), and can
// fade them out when the entity is destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/OnDestroyPuzzleEntityEv.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::PointClick {

class PuzzleEntitySounds : public Engine::Component,
                           public Puzzle::IPuzzleEntityListener,
                           public Core::IObserver<Puzzle::StartPuzzleEntityEv>,
                           public Core::IObserver<Puzzle::OnDestroyPuzzleEntityEv> {
 public:
  // Fade-out speed (volume per second) of the sounds stopped with the entity.
  static constexpr float kStopFadeSpeed = 1.0f;

  // Authored.
  std::vector<Audio::SfxData> m_sounds;
  bool m_stopOnDestroy = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sounds", &PuzzleEntitySounds::m_sounds);
    f.Field("m_stopOnDestroy", &PuzzleEntitySounds::m_stopOnDestroy);
  }

  // Remembers the entity's id, listens to it and fetches the sound effects.
  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;

  // Its own entity's start (ids compared ignoring case) plays every sound.
  void ReceiveMessage(Puzzle::StartPuzzleEntityEv ev) override;
  // With m_stopOnDestroy, fades out every sound of the list, by name.
  void ReceiveMessage(Puzzle::OnDestroyPuzzleEntityEv ev) override;

 private:
  std::string m_puzzleEntityId;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::PointClick
