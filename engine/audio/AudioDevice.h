// Sound playback as the engine offers it: clips by name with their lengths, played on numbered
// voices. Whether a voice is still playing is game logic (sources are freed when their clip ends), so
// the headless device keeps time exactly as a real one would, without making a sound.
#pragma once

#include <map>
#include <set>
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

  // A voice nobody else holds: the smallest free number. Give it back with ReleaseVoice.
  virtual int AcquireVoice();
  // Stops the voice and makes its number free again.
  virtual void ReleaseVoice(int voice);
  int VoicesInUse() const { return static_cast<int>(m_heldVoices.size()); }

  // Starts a clip on a voice from its beginning (replacing what the voice played); false for an
  // unknown clip.
  virtual bool Play(int voice, const std::string& clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  // True from Play until the clip has played out or is stopped; a paused voice still plays.
  virtual bool IsPlaying(int voice) const = 0;
  // 0..1; values outside are clamped, NaN counts as 0.
  virtual void SetVolume(int voice, float volume) = 0;
  // Advances playback time; the application calls it once a frame.
  virtual void Advance(float dt) = 0;
  // Holds every voice where it is (the application in the background) or lets them go on.
  virtual void SetPaused(bool paused) = 0;
  virtual bool IsPaused() const = 0;

 protected:
  static float ClampVolume(float volume);

 private:
  std::set<int> m_heldVoices;
};

// A device without sound hardware: clips are known by name and length only. Every voice keeps its
// clip, volume, loop flag and playing flag, and a clip ends once its length has passed.
class SimulatedAudioDevice : public AudioDevice {
 public:
  // Registers a clip of a given length (the headless game reads lengths from the files).
  void AddClip(const std::string& name, float seconds);

  bool LoadClip(const std::string& name, const std::string& fullPath) override;
  bool HasClip(const std::string& name) const override { return m_clips.count(name) > 0; }
  float ClipLength(const std::string& name) const override;
  bool Play(int voice, const std::string& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void Advance(float dt) override;
  void SetPaused(bool paused) override { m_paused = paused; }
  bool IsPaused() const override { return m_paused; }

  // Read-outs of a voice; a voice never played reads as volume 1, no clip, not looping.
  float Volume(int voice) const;
  std::string VoiceClip(int voice) const;
  bool VoiceLoops(int voice) const;
  // Seconds played of the current clip (within the clip for a looping one).
  double VoiceTime(int voice) const;
  // How many times Play was called on the voice.
  int VoicePlays(int voice) const;
  // The clips playing now, one entry per voice, in voice order.
  std::vector<std::string> PlayingClips() const;

 private:
  struct Voice {
    std::string clip;
    double length = 0;
    double elapsed = 0;
    bool loop = false;
    bool playing = false;
    float volume = 1;
    int plays = 0;
  };
  const Voice* Find(int voice) const;

  std::map<std::string, float> m_clips;
  std::map<int, Voice> m_voices;
  bool m_paused = false;
};

}  // namespace Engine
