// Sound output through SDL_mixer: clips are decoded once into chunks (WAV, or OGG where the mixer
// supports it), and every voice is a mixer channel of its own. Time runs on the sound card, so
// Advance has nothing to do; a clip's length comes from its decoded samples.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Engine {

class MixerAudioDevice : public AudioDevice {
 public:
  // Opens the sound output; null, with a one-line reason, when there is none. Drivers that make no
  // sound (SDL's "dummy" and "disk") count as none unless allowSilentDriver is set (for tests).
  static std::unique_ptr<MixerAudioDevice> Open(std::string& error, bool allowSilentDriver = false);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // A name loaded before keeps its first chunk.
  bool LoadClip(const std::string& name, const std::string& fullPath) override;
  bool HasClip(const std::string& name) const override { return m_chunks.count(name) > 0; }
  float ClipLength(const std::string& name) const override;

  // Also makes sure the mixer has a channel for the voice.
  int AcquireVoice() override;
  bool Play(int voice, const std::string& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void Advance(float) override {}
  void SetPaused(bool paused) override;
  bool IsPaused() const override { return m_paused; }

  int Channels() const { return m_channels; }

 private:
  MixerAudioDevice() = default;
  bool HasChannel(int voice) const { return voice >= 0 && voice < m_channels; }
  void EnsureChannel(int voice);

  struct Clip {
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
  };
  std::map<std::string, Clip> m_chunks;
  int m_channels = 0;
  int m_frequency = 0;
  int m_frameBytes = 0;
  bool m_paused = false;
};

}  // namespace Engine
