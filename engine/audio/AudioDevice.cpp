#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

void SimulatedAudioDevice::AddClip(const std::string& name, float seconds) { m_clips[name] = std::max(0.0f, seconds); }

bool SimulatedAudioDevice::LoadClip(const std::string& name, const std::string& fullPath) {
  // A WAV file's header gives its length without decoding; other formats would need a decoder.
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

bool SimulatedAudioDevice::Play(int voice, const std::string& clip, bool loop) {
  auto it = m_clips.find(clip);
  if (it == m_clips.end()) return false;
  const float volume = Volume(voice);
  m_voices[voice] = Voice{it->second, 0.0f, loop, volume};
  return true;
}

void SimulatedAudioDevice::SetVolume(int voice, float volume) {
  auto it = m_voices.find(voice);
  if (it != m_voices.end()) it->second.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float SimulatedAudioDevice::Volume(int voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? 1.0f : it->second.volume;
}

void SimulatedAudioDevice::Advance(float dt) {
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    Voice& v = it->second;
    v.elapsed += dt;
    // A looping clip of no length would loop for ever in no time; it simply keeps playing.
    if (v.loop && v.length > 0) v.elapsed = std::fmod(v.elapsed, v.length);
    if (!v.loop && v.elapsed >= v.length) it = m_voices.erase(it);
    else ++it;
  }
}

}  // namespace Engine
