// The music manager: one sound slot that follows a play list per scene build index, moving from
// track to track as each one's plays end, and fading one track out before the next starts.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/AudioFadeType.h"
#include "orvane/audio/BgmLevelData.h"
#include "orvane/audio/BgmLevelsData.h"
#include "orvane/audio/CSound.h"
#include "orvane/audio/IAudioManager.h"

namespace Orvane::Audio {

class BgmManager : public Engine::Component, public IAudioManager {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_sourceSound", &BgmManager::m_sourceSound);
    f.Field("m_bgms", &BgmManager::m_bgms);
    f.Field("m_path", &BgmManager::m_path);
  }

  // Loads every clip of m_path.
  void InitAudioManager() override;
  // Starts the play list of build index `level`; an index without tracks, or the current one, keeps
  // the music as it is.
  void OnChangeScene(int level) override;
  void UpdateAudio(float dt) override;
  // The source's current volume.
  float GetVolume() const override;
  // The source's maximum and current volume (clamped to 0..1).
  void SetVolume(float volume) override;

  // Starts a track, after fading out (at 1 per second) what plays. An unknown track does nothing.
  void Play(const BgmLevelData& bgmData);
  // Silences the music until Resume.
  void Stop();
  // Restarts the current track of the current play list; nothing before any play list.
  void Resume();
  void Fade(AudioFadeType fadeType, float fadeSpeed = 1.0f);

  CSound* GetSourceSound() const { return m_sourceSound; }
  void SetSourceSound(CSound* sound) { m_sourceSound = sound; }
  std::vector<BgmLevelsData>& GetBgms() { return m_bgms; }
  void SetBgms(std::vector<BgmLevelsData> bgms) { m_bgms = std::move(bgms); }
  const std::string& GetPath() const { return m_path; }
  void SetPath(std::string path) { m_path = std::move(path); }
  const std::map<std::string, std::string>& GetAudioClips() const { return m_audioClips; }
  int GetBgmIndex() const { return m_bgmIndex; }
  int GetBgmCount() const { return m_bgmCount; }
  bool IsMute() const { return m_isMute; }

 private:
  // The current play list when it has tracks, else null.
  const BgmLevelsData* CurrentList() const;
  void StartTrack(const BgmLevelData& bgmData);
  void ActivateSource();
  bool KnowsClip(const std::string& name);

  CSound* m_sourceSound = nullptr;
  std::vector<BgmLevelsData> m_bgms;
  std::string m_path;
  std::map<std::string, std::string> m_audioClips;
  int32_t m_bgmIndex = -1;
  int32_t m_bgmCount = 0;
  bool m_isMute = false;
  std::set<std::string> m_reportedNames;
};

}  // namespace Orvane::Audio
