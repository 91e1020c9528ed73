#pragma once
// Plain data describing a particle effect, so content can define effect templates as values.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

// A value drawn uniformly in [min, max] per particle; equal ends make it a constant.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  // Implicit, so a constant reads as `startSpeed = 5`.
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Sample() const;
};

// A colour between two colours, one random blend per particle.
struct ColorRange {
  Color min, max;
  constexpr ColorRange() = default;
  constexpr ColorRange(Color value) : min(value), max(value) {}
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  Color Sample() const;
};

// Keys in ascending time over [0, 1] (the fraction of a particle's life), linear in between,
// flat beyond the ends. No keys means white throughout.
struct ColorGradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys;
  Color Evaluate(float t) const;
};

// The same for a multiplier; no keys means 1 throughout.
struct Curve {
  struct Key {
    float time;
    float value;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

enum class EmitterArea { kPoint, kCircle, kBox };
enum class SimulationSpace { kLocal, kWorld };

// Where particles start and which way they fly, in the emitter's own frame: a particle leaves
// at `angle` (degrees from the object's x axis, so world rotation + angle) give or take half
// of `spread`; 360 sprays all round.
struct EmitterShape {
  EmitterArea area = EmitterArea::kPoint;
  float angle = 0;
  float spread = 50;
  float radius = 0.5f;  // kCircle: start points fill the disc
  Vec2 boxSize{1, 1};   // kBox: start points fill the box, centred
};

struct ParticleSettings {
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime = 5;
  FloatRange startSpeed = 5;
  FloatRange startSize = 1;      // world units across
  FloatRange startRotation = 0;  // degrees
  ColorRange startColor = Color{};
  float gravityModifier = 0;  // times 9.81 units/s^2 downwards, in world space
  float rateOverTime = 10;    // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;
  SimulationSpace simulationSpace = SimulationSpace::kLocal;
  ColorGradient colorOverLifetime;
  Curve sizeOverLifetime;
  int maxParticles = 1000;
  // Drawn one unit across per unit of size, tinted by the particle colour; a filled circle when
  // null.
  std::shared_ptr<const VectorSprite> sprite;
};

}  // namespace engine
