#pragma once
// Periodic waveforms with a phase that carries over frequency changes, so sweeps stay smooth.
#include "engine/audio/pitch_sweep.hpp"
#include "engine/audio/signal.hpp"

namespace engine {

enum class Waveform { kSine, kSquare, kSaw, kTriangle };

class Oscillator {
 public:
  // `phase` in cycles, [0, 1).
  explicit Oscillator(Waveform waveform, double phase = 0.0) : waveform_(waveform), phase_(phase) {}
  // One sample at `frequency_hz`, then advances the phase by one sample.
  float Next(float frequency_hz);

 private:
  Waveform waveform_;
  double phase_;
};

// A tone of `seconds` following `pitch`, at full amplitude: shape it with an envelope.
Signal Tone(Waveform waveform, const PitchSweep& pitch, float seconds);

}  // namespace engine
