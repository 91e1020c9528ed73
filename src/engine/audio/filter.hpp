#pragma once
// Simple filters for colouring noise and tones: one-pole low and high pass, and a two-pole
// band pass that rings at its centre (formants, hollow knocks, metallic partials).
#include "engine/audio/pitch_sweep.hpp"
#include "engine/audio/signal.hpp"

namespace engine {

class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoff_hz) { SetCutoff(cutoff_hz); }
  void SetCutoff(float cutoff_hz);
  float Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

class OnePoleHighPass {
 public:
  explicit OnePoleHighPass(float cutoff_hz) : low_(cutoff_hz) {}
  void SetCutoff(float cutoff_hz) { low_.SetCutoff(cutoff_hz); }
  float Process(float x) { return x - low_.Process(x); }

 private:
  OnePoleLowPass low_;
};

// Biquad band pass with 0 dB gain at the centre; a higher `q` rings longer and narrower.
class BandPass {
 public:
  BandPass(float centre_hz, float q) { Set(centre_hz, q); }
  void Set(float centre_hz, float q);
  float Process(float x) {
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void LowPass(Signal& signal, float cutoff_hz);
void HighPass(Signal& signal, float cutoff_hz);
void BandPassFilter(Signal& signal, float centre_hz, float q);
// A cutoff that moves over time: the "whoosh" of a sweep through noise.
void LowPassSweep(Signal& signal, const PitchSweep& cutoff);
void BandPassSweep(Signal& signal, const PitchSweep& centre, float q);

}  // namespace engine
