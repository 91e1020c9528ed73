#include "engine/audio/oscillator.hpp"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// A table read with linear interpolation is within 1e-6 of sin() and several times faster;
// start-up synthesis spends most of its time on sines.
constexpr int kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i)
      t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
    return t;
  }();
  return table;
}

float TableSine(double phase) {
  const double x = phase * kSineTableSize;
  const int i = static_cast<int>(x);
  const float frac = static_cast<float>(x - i);
  const auto& t = SineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

// PolyBLEP: smooths the jump of a square or saw over one sample either side, which removes
// most of the aliasing whine those waveforms have when generated naively.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(float frequency_hz) {
  const double dt = std::fabs(frequency_hz) / kSampleRate;
  double value = 0.0;
  switch (waveform_) {
    case Waveform::kSine:
      value = TableSine(phase_);
      break;
    case Waveform::kSaw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Waveform::kSquare: {
      double shifted = phase_ + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt) - PolyBlep(shifted, dt);
      break;
    }
    case Waveform::kTriangle:
      value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
      break;
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

Signal Tone(Waveform waveform, const PitchSweep& pitch, float seconds) {
  Signal out(SecondsToSamples(seconds));
  Oscillator osc(waveform);
  const int sweep_samples = SecondsToSamples(pitch.seconds);
  // Stepping the frequency by a constant ratio (or amount) avoids a pow() per sample.
  const bool exponential =
      pitch.curve == SweepCurve::kExponential && pitch.start_hz > 0.0f && pitch.end_hz > 0.0f;
  double freq = sweep_samples > 0 ? pitch.start_hz : pitch.end_hz;
  const double step =
      sweep_samples <= 0 ? 0.0
      : exponential
          ? std::pow(static_cast<double>(pitch.end_hz) / pitch.start_hz, 1.0 / sweep_samples)
          : (static_cast<double>(pitch.end_hz) - pitch.start_hz) / sweep_samples;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = osc.Next(static_cast<float>(freq));
    if (static_cast<int>(i) < sweep_samples) {
      freq = exponential ? freq * step : freq + step;
    } else {
      freq = pitch.end_hz;
    }
  }
  return out;
}

}  // namespace engine
