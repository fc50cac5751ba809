// A sound source on a scene object: one clip (by name) played on a voice of the world's audio
// device, at a volume, once or looping. Each source takes a voice of its own when it is created
// (or, in a world without a device then, when it first needs one) and gives it back when it is
// destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class AudioDevice;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  template <class F>
  static void Describe(F& f) {
    f.Field("clip", &AudioSource::m_clip);
    f.Field("volume", &AudioSource::m_volume);
    f.Field("loop", &AudioSource::m_loop);
  }

  // The clip to play next; "" removes it (and stops the source).
  void SetClip(const std::string& clipName);
  const std::string& GetClip() const { return m_clip; }
  // Plays the clip from its start (replacing what played); nothing without a clip the device knows.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // 0..1; values outside are clamped and NaN counts as 0. Applies at once to a playing clip.
  void SetVolume(float volume);
  float GetVolume() const { return m_volume; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { m_loop = loop; }
  bool GetLoop() const { return m_loop; }

  // The device voice held, or -1 while there is no device.
  int GetVoice() const { return m_voice; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  // The world's device, taking a voice on first use; null when the world has no audio service.
  AudioDevice* Device();

  std::string m_clip;
  float m_volume = 1.0f;
  bool m_loop = false;
  AudioDevice* m_device = nullptr;
  int m_voice = -1;
};

}  // namespace Engine
