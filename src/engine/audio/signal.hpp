#pragma once
// A mono stretch of sound as floats in [-1, 1] at the one rate every clip uses.
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

int SecondsToSamples(float seconds);
float SamplesToSeconds(int samples);
Signal Silence(float seconds);

// Adds `source` × `gain` into `target` starting `at_seconds` in, growing `target` as needed.
void MixInto(Signal& target, const Signal& source, float gain = 1.0f, float at_seconds = 0.0f);
void Scale(Signal& signal, float gain);
// Sample-by-sample product, as in ring modulation or applying a precomputed envelope.
void Multiply(Signal& signal, const Signal& by);

}  // namespace engine
