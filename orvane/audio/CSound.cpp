// The sound slot's per-frame steps: wait out the delay, fade, then start the next play or end.
#include "orvane/audio/CSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Orvane::Audio {

namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// A callback is dropped before it runs, so that it is called once even if it starts a new play.
void CallOnce(SoundCallback& callback) {
  SoundCallback call = std::move(callback);
  callback = nullptr;
  if (call) call();
}

}  // namespace

CSound::CSound() = default;
CSound::~CSound() = default;

void CSound::OnCreated() {
  if (!m_audioSource) m_audioSource = GetSceneObject()->GetComponent<Engine::AudioSource>();
}

void CSound::PlaySound(const std::string& clip, int loopCount, bool isFadeInOnPlay, float delay, float fadeSpeed,
                       SoundCallback onStopCallback) {
  if (m_audioSource) m_audioSource->SetClip(clip);
  m_delayTimer = std::make_unique<Core::Timer>(delay);
  m_loopCount = loopCount;
  m_fadeSpeed = fadeSpeed;
  m_isFadeInOnPlay = isFadeInOnPlay;
  if (isFadeInOnPlay) {
    SetSourceVolume(0.0f);
    m_fadeState = AudioFadeType::IN;
  }
  if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::UpdateSound(float dt) {
  if (m_delayTimer) {
    if (m_delayTimer->UpdateTimer(dt)) return;
    m_delayTimer.reset();
  }

  switch (m_fadeState) {
    case AudioFadeType::IN:
      // The last step stops at the chosen volume rather than passing it.
      if (GetVolume() < m_maxVolume) SetSourceVolume(std::min(GetVolume() + m_fadeSpeed * dt, m_maxVolume));
      else m_fadeState = AudioFadeType::NONE;
      break;
    case AudioFadeType::OUT:
      if (GetVolume() > 0.0f) {
        SetSourceVolume(GetVolume() - m_fadeSpeed * dt);
      } else {
        m_fadeState = AudioFadeType::NONE;
        CallOnce(m_onDoneFadeOutCallback);
      }
      break;
    case AudioFadeType::NONE:
      break;
  }

  if (IsPlaying()) return;
  if (m_loopCount > 0) {
    --m_loopCount;
    StartClip();
  } else if (m_loopCount == 0) {
    CallOnce(m_onStopCallback);
    ResetSound();
  } else if (m_fadeState != AudioFadeType::OUT) {
    StartClip();
  }
}

void CSound::StartClip() {
  if (m_isFadeInOnPlay) {
    SetSourceVolume(0.0f);
    m_fadeState = AudioFadeType::IN;
  }
  if (!m_audioSource) return;
  // An endless sound loops on the source itself, so that a real device repeats it without the gap
  // of a frame between the end and the next start.
  m_audioSource->SetLoop(m_loopCount < 0);
  m_audioSource->Play();
}

void CSound::StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback) {
  m_fadeState = AudioFadeType::OUT;
  m_fadeSpeed = fadeSpeed;
  m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
  m_fadeState = fadeType;
  m_fadeSpeed = fadeSpeed;
}

void CSound::ResetSound() {
  if (m_audioSource) {
    m_audioSource->Stop();
    m_audioSource->SetClip("");
    m_audioSource->SetLoop(false);
  }
  SetSourceVolume(m_maxVolume);
  // A free slot is not waiting for anything either.
  m_delayTimer.reset();
  m_loopCount = 0;
  m_fadeState = AudioFadeType::NONE;
  m_onDoneFadeOutCallback = nullptr;
  m_onStopCallback = nullptr;
  m_isFadeInOnPlay = false;
  Engine::SceneObject* object = m_audioSource ? m_audioSource->GetSceneObject() : GetSceneObject();
  if (object) object->SetActive(false);
}

bool CSound::IsPlaying() const { return m_audioSource && m_audioSource->IsPlaying(); }

std::string CSound::GetAudioName() const {
  if (!m_audioSource) return std::string();
  // Clips are known to the device by their content path; the sound's name is the file name
  // without its extension.
  const std::string& clip = m_audioSource->GetClip();
  const size_t slash = clip.find_last_of('/');
  std::string name = slash == std::string::npos ? clip : clip.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

float CSound::GetVolume() const { return m_audioSource ? m_audioSource->GetVolume() : 0.0f; }

void CSound::SetVolume(float volume) {
  m_maxVolume = ClampVolume(volume);
  SetSourceVolume(m_maxVolume);
}

void CSound::SetSourceVolume(float volume) {
  if (m_audioSource) m_audioSource->SetVolume(volume);
}

}  // namespace Orvane::Audio
