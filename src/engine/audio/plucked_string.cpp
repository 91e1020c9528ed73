#include "engine/audio/plucked_string.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/filter.hpp"
#include "engine/audio/noise.hpp"

namespace engine {

Signal PluckedString(const Pluck& pluck) {
  Signal out(SecondsToSamples(pluck.seconds));
  // The two-tap average delays by half a sample, so the line is half a sample shorter.
  const float period = kSampleRate / std::max(pluck.frequency_hz, 20.0f) - 0.5f;
  const size_t length = std::max<size_t>(2, static_cast<size_t>(period));
  // A first-order all-pass tunes the fractional rest of the period.
  const float frac = std::clamp(period - static_cast<float>(length), 0.0f, 0.999f);
  const float allpass = (1.0f - frac) / (1.0f + frac);

  Signal line(length);
  Noise noise(pluck.seed);
  OnePoleLowPass tone(200.0f + 12000.0f * std::clamp(pluck.brightness, 0.0f, 1.0f));
  for (float& s : line) s = tone.Process(noise.Next());
  // Remove the burst's offset so the string does not start with a thump it cannot lose.
  float mean = 0.0f;
  for (float s : line) mean += s;
  mean /= static_cast<float>(length);
  for (float& s : line) s -= mean;

  size_t pos = 0;
  float ap_in = 0.0f, ap_out = 0.0f;
  for (float& s : out) {
    const size_t next = pos + 1 == length ? 0 : pos + 1;
    const float averaged = pluck.sustain * 0.5f * (line[pos] + line[next]);
    ap_out = allpass * (averaged - ap_out) + ap_in;
    ap_in = averaged;
    s = line[pos];
    line[pos] = ap_out;
    pos = next;
  }
  return out;
}

}  // namespace engine
