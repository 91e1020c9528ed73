#pragma once
// A frequency that glides from one value to another over a time, then holds.
namespace engine {

enum class SweepCurve { kLinear, kExponential };

struct PitchSweep {
  float start_hz = 440.0f;
  float end_hz = 440.0f;
  float seconds = 0.0f;
  // Exponential glides evenly in pitch (semitones per second), which is how ears hear a sweep.
  SweepCurve curve = SweepCurve::kExponential;

  static PitchSweep Constant(float hz) { return {hz, hz, 0.0f, SweepCurve::kLinear}; }
  float At(float t) const;
};

}  // namespace engine
