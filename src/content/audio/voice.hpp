#pragma once
// Vocal-like grunts and cries: a buzzing throat tone shaped by the resonances of a vowel.
#include <cstdint>

#include "engine/audio/signal.hpp"

namespace content {

struct Vowel {
  float f1, f2, f3;  // formant centres, Hz
};

inline constexpr Vowel kVowelA{780.0f, 1200.0f, 2600.0f};
inline constexpr Vowel kVowelO{480.0f, 850.0f, 2500.0f};
inline constexpr Vowel kVowelU{340.0f, 720.0f, 2400.0f};
inline constexpr Vowel kVowelE{560.0f, 1750.0f, 2550.0f};

struct VoiceLine {
  float seconds = 0.5f;
  // Throat pitch: from `start_hz` up or down to `peak_hz` at `peak_at` of the way, then to
  // `end_hz`.
  float start_hz = 160.0f;
  float peak_hz = 190.0f;
  float end_hz = 90.0f;
  float peak_at = 0.2f;
  Vowel from = kVowelA;
  Vowel to = kVowelO;
  // 0..1: growl (a fast flutter of the level) and breath (noise through the same vowel).
  float roughness = 0.3f;
  float breath = 0.2f;
  std::uint32_t seed = 1;
};

engine::Signal Voice(const VoiceLine& line);

}  // namespace content
