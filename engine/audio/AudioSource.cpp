// The sound source: its settings live here, the device only plays them.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::OnCreated() {
  // A document may have written any number.
  m_volume = ClampVolume(m_volume);
  // The voice is taken now, so that it is there (and its channel ready) before the first play.
  if (AudioDevice* device = Device()) device->SetVolume(m_voice, m_volume);
}

void AudioSource::OnDestroyed() {
  if (m_device && m_voice >= 0) m_device->ReleaseVoice(m_voice);
  m_device = nullptr;
  m_voice = -1;
}

AudioDevice* AudioSource::Device() {
  if (!m_device) {
    World* world = GetWorld();
    AudioDevice* device = world ? world->GetServices().audio : nullptr;
    if (!device) return nullptr;
    m_device = device;
    m_voice = device->AcquireVoice();
  }
  return m_device;
}

void AudioSource::SetClip(const std::string& clipName) {
  // A new clip (or none) ends what played, as a changed record ends on a player.
  Stop();
  m_clip = clipName;
}

void AudioSource::Play() {
  if (m_clip.empty()) return;
  AudioDevice* device = Device();
  if (!device) return;
  // The volume first, so that a real device never starts the clip at the voice's old volume.
  device->SetVolume(m_voice, m_volume);
  device->Play(m_voice, m_clip, m_loop);
}

void AudioSource::Stop() {
  if (m_device && m_voice >= 0) m_device->Stop(m_voice);
}

bool AudioSource::IsPlaying() const { return m_device && m_voice >= 0 && m_device->IsPlaying(m_voice); }

void AudioSource::SetVolume(float volume) {
  m_volume = ClampVolume(volume);
  if (m_device && m_voice >= 0) m_device->SetVolume(m_voice, m_volume);
}

}  // namespace Engine
