/*
 * Forwards playback to the owned device and name lookups to the borrowed library.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/audio/silent_device.hpp"

namespace engine {

AudioSystem::AudioSystem(World&) : device_(std::make_unique<SilentDevice>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Ignoring null keeps device_ non-null, which device() and PlayOnce rely on when they
  // dereference it unchecked.
  if (device) device_ = std::move(device);
}

const AudioClip* AudioSystem::Clip(std::string_view name) const {
  return library_ ? library_->Find(name) : nullptr;
}

void AudioSystem::PlayOnce(const AudioClip* clip, float volume) {
  if (clip) device_->PlayOnce(*clip, volume);
}

}  // namespace engine
