// What the audio system asks of each of its managers: a volume, a start, scene loads and a tick.
#pragma once

namespace Orvane::Audio {

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  // 0..1; values outside are clamped.
  virtual float GetVolume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void InitAudioManager() = 0;
  // idx is the loaded scene's build index.
  virtual void OnChangeScene(int idx) = 0;
  virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Orvane::Audio
