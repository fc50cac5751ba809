// The SDL_mixer device: opening the output, chunks, channels and the pause of every channel.
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Channels come in blocks, so that a scene full of sources does not reallocate the mixer per source.
constexpr int kChannelBlock = 16;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error, bool allowSilentDriver) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound driver: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!allowSilentDriver && driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
    error = std::string("the sound driver '") + driver + "' makes no sound";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // OGG is optional: without it WAV still loads.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("the sound output cannot be opened: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&device->m_frequency, &format, &channels);
  device->m_frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  device->m_channels = Mix_AllocateChannels(kChannelBlock);
  return device;
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : m_chunks) Mix_FreeChunk(clip.chunk);
  m_chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::LoadClip(const std::string& name, const std::string& fullPath) {
  if (HasClip(name)) return true;
  Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
  if (!chunk) {
    Log::Error("cannot read the sound " + fullPath + ": " + Mix_GetError());
    return false;
  }
  // The chunk holds samples already converted to the output format.
  const float seconds = m_frameBytes > 0 && m_frequency > 0
                            ? static_cast<float>(static_cast<double>(chunk->alen) / m_frameBytes / m_frequency)
                            : 0.0f;
  m_chunks[name] = Clip{chunk, seconds};
  return true;
}

float MixerAudioDevice::ClipLength(const std::string& name) const {
  auto it = m_chunks.find(name);
  return it == m_chunks.end() ? 0.0f : it->second.seconds;
}

void MixerAudioDevice::EnsureChannel(int voice) {
  if (voice < m_channels) return;
  const int wanted = (voice / kChannelBlock + 1) * kChannelBlock;
  m_channels = Mix_AllocateChannels(wanted);
  // A channel that already existed keeps its pause; new ones must match the rest.
  if (m_paused) Mix_Pause(-1);
}

int MixerAudioDevice::AcquireVoice() {
  const int voice = AudioDevice::AcquireVoice();
  EnsureChannel(voice);
  return voice;
}

bool MixerAudioDevice::Play(int voice, const std::string& clip, bool loop) {
  auto it = m_chunks.find(clip);
  if (it == m_chunks.end() || voice < 0) return false;
  EnsureChannel(voice);
  if (!HasChannel(voice)) return false;
  // A clip started while everything is held waits with the rest. The mixer runs on the audio
  // thread: it is held off between the start and the pause, or a short clip could play out in
  // between (SDL's audio lock may be taken again inside the mixer's own calls).
  SDL_LockAudio();
  const bool started = Mix_PlayChannel(voice, it->second.chunk, loop ? -1 : 0) >= 0;
  if (started && m_paused) Mix_Pause(voice);
  SDL_UnlockAudio();
  if (!started) {
    Log::Error("cannot play the sound " + clip + ": " + Mix_GetError());
    return false;
  }
  return true;
}

void MixerAudioDevice::Stop(int voice) {
  if (HasChannel(voice)) Mix_HaltChannel(voice);
}

bool MixerAudioDevice::IsPlaying(int voice) const { return HasChannel(voice) && Mix_Playing(voice) != 0; }

void MixerAudioDevice::SetVolume(int voice, float volume) {
  if (voice < 0) return;
  EnsureChannel(voice);
  if (HasChannel(voice)) Mix_Volume(voice, static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::SetPaused(bool paused) {
  if (paused == m_paused) return;
  m_paused = paused;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

}  // namespace Engine
