// A place's own tune: it takes over the music when the place is built, and the scene's play list
// comes back when the place is left. The place that started its tune last owns the music, so a place
// flushed after the next one was built leaves the next one's tune playing.
#pragma once

#include "engine/core/Component.h"
#include "orvane/audio/BgmLevelData.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"

namespace Orvane::Audio {
class BgmManager;
}

namespace Quenby::Brackmere {

class PlaceMusic : public Engine::Component, public Orvane::Puzzle::IPuzzleEntityListener {
 public:
  // Authored: the track, its plays (negative: endless), its fade-in and the seconds before it starts.
  Orvane::Audio::BgmLevelData m_bgm;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_bgm", &PlaceMusic::m_bgm);
  }

  // Plays the track through the host's music manager (after the playing one fades out); without a
  // manager nothing plays and nothing is owned.
  void InitObserver(Orvane::Puzzle::IPuzzleEntity& puzzleEntity, Orvane::Core::ISceneStarter& sceneStarter) override;
  // The owner gives the music back to the scene's play list.
  void OnDestroyed() override;

  // Whether this place's tune is the one last started and not yet given back.
  bool OwnsMusic() const;
  // Starts the tune on this manager and takes the music (InitObserver's work, for a caller that has
  // the manager already).
  void PlayOn(Orvane::Audio::BgmManager& manager);

 private:
  Engine::Ref<Orvane::Audio::BgmManager> m_manager;
};

}  // namespace Quenby::Brackmere
