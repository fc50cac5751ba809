// Sound playback as the engine offers it: clips by name with their lengths, played on numbered
// voices. Whether a voice is still playing is game logic (sources are freed when their clip ends), so
// the headless device keeps time exactly as a real one would, without making a sound.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Loads a clip from a file; false (logged) when it cannot be read.
  virtual bool LoadClip(const std::string& name, const std::string& fullPath) = 0;
  virtual bool HasClip(const std::string& name) const = 0;
  // The clip's length in seconds, 0 for an unknown clip.
  virtual float ClipLength(const std::string& name) const = 0;

  // Starts a clip on a voice from its beginning (replacing what the voice played); false for an
  // unknown clip.
  virtual bool Play(int voice, const std::string& clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // 0..1; values outside are clamped.
  virtual void SetVolume(int voice, float volume) = 0;
  // Advances playback time; the application calls it once a frame.
  virtual void Advance(float dt) = 0;
};

// A device without sound hardware: clips are known by name and length only.
class SimulatedAudioDevice : public AudioDevice {
 public:
  // Registers a clip of a given length (the headless game reads lengths from the files).
  void AddClip(const std::string& name, float seconds);

  bool LoadClip(const std::string& name, const std::string& fullPath) override;
  bool HasClip(const std::string& name) const override { return m_clips.count(name) > 0; }
  float ClipLength(const std::string& name) const override;
  bool Play(int voice, const std::string& clip, bool loop) override;
  void Stop(int voice) override { m_voices.erase(voice); }
  bool IsPlaying(int voice) const override { return m_voices.count(voice) > 0; }
  void SetVolume(int voice, float volume) override;
  float Volume(int voice) const;
  void Advance(float dt) override;

 private:
  struct Voice {
    float length = 0;
    float elapsed = 0;
    bool loop = false;
    float volume = 1;
  };
  std::map<std::string, float> m_clips;
  std::map<int, Voice> m_voices;
};

}  // namespace Engine
