// The effect pool: free slots are the ones whose object is inactive.
#include "orvane/audio/SfxManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/AudioClipFolder.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"

namespace Orvane::Audio {

namespace {

// Effects fade in at this many volume units per second.
constexpr float kEffectFadeSpeed = 0.5f;

// A slot counts as taken while its scene object is active, whether or not it is sounding; a null
// slot or one without an object is not in use.
bool InUse(const CSound* source) {
  return source && source->GetSceneObject() && source->GetSceneObject()->IsActiveSelf();
}

}  // namespace

SfxManager* FetchSfxManager(const Core::ISceneStarter& sceneStarter) {
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  AudioSystem* audio = engine ? engine->GetSystem<AudioSystem>() : nullptr;
  return audio ? audio->GetManager<SfxManager>() : nullptr;
}

void SfxManager::InitAudioManager() {
  m_audioClips = LoadClipFolder(GetWorld(), m_path, "SfxManager");
  // Deactivating the objects is what marks the slots free for TakeFreeSource.
  for (CSound* source : m_sources)
    if (source) source->GetSceneObject()->SetActive(false);
}

void SfxManager::UpdateAudio(float dt) {
  // Only the slots in use when the frame began: one taken by a callback during this update starts
  // on the next, like any other request.
  std::vector<CSound*> busy;
  for (CSound* source : m_sources)
    if (InUse(source)) busy.push_back(source);
  for (CSound* source : busy) source->UpdateSound(dt);
}

void SfxManager::SetVolume(float volume) {
  // NaN is caught first because std::clamp would pass it through; it becomes silence.
  m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  for (CSound* source : m_sources)
    if (source) source->SetVolume(m_volume);
}

bool SfxManager::KnowsClip(const std::string& name) {
  if (m_audioClips.count(name)) return true;
  // The insert succeeds only the first time, which keeps a repeated request from filling the log;
  // an empty name is refused without a message.
  if (!name.empty() && m_reportedNames.insert(name).second)
    Engine::Log::Error("SfxManager: no sound named '" + name + "' in '" + m_path + "'");
  return false;
}

CSound* SfxManager::TakeFreeSource() {
  for (CSound* source : m_sources) {
    if (!source || InUse(source)) continue;
    // Activation claims the slot, so the next call skips it; the caller must then start a sound on
    // it.
    source->GetSceneObject()->SetActive(true);
    return source;
  }
  return nullptr;
}

void SfxManager::PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                           SoundCallback onStopCallback) {
  // Checked before a slot is taken, so an unknown name claims none and the at() below cannot
  // throw.
  if (!KnowsClip(audioClipName)) return;
  CSound* source = TakeFreeSource();
  if (!source) return;
  source->PlaySound(m_audioClips.at(audioClipName), loopCount, isFade, delay, kEffectFadeSpeed,
                    std::move(onStopCallback));
}

void SfxManager::PlaySound(const SfxData& sfxData) {
  if (sfxData.m_sfxName.empty()) return;
  if (sfxData.m_shouldStop) {
    // A stop request's delay is its fade-out speed.
    const bool isFade = sfxData.m_delay > 0.0f;
    // A delay of 0.25 fades at 0.25 per second, four seconds from full volume; zero or less stops
    // at once, and the 1.0 goes unused.
    StopAudioByName(sfxData.m_sfxName, isFade, isFade ? sfxData.m_delay : 1.0f);
    return;
  }
  if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) return;
  // The record counts repeats while the overload called below counts plays: 0 becomes 1, 2 becomes
  // 3, -5 becomes -1. The largest int32_t stays as it is, since adding one would overflow.
  const int plays = sfxData.m_loopCount < 0                     ? -1
                    : sfxData.m_loopCount == std::numeric_limits<int32_t>::max() ? sfxData.m_loopCount
                                                                                : sfxData.m_loopCount + 1;
  PlaySound(sfxData.m_sfxName, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(const std::vector<SfxData>& sfxData) {
  for (const SfxData& data : sfxData) PlaySound(data);
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
  for (CSound* source : m_sources) {
    if (!InUse(source) || source->GetAudioName() != audioClipName) continue;
    // A fading slot stays in use until the fade's callback resets it; the lambda copies the
    // pointer because it outlives this loop.
    if (isFade) source->StopFadeSound(delay, [source] { source->ResetSound(); });
    else source->ResetSound();
  }
}

bool SfxManager::IsSoundPlaying(const std::string& audioClipName) const {
  return std::any_of(m_sources.begin(), m_sources.end(), [&](const CSound* source) {
    return InUse(source) && source->IsPlaying() && source->GetAudioName() == audioClipName;
  });
}

void SfxManager::StopAllAudio() {
  for (CSound* source : m_sources)
    if (source) source->ResetSound();
}

}  // namespace Orvane::Audio
