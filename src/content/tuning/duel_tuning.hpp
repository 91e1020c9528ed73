#pragma once
// Tuning of the two-player duel. Each value says why it is what it is.

namespace content::tuning {

// Three hearts make a duel of a few minutes; bonus hearts can stretch it to the seven icons.
inline constexpr int kDuelStartHearts = 3;
// The players' own arrows hit for 1: a head shot kills, so does a second arrow in the body.
inline constexpr float kDuelPlayerHp = 2.0f;
// Long enough for the killer to see the fall, short enough that nobody waits.
inline constexpr float kDuelSpawnDelay = 2.0f;
// The spawn shield: three seconds to find one's feet, two arrows of mercy.
inline constexpr float kSpawnShieldLifetime = 3.0f;
inline constexpr int kSpawnShieldHits = 2;
// Round the whole archer (feet at 0, the top of the head at 5.65 above them) with most of an
// arrow's length to spare, so an arrow at the head or the feet meets it before the archer.
inline constexpr float kSpawnShieldCentreY = 2.9f;
inline constexpr float kSpawnShieldRadius = 3.6f;
// Bonus hearts come every 8 to 15 s: often enough to aim for, rare enough to matter.
inline constexpr float kBonusHeartMinWait = 8.0f, kBonusHeartMaxWait = 15.0f;
// Between the players, over the middle of the field, high enough to need an arc.
inline constexpr float kBonusHeartMinX = -5.0f, kBonusHeartMaxX = 5.0f;
inline constexpr float kBonusHeartMinY = -4.0f, kBonusHeartMaxY = 6.0f;

}  // namespace content::tuning
