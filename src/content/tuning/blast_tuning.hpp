#pragma once
// Tuning of the blasts, the status effects they leave, the fireballs and the flying enemy. Each
// value says why it is what it is. The reach of each blast kind is the game's rule, not tuning.

namespace content::tuning {

// A poison shell of this mass leaves a burst at 6 / 1.2 = 5 units a second per unit of spread
// and 12.5 upwards: it rises about 8 units and lands up to 15 units away, where the next
// enemies stand.
inline constexpr float kPoisonShellMass = 1.2f;

// The black hole swallows what lies near its heart, the bodies it killed and projectiles in
// flight, not the whole 6 units it kills in.
inline constexpr float kBlackHoleSwallowRadius = 2.5f;
// Its sphere grows, holds and collapses in under a second: long enough to see it pull.
inline constexpr float kBlackHoleSphereLifetime = 0.9f;
// The lightning's flash is a blink.
inline constexpr float kLightningSphereLifetime = 0.45f;

// A burning corpse burns while it lies in sight: the body goes 8 s after the death.
inline constexpr float kBurningCorpseLifetime = 5.0f;

// Fireballs follow the throwers' aim law: a push of 90 x speed leaves at that speed.
inline constexpr float kFireballMass = 90 * 0.02f;

// The flying imp falls to one headshot or two body shots, like a plain archer, and pays like a
// helmeted one since it is harder to hit.
inline constexpr float kFlyingEnemyHp = 2.0f;
inline constexpr int kFlyingEnemyReward = 2;
// Its fallen body lies as long as an archer's does (platform 4 s, then the body 4 s more).
inline constexpr float kFlyingEnemyCorpseLifetime = 8.0f;

}  // namespace content::tuning
