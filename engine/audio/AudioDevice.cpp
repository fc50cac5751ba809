// The voice registry every device shares, and the simulated device's exact clock.
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

int AudioDevice::AcquireVoice() {
  int voice = 0;
  while (m_heldVoices.count(voice)) ++voice;
  m_heldVoices.insert(voice);
  return voice;
}

void AudioDevice::ReleaseVoice(int voice) {
  if (m_heldVoices.erase(voice) == 0) return;
  Stop(voice);
}

float AudioDevice::ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void SimulatedAudioDevice::AddClip(const std::string& name, float seconds) {
  m_clips[name] = std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds);
}

bool SimulatedAudioDevice::LoadClip(const std::string& name, const std::string& fullPath) {
  // A WAV file's header gives its length; other formats would need a decoder.
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(fullPath.c_str(), &spec, &buffer, &bytes)) {
    Log::Error("cannot read the sound " + fullPath + ": " + SDL_GetError());
    return false;
  }
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  AddClip(name, frameBytes > 0 && spec.freq > 0 ? static_cast<float>(bytes) / frameBytes / spec.freq : 0.0f);
  SDL_FreeWAV(buffer);
  return true;
}

float SimulatedAudioDevice::ClipLength(const std::string& name) const {
  auto it = m_clips.find(name);
  return it == m_clips.end() ? 0.0f : it->second;
}

const SimulatedAudioDevice::Voice* SimulatedAudioDevice::Find(int voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? nullptr : &it->second;
}

bool SimulatedAudioDevice::Play(int voice, const std::string& clip, bool loop) {
  auto it = m_clips.find(clip);
  if (it == m_clips.end()) return false;
  Voice& v = m_voices[voice];
  v.clip = clip;
  v.length = it->second;
  v.elapsed = 0;
  v.loop = loop;
  v.playing = true;
  ++v.plays;
  return true;
}

void SimulatedAudioDevice::Stop(int voice) {
  auto it = m_voices.find(voice);
  if (it != m_voices.end()) it->second.playing = false;
}

bool SimulatedAudioDevice::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  return v && v->playing;
}

void SimulatedAudioDevice::SetVolume(int voice, float volume) { m_voices[voice].volume = ClampVolume(volume); }

float SimulatedAudioDevice::Volume(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 1.0f;
}

std::vector<std::string> SimulatedAudioDevice::PlayingClips() const {
  std::vector<std::string> clips;
  for (const auto& [voice, v] : m_voices)
    if (v.playing) clips.push_back(v.clip);
  return clips;
}

std::string SimulatedAudioDevice::VoiceClip(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->clip : std::string();
}

bool SimulatedAudioDevice::VoiceLoops(int voice) const {
  const Voice* v = Find(voice);
  return v && v->loop;
}

double SimulatedAudioDevice::VoiceTime(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->elapsed : 0.0;
}

int SimulatedAudioDevice::VoicePlays(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->plays : 0;
}

void SimulatedAudioDevice::Advance(float dt) {
  if (m_paused || !(dt >= 0)) return;
  for (auto& [id, v] : m_voices) {
    if (!v.playing) continue;
    // Time is summed in double so that many short frames end a clip when its length has passed,
    // not a frame early or late through rounding.
    v.elapsed += dt;
    if (!v.loop) {
      if (v.elapsed >= v.length) v.playing = false;
    } else if (v.length > 0) {
      v.elapsed = std::fmod(v.elapsed, v.length);
    }
    // A looping clip of no length would loop for ever in no time; it simply keeps playing.
  }
}

}  // namespace Engine
