#pragma once
// Amplitude shapes over time, applied by multiplying a signal with them.
#include "engine/audio/signal.hpp"

namespace engine {

// Classic attack, decay, sustain, release. The note is held for `gate_seconds` from the start
// (attack and decay included); the release begins at the gate from whatever level was reached.
struct Adsr {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  float At(float t, float gate_seconds) const;
  float Length(float gate_seconds) const { return gate_seconds + release; }
  // Shapes `signal`; everything after gate + release becomes silent.
  void Apply(Signal& signal, float gate_seconds) const;
};

// A linear attack, then a fall by a factor e every `decay_seconds`: percussive hits and plucks.
struct ExpEnvelope {
  float attack = 0.002f;
  float decay_seconds = 0.1f;

  float At(float t) const;
  void Apply(Signal& signal) const;
};

}  // namespace engine
