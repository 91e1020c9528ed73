#pragma once
// The background tune: a dance in D Dorian, 16 bars of 6/8, with its chords and drum pattern.
// Times are in eighth notes; bars 8 and 16 end the two halves and get a drum fill.
#include <array>

namespace content::tune {

inline constexpr float kEighthSeconds = 0.25f;
inline constexpr int kEighthsPerBar = 6;
inline constexpr int kBars = 16;
inline constexpr int kEighths = kEighthsPerBar * kBars;
inline constexpr float kLoopSeconds = kEighths * kEighthSeconds;

struct MelodyNote {
  int midi;
  int eighths;
};

// Recorder line; the pickup at the end (A4, C5) leads back into the first D5.
inline constexpr MelodyNote kMelody[] = {
    {74, 2}, {76, 1}, {77, 2}, {79, 1},  // 1
    {81, 3}, {79, 2}, {77, 1},           // 2
    {76, 2}, {72, 1}, {76, 2}, {79, 1},  // 3
    {77, 2}, {76, 1}, {74, 3},           // 4
    {74, 2}, {76, 1}, {77, 2}, {79, 1},  // 5
    {81, 2}, {84, 1}, {86, 3},           // 6
    {84, 2}, {81, 1}, {79, 2}, {76, 1},  // 7
    {81, 2}, {79, 1}, {81, 3},           // 8: rests on the fifth
    {86, 3}, {84, 2}, {81, 1},           // 9
    {84, 3}, {81, 2}, {79, 1},           // 10
    {77, 2}, {79, 1}, {81, 2}, {77, 1},  // 11
    {76, 2}, {74, 1}, {76, 3},           // 12
    {77, 2}, {79, 1}, {81, 2}, {83, 1},  // 13: the Dorian B natural
    {84, 2}, {83, 1}, {81, 3},           // 14
    {79, 2}, {77, 1}, {76, 2}, {72, 1},  // 15
    {74, 4}, {69, 1}, {72, 1},           // 16
};

// Lute chords, one a bar, as four notes from low to high.
using Chord = std::array<int, 4>;
inline constexpr Chord kDm{50, 57, 62, 65};
inline constexpr Chord kF{53, 60, 65, 69};
inline constexpr Chord kC{48, 55, 60, 64};
inline constexpr Chord kAm{45, 52, 57, 60};
inline constexpr Chord kG{43, 50, 55, 59};
inline constexpr Chord kChords[kBars] = {kDm, kF, kC, kDm, kDm, kDm, kC, kAm,
                                         kDm, kF, kF, kC,  kG,  kAm, kC, kDm};
// Which chord note the lute picks on each eighth of a bar.
inline constexpr int kPickPattern[kEighthsPerBar] = {0, 2, 3, 1, 2, 3};

enum class Drum { kNone, kDum, kSoftDum, kTek, kSoftTek };
inline constexpr Drum kGroove[kEighthsPerBar] = {Drum::kDum,     Drum::kNone, Drum::kTek,
                                                 Drum::kSoftDum, Drum::kTek,  Drum::kSoftTek};
inline constexpr Drum kFill[kEighthsPerBar] = {Drum::kDum, Drum::kTek, Drum::kTek,
                                               Drum::kDum, Drum::kTek, Drum::kTek};
inline constexpr bool IsFillBar(int bar) {
  return bar % 8 == 7;
}

}  // namespace content::tune
