// Death cries and pained grunts of the archers, swordsmen, spearmen and mages.
#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "content/audio/voice.hpp"

namespace content {
namespace {

using engine::ClipLibrary;

// Different throats and vowels, so a row of deaths does not repeat one voice.
const VoiceLine kDeathCries[] = {
    // "Aargh": rising then collapsing, rough.
    {0.75f, 150.0f, 210.0f, 85.0f, 0.25f, kVowelA, kVowelO, 0.45f, 0.15f, 501},
    // "Ohh": a lower groan falling away.
    {0.7f, 130.0f, 140.0f, 70.0f, 0.1f, kVowelO, kVowelU, 0.3f, 0.2f, 502},
    // "Eugh": a short choke.
    {0.45f, 190.0f, 230.0f, 110.0f, 0.3f, kVowelE, kVowelU, 0.55f, 0.25f, 503},
    // "Haa": breathy, higher, a younger voice.
    {0.6f, 220.0f, 260.0f, 120.0f, 0.2f, kVowelA, kVowelE, 0.25f, 0.4f, 504},
};

const VoiceLine kHurtGrunt{0.28f, 200.0f, 240.0f, 150.0f, 0.3f, kVowelU, kVowelA, 0.4f, 0.3f, 511};

}  // namespace

void RegisterVoiceSounds(ClipLibrary& library) {
  for (size_t i = 0; i < std::size(kDeathCries); ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("dead_sounds", i), [i] { return Voice(kDeathCries[i]); },
                0.85f, 1.6f);
  }
  AddFinished(library, "enemy_hurt", [] { return Voice(kHurtGrunt); }, 0.85f, 1.6f);
}

}  // namespace content
