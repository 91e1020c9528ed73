#pragma once
// Tuning of the enemies, the player's health and the statuses. Each value says why it is what
// it is. The player's ordinary arrow deals 1 (battle_tuning.hpp).

namespace content::tuning {

// A plain archer falls to one headshot or two body shots of an ordinary arrow.
inline constexpr float kEnemyArcherHp = 2.0f;
inline constexpr float kEnemyHeadMultiplier = 2.0f;
inline constexpr float kEnemyBodyMultiplier = 1.0f;
// Arms are reached by explosions only; half damage keeps a stray blast from counting double.
inline constexpr float kEnemyArmMultiplier = 0.5f;

// Coins per kill: a tougher archer pays for the extra arrows it costs.
inline constexpr int kArcherReward = 1;
inline constexpr int kArcherWithAppleReward = 1;
inline constexpr int kArcherWithHelmetReward = 2;
inline constexpr int kArcherWithHelmet2Reward = 3;
inline constexpr int kArcherWithHelmet3Reward = 4;
// Hits each helmet takes before it falls off: one, two and three extra arrows.
inline constexpr int kHelmetHits = 1;
inline constexpr int kHelmet2Hits = 2;
inline constexpr int kHelmet3Hits = 3;

// Bounds of each shot's accuracy value. Plain archers draw from the whole range and so mix
// the +-4, +-3.5 and +-2.5 speed errors; helmeted veterans stay in the steadier half.
inline constexpr float kArcherMinShotDelay = 1.0f, kArcherMaxShotDelay = 3.5f;
inline constexpr float kVeteranMinShotDelay = 2.0f, kVeteranMaxShotDelay = 3.0f;

// The player survives four body hits (or two in the head); an idle player, hit by about one
// shot in four, falls within a minute.
inline constexpr float kPlayerHp = 10.0f;
inline constexpr float kEnemyArrowDamage = 2.0f;
inline constexpr float kPlayerHeadMultiplier = 2.0f;
inline constexpr float kPlayerBodyMultiplier = 1.0f;
inline constexpr float kPlayerArmMultiplier = 0.5f;

// Statuses on enemies. A fire arrow (1.5) leaves a plain archer at 0.5, and the flames finish
// it in half a second; on a tough one 3 more over 3 s is worth the special arrow.
inline constexpr float kFireDamagePerSecond = 1.0f;
inline constexpr float kFireDamageDuration = 3.0f;
// Long enough to walk a second arrow over to the frozen enemy and shatter it.
inline constexpr float kFreezingDuration = 3.0f;
// Poison is slow and long: 2 over 4 s, enough to finish a wounded enemy.
inline constexpr float kPoisonDamagePerSecond = 0.5f;
inline constexpr float kPoisonDamageDuration = 4.0f;

}  // namespace content::tuning

namespace content::tuning {

// Spearmen come late (from the 161st enemy) and throw hard: a spear takes twice an arrow's
// share of the player's health, and a spearman stands one arrow longer than a plain archer.
inline constexpr float kSpearmanHp = 3.0f;
inline constexpr float kEnemySpearDamage = 4.0f;
inline constexpr int kSpearmanReward = 3;
inline constexpr int kSpearmanWithHelmetReward = 4;
// Veterans' accuracy values: the steadier +-2.5 and +-3.5 speed errors.
inline constexpr float kSpearmanMinShotDelay = 1.6f, kSpearmanMaxShotDelay = 3.0f;
// A throw reads in half a second; the spear leaves when the arm is up and forward.
inline constexpr float kSpearmanThrowLength = 0.5f;
inline constexpr float kSpearmanReleaseAt = 0.22f;

}  // namespace content::tuning

namespace content::tuning {

// Swordsmen enter at x = 30 and stop 41.5 units on: walking takes about 10 s, time for four or
// five arrows at the shield, and a run about 6 s, still time for two shots.
inline constexpr float kSwordsmanWalkSpeed = 4.0f;
inline constexpr float kSwordsmanRunSpeed = 7.0f;
// On foot and unarmoured: as tough as a plain archer.
inline constexpr float kSwordsmanHp = 2.0f;
// A wooden shield stops three ordinary arrows; a spear (double damage) splits it in two throws.
inline constexpr float kWoodenShieldHp = 3.0f;
// A swordsman pays more than an archer, and more again for each piece of armour it wears.
inline constexpr int kSwordsmanReward = 2;
inline constexpr int kSwordsmanWithShieldReward = 3;
inline constexpr int kSwordsmanWithShieldInHelmetReward = 4;
inline constexpr int kSwordsmanWithMetalShieldReward = 5;
// A swing reads in half a second; the blade passes the level at its middle.
inline constexpr float kSwordsmanSwingLength = 0.5f;
// Dropped swords and shields lie a little longer than a corpse.
inline constexpr float kSwordsmanDroppedLifetime = 6.0f;

}  // namespace content::tuning
