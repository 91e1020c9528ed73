#include "engine/audio/plucked_string.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/filter.hpp"
#include "engine/audio/noise.hpp"

namespace engine {

Signal PluckedString(const Pluck& pluck) {
  Signal out(SecondsToSamples(pluck.seconds));
  // Averaging the two oldest samples makes the loop half a sample shorter than the line, and
  // a first-order all-pass adds the fractional rest. Keeping that fraction in [0.1, 1.1) keeps
  // the all-pass away from its ringing extreme.
  const float loop = kSampleRate / std::max(pluck.frequency_hz, 20.0f) + 0.5f;
  const size_t length = std::max<size_t>(2, static_cast<size_t>(loop - 0.1f));
  const float frac = loop - static_cast<float>(length);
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
