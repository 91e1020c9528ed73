#pragma once
// The world's sound: one device (silent until the program installs a real one) and the clip
// library the content registered. It outlives scene loads, as the music must.
#include <memory>
#include <string_view>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class World;

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }
  // The library is borrowed: content builds it once per run.
  void SetLibrary(const ClipLibrary* library) { library_ = library; }
  const ClipLibrary* library() const { return library_; }

  // Null (logged once by the library) for an unknown name or when no library is set.
  const AudioClip* Clip(std::string_view name) const;
  void PlayOnce(const AudioClip* clip, float volume = 1.0f);

 private:
  std::unique_ptr<AudioDevice> device_;
  const ClipLibrary* library_ = nullptr;
};

}  // namespace engine
