// The sound-effect manager: a fixed pool of sound slots playing effects by name, loaded once from
// a resource folder. Components reach it through FetchSfxManager below.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/CSound.h"
#include "orvane/audio/IAudioManager.h"
#include "orvane/audio/SfxData.h"

namespace Orvane::Core {
class ISceneStarter;
}

namespace Orvane::Audio {

class SfxManager : public Engine::Component, public IAudioManager {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_sources", &SfxManager::m_sources);
    f.Field("m_path", &SfxManager::m_path);
  }

  // Loads every clip of m_path and frees every slot of the pool.
  void InitAudioManager() override;
  // Effects go on across scene loads.
  void OnChangeScene(int) override {}
  void UpdateAudio(float dt) override;
  float GetVolume() const override { return m_volume; }
  // Becomes the maximum and current volume of every slot (clamped to 0..1).
  void SetVolume(float volume) override;

  // Plays a loaded clip on the first free slot: loopCount plays (negative endless) after `delay`
  // seconds, fading in at 0.5 per second when isFade. Unknown names and a full pool play nothing.
  void PlaySound(const std::string& audioClipName, int loopCount = 1, float delay = 0.0f, bool isFade = false,
                 SoundCallback onStopCallback = nullptr);
  // Plays, or with m_shouldStop stops, the record's sound.
  void PlaySound(const SfxData& sfxData);
  void PlaySound(const std::vector<SfxData>& sfxData);
  // Stops every slot playing exactly this clip: fading out at `delay` per second, or at once.
  void StopAudioByName(const std::string& audioClipName, bool isFade = false, float delay = 1.0f);
  bool IsSoundPlaying(const std::string& audioClipName) const;
  // Frees every slot at once; no callback is called.
  void StopAllAudio();

  const std::vector<CSound*>& GetSources() const { return m_sources; }
  void SetSources(std::vector<CSound*> sources) { m_sources = std::move(sources); }
  const std::string& GetPath() const { return m_path; }
  void SetPath(std::string path) { m_path = std::move(path); }
  // Clip names to the clip the device knows them by.
  const std::map<std::string, std::string>& GetAudioClips() const { return m_audioClips; }

 private:
  CSound* TakeFreeSource();
  // Whether the clip is loaded; an unknown name is logged the first time only.
  bool KnowsClip(const std::string& name);

  std::vector<CSound*> m_sources;
  std::string m_path;
  std::map<std::string, std::string> m_audioClips;
  float m_volume = 0.0f;
  std::set<std::string> m_reportedNames;
};

// The host's sound-effect manager, or null (no host, no audio system, or no manager): the one
// look-up that every component playing effects makes when it starts.
SfxManager* FetchSfxManager(const Core::ISceneStarter& sceneStarter);

}  // namespace Orvane::Audio
