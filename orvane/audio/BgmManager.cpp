// The music manager's play lists and track changes.
#include "orvane/audio/BgmManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/AudioClipFolder.h"

namespace Orvane::Audio {

namespace {

// Music fades in and out at one volume unit per second.
constexpr float kMusicFadeSpeed = 1.0f;

}  // namespace

void BgmManager::InitAudioManager() { m_audioClips = LoadClipFolder(GetWorld(), m_path, "BgmManager"); }

const BgmLevelsData* BgmManager::CurrentList() const {
  if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size())) return nullptr;
  const BgmLevelsData& list = m_bgms[static_cast<size_t>(m_bgmIndex)];
  return list.m_bgmLevels.empty() ? nullptr : &list;
}

void BgmManager::OnChangeScene(int level) {
  if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) return;
  // A scene whose play list is empty has no music of its own: the current music goes on.
  const BgmLevelsData& list = m_bgms[static_cast<size_t>(level)];
  if (list.m_bgmLevels.empty()) return;
  m_isMute = false;
  m_bgmIndex = level;
  m_bgmCount = 0;
  // The slot is in use from here on; left free, the next update would take it for an ended track
  // and move on to the second one.
  ActivateSource();
  Play(list.m_bgmLevels.front());
}

void BgmManager::ActivateSource() {
  if (m_sourceSound && m_sourceSound->GetSceneObject()) m_sourceSound->GetSceneObject()->SetActive(true);
}

bool BgmManager::KnowsClip(const std::string& name) {
  if (m_audioClips.count(name)) return true;
  if (m_reportedNames.insert(name).second)
    Engine::Log::Error("BgmManager: no music named '" + name + "' in '" + m_path + "'");
  return false;
}

void BgmManager::Play(const BgmLevelData& bgmData) {
  if (!KnowsClip(bgmData.m_name) || !m_sourceSound) return;
  if (m_sourceSound->IsPlaying() && m_sourceSound->GetVolume() > 0.0f) {
    Engine::Ref<BgmManager> self(this);
    m_sourceSound->StopFadeSound(kMusicFadeSpeed, [self, bgmData] {
      if (BgmManager* manager = self.Get()) manager->StartTrack(bgmData);
    });
    return;
  }
  StartTrack(bgmData);
}

void BgmManager::StartTrack(const BgmLevelData& bgmData) {
  // A track that does not fade in starts at the volume the source has now.
  m_sourceSound->PlaySound(m_audioClips.at(bgmData.m_name), bgmData.m_loopCount, bgmData.m_isFadeOnStart,
                           bgmData.m_fadeSpeed, kMusicFadeSpeed, nullptr);
}

void BgmManager::Stop() {
  m_isMute = true;
  if (m_sourceSound) m_sourceSound->ResetSound();
}

void BgmManager::Resume() {
  const BgmLevelsData* list = CurrentList();
  if (!list) return;
  m_isMute = false;
  ActivateSource();
  const size_t track = m_bgmCount >= 0 && m_bgmCount < static_cast<int>(list->m_bgmLevels.size())
                           ? static_cast<size_t>(m_bgmCount)
                           : 0;
  Play(list->m_bgmLevels[track]);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
  if (m_sourceSound) m_sourceSound->FadeSound(fadeType, fadeSpeed);
}

float BgmManager::GetVolume() const { return m_sourceSound ? m_sourceSound->GetVolume() : 0.0f; }

void BgmManager::SetVolume(float volume) {
  if (m_sourceSound) m_sourceSound->SetVolume(volume);
}

void BgmManager::UpdateAudio(float dt) {
  if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size())) return;
  const bool active = m_sourceSound && m_sourceSound->GetSceneObject()->IsActiveSelf();
  if (active || m_isMute) {
    if (m_sourceSound) m_sourceSound->UpdateSound(dt);
    return;
  }
  // The track's plays have ended and its slot was freed: on to the next, wrapping after the last.
  const BgmLevelsData* list = CurrentList();
  if (!list) return;
  m_bgmCount = (m_bgmCount + 1) % static_cast<int32_t>(list->m_bgmLevels.size());
  ActivateSource();
  Play(list->m_bgmLevels[static_cast<size_t>(m_bgmCount)]);
}

}  // namespace Orvane::Audio

