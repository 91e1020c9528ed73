#pragma once
// Blood, sparks, chips, smoke, fire, clouds and glows: particles emitted by rate and bursts,
// moved by their speed and gravity in game time (a time scale of 0 freezes them), drawn as
// tinted vector sprites in one draw command. Every random choice goes through engine::Random.
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/particle_settings.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  // Pass the settings here (AddComponent forwards them) when adding the system to a live object:
  // playOnAwake is read as soon as the component is enabled.
  explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  ParticleSettings settings;

  // Starts a new emission cycle unless one is under way.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle at once.
  void Clear() { particles_.clear(); }

  // From Play until Stop, or until a non-looping cycle has ended and its last particle died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Not playing and nothing left to draw: a one-shot effect is finished.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float rotation;  // degrees
    float size;
    Color color;
    float age;
    float lifetime;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;
  void Draw(RenderContext& context) override;

 private:
  void Simulate(float dt);
  void AdvanceEmission(float dt);
  void Emit(int count);
  Affine2 SimulationToWorld() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycle_time_ = 0;   // seconds into the current emission cycle
  float rate_credit_ = 0;  // fractional particles owed by the emission rate
};

}  // namespace engine
