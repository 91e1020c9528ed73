// Explosions and the elemental arrows' effects: fire, ice, poison, lightning, the black hole,
// and the mage's fireball, teleport and energy shield.
#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/noise.hpp"
#include "engine/audio/oscillator.hpp"

namespace content {
namespace {

using engine::Adsr;
using engine::ClipLibrary;
using engine::MixInto;

// Ice: a cluster of high, slightly detuned partials, like frost forming on glass.
constexpr float kIceChimeHz[] = {2637.0f, 3136.0f, 3951.0f, 4699.0f};
// A fixed count, not a rate: over 1.2 s it makes about 22 bubbles a second, and a longer clip
// would bubble more sparsely.
constexpr int kBubbles = 26;

// The rumble's times follow the length while the thump's sweep and decay stay fixed. At 1.6 s the
// noise darkens over 1.12 s and decays at 0.48 s; at 0.9 s these become 0.63 s and 0.27 s.
Signal Boom(float seconds, std::uint32_t seed) {
  Signal out = Thump({75.0f, 28.0f, 0.5f}, 0.35f, seconds);
  Signal rumble = engine::WhiteNoise(seconds, seed);
  engine::LowPassSweep(rumble, {2500.0f, 120.0f, seconds * 0.7f});
  engine::ExpEnvelope{0.004f, seconds * 0.3f}.Apply(rumble);
  MixInto(out, rumble, 1.4f);
  return out;
}

// Burning: a dark roar under irregular pops.
Signal Burn(float seconds, float roar_attack, std::uint32_t seed) {
  Signal roar = engine::WhiteNoise(seconds, seed);
  // The filter opens over the same roar_attack in which the envelope below rises, so the fire
  // brightens as it swells.
  engine::LowPassSweep(roar, {400.0f, 2200.0f, roar_attack});
  engine::LowPass(roar, 2500.0f);
  // Held for half the clip and released over the other half, so the roar reaches silence just at
  // the end. For 1.2 s that is 0.6 s and 0.6 s.
  Adsr{roar_attack, 0.2f, 0.6f, seconds * 0.5f}.Apply(roar, seconds * 0.5f);
  Signal out = roar;
  // Takes the next seed so that the pops do not repeat the roar's noise. A caller's seed therefore
  // uses up two numbers.
  Signal pops = Crackles({seconds, 35.0f, 2200.0f, 1.0f, seed + 1});
  Adsr{0.05f, 0.1f, 0.8f, seconds * 0.4f}.Apply(pops, seconds * 0.6f);
  MixInto(out, pops, 2.5f);
  return out;
}

// Each chime is shifted by up to 1% in pitch and 0.08 s in time, so the four do not strike as one
// chord. Their decay is 0.3 of the length, 0.27 s for a 0.9 s clip.
Signal IceShimmer(float seconds, std::uint32_t seed) {
  engine::Noise rng(seed);
  Signal out = engine::Silence(seconds);
  for (float hz : kIceChimeHz) {
    MixInto(out, Partial(hz * Uniform(rng, 0.99f, 1.01f), seconds * 0.3f, seconds, 6.0f), 0.3f,
            Uniform(rng, 0.0f, 0.08f));
  }
  MixInto(out, Crackles({seconds, 60.0f, 5500.0f, 2.0f, seed + 1}), 2.0f);
  return out;
}

Signal Shatter(std::uint32_t seed) {
  constexpr float kSeconds = 0.8f;
  constexpr int kShards = 14;
  engine::Noise rng(seed);
  Signal out = Burst({0.5f, 0.08f, 1500.0f, 10000.0f, seed});
  for (int i = 0; i < kShards; ++i) {
    MixInto(out, Partial(Uniform(rng, 2000.0f, 6500.0f), Uniform(rng, 0.03f, 0.12f), 0.3f),
            Uniform(rng, 0.1f, 0.35f), Uniform(rng, 0.0f, 0.3f));
  }
  MixInto(out, Thump({180.0f, 80.0f, 0.05f}, 0.05f, 0.2f), 0.5f);
  // The latest shard starts by 0.3 s and lasts at most 0.3 s, so everything is over by 0.6 s. This
  // pads the clip to a fixed length and cuts nothing.
  out.resize(engine::SecondsToSamples(kSeconds), 0.0f);
  return out;
}

Signal Bubbling(float seconds, std::uint32_t seed) {
  engine::Noise rng(seed);
  Signal out = engine::WhiteNoise(seconds, seed + 1);
  engine::LowPass(out, 300.0f);
  engine::Scale(out, 0.6f);  // the murky liquid under the bubbles
  for (int i = 0; i < kBubbles; ++i) {
    // A bubble rises in pitch as it pops free.
    const float hz = Uniform(rng, 250.0f, 700.0f);
    const float life = Uniform(rng, 0.03f, 0.07f);
    // The sweep lasts exactly the bubble's life, so it ends at 2.2 times its starting pitch: 500
    // Hz rises to 1100 Hz.
    Signal bubble = engine::Tone(engine::Waveform::kSine, {hz, hz * 2.2f, life}, life);
    Adsr{0.005f, 0.0f, 1.0f, life * 0.5f}.Apply(bubble, life * 0.5f);
    // The latest start leaves room for the whole bubble, so none runs past the end. seconds must
    // stay longer than the longest life, 0.07 s.
    MixInto(out, bubble, Uniform(rng, 0.3f, 0.8f), Uniform(rng, 0.0f, seconds - life));
  }
  // Shapes liquid and bubbles together, so it comes after the loop. The 0.3 s release fills the
  // end of the clip, which must be longer than that.
  Adsr{0.05f, 0.1f, 0.9f, 0.3f}.Apply(out, seconds - 0.3f);
  return out;
}

Signal Zap(float seconds, float buzz_hz, std::uint32_t seed) {
  Signal crack = Burst({seconds, 0.05f, 800.0f, 12000.0f, seed});
  // The buzz starts an octave high and drops to buzz_hz within 0.2 s: for 70 Hz, from 140 down to
  // 70.
  Signal buzz = engine::Tone(engine::Waveform::kSquare, {buzz_hz * 2.0f, buzz_hz, 0.2f}, seconds);
  engine::LowPass(buzz, 3000.0f);
  engine::ExpEnvelope{0.002f, seconds * 0.25f}.Apply(buzz);
  MixInto(crack, buzz, 0.7f);
  return crack;
}

void RegisterExplosions(ClipLibrary& library) {
  // The last two arguments are the peak and drive passed on to Finish; the higher the drive, the
  // harder the soft clipping.
  AddFinished(library, "Explode_10", [] { return Boom(1.6f, 201); }, 0.85f, 2.0f);
  AddFinished(library, "Explode_07", [] {
    Signal debris = Crackles({1.1f, 70.0f, 1500.0f, 0.8f, 211});
    // Crackles are spread evenly in time, so this envelope makes them die away. The burst is mixed
    // in afterwards because it has its own decay.
    engine::ExpEnvelope{0.003f, 0.35f}.Apply(debris);
    MixInto(debris, Burst({1.1f, 0.18f, 300.0f, 6000.0f, 212}), 0.8f);
    return debris;
  });
  AddFinished(library, "FireHit_01", [] { return Burn(1.2f, 0.12f, 221); });
  AddFinished(library, "WindHit_01", [] {
    Signal strike = Zap(1.0f, 70.0f, 231);
    // Delayed by 0.03 s, the 0.9 s boom still ends inside the 1 s strike.
    MixInto(strike, Boom(0.9f, 232), 0.6f, 0.03f);
    return strike;
  }, 0.85f, 2.0f);
  // Everything pulled inwards: a falling roar that swells before it closes.
  AddFinished(library, "black_hole_sound", [] {
    Signal pull = engine::WhiteNoise(1.6f, 241);
    engine::LowPassSweep(pull, {4000.0f, 90.0f, 1.5f});
    MixInto(pull, engine::Tone(engine::Waveform::kSine, {240.0f, 35.0f, 1.5f}, 1.6f), 0.6f);
    // The slow 0.9 s attack works against the falling filter, giving the swell. Hold and release,
    // 1.2 s and 0.4 s, add up to the 1.6 s of noise.
    Adsr{0.9f, 0.2f, 0.7f, 0.4f}.Apply(pull, 1.2f);
    return pull;
  });
}

void RegisterElements(ClipLibrary& library) {
  AddFinished(library, "freeze_sound", [] { return IceShimmer(0.9f, 301); });
  AddFinished(library, "freeze_area_sound", [] {
    Signal blast = Whoosh({3000.0f, 900.0f, 0.6f}, 1.2f, 1.4f, 311);
    // Whoosh has no envelope of its own, so it is shaped here, before the shimmer, which already
    // fades by itself, is added.
    Adsr{0.02f, 0.3f, 0.4f, 0.6f}.Apply(blast, 0.7f);
    MixInto(blast, IceShimmer(1.4f, 312), 1.2f);
    return blast;
  });
  for (size_t i = 0; i < 2; ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("ice_dead_sounds", i),
                [i] { return Shatter(321 + static_cast<std::uint32_t>(i)); });
  }
  AddFinished(library, "EarthMagic_01", [] { return Bubbling(1.2f, 331); });
}

void RegisterMageSounds(ClipLibrary& library) {
  AddFinished(library, "fireball", [] {
    Signal cast = Burn(0.8f, 0.25f, 401);
    MixInto(cast, Thump({160.0f, 70.0f, 0.3f}, 0.2f, 0.6f), 0.6f);
    return cast;
  });
  AddFinished(library, ClipLibrary::GroupMemberName("lunching_fireball_sound", 0),
              [] { return Burn(0.5f, 0.06f, 411); });
  AddFinished(library, "teleport", [] {
    Signal shimmer = engine::Silence(0.7f);
    for (float ratio : {1.0f, 1.5f, 2.0f, 3.0f}) {
      Signal rise =
          engine::Tone(engine::Waveform::kSine, {300.0f * ratio, 1800.0f * ratio, 0.6f}, 0.7f);
      Signal tremolo = engine::Tone(engine::Waveform::kSine, PitchSweep::Constant(14.0f), 0.7f);
      // Moves the sine from -1..1 to 0.2..1, so the tremolo dips without falling silent or
      // flipping the wave's sign.
      for (float& t : tremolo) t = 0.6f + 0.4f * t;
      engine::Multiply(rise, tremolo);
      // Higher voices are quieter: gains run 0.3, 0.2, 0.15 and 0.1.
      MixInto(shimmer, rise, 0.3f / ratio);
    }
    MixInto(shimmer, Whoosh({800.0f, 5000.0f, 0.6f}, 2.0f, 0.7f, 421), 0.4f);
    Adsr{0.1f, 0.2f, 0.8f, 0.3f}.Apply(shimmer, 0.4f);
    return shimmer;
  });
  for (size_t i = 0; i < 2; ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("energy_shield_impact_sounds", i), [i] {
      // The second variant raises buzz and ping together, so the two hits differ in pitch as well
      // as in noise.
      Signal hit = Zap(0.35f, i == 0 ? 120.0f : 150.0f, 431 + static_cast<std::uint32_t>(i));
      MixInto(hit, Partial(i == 0 ? 1760.0f : 2093.0f, 0.08f, 0.3f, 8.0f), 0.3f);
      return hit;
    });
  }
}

}  // namespace

void RegisterMagicSounds(ClipLibrary& library) {
  RegisterExplosions(library);
  RegisterElements(library);
  RegisterMageSounds(library);
}

}  // namespace content
