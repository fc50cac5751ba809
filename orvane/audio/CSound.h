// One playing slot on its own object, beside the engine's sound source: a start delay, a number of
// plays, fades in and out, and callbacks. Its manager advances it every frame. The object is active
// exactly while the slot is in use; an inactive object marks a free slot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "orvane/audio/AudioFadeType.h"
#include "orvane/core/Timer.h"

namespace Orvane::Audio {

using SoundCallback = std::function<void()>;

class CSound : public Engine::Component {
 public:
  CSound();
  ~CSound() override;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_audioSource", &CSound::m_audioSource);
  }

  // Prepares a play: the clip starts on the first update after `delay` seconds. loopCount is the
  // number of plays (0 none, negative endless). A null callback keeps the one stored before.
  void PlaySound(const std::string& clip, int loopCount, bool isFadeInOnPlay, float delay = 0.0f,
                 float fadeSpeed = 1.0f, SoundCallback onStopCallback = nullptr);
  // Advances the delay, the fade and the plays; see the class comment.
  void UpdateSound(float dt);
  // Fades out at fadeSpeed volume per second and calls onFadeOutCallback once silent.
  void StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback);
  void FadeSound(AudioFadeType fadeType, float fadeSpeed);
  // Stops and frees the slot at once; no callback is called.
  void StopSoundImmediate() { ResetSound(); }
  void ResetSound();

  bool IsPlaying() const;
  // The current clip's name, or "".
  std::string GetAudioName() const;
  // The source's current volume.
  float GetVolume() const;
  // Sets the volume the slot returns to (and fades in towards) and the current volume, clamped to 0..1.
  void SetVolume(float volume);

  Engine::AudioSource* GetAudioSource() const { return m_audioSource; }
  AudioFadeType GetFadeState() const { return m_fadeState; }
  float GetMaxVolume() const { return m_maxVolume; }
  int GetLoopCount() const { return m_loopCount; }
  bool IsWaiting() const { return m_delayTimer != nullptr; }

  void OnCreated() override;

 private:
  void StartClip();
  void SetSourceVolume(float volume);

  Engine::AudioSource* m_audioSource = nullptr;
  std::unique_ptr<Core::Timer> m_delayTimer;
  int32_t m_loopCount = 0;
  float m_fadeSpeed = 0.0f;
  AudioFadeType m_fadeState = AudioFadeType::NONE;
  float m_maxVolume = 0.0f;
  bool m_isFadeInOnPlay = false;
  SoundCallback m_onDoneFadeOutCallback;
  SoundCallback m_onStopCallback;
};

}  // namespace Orvane::Audio
