#pragma once
// Tuning of the five mage kinds. Each value says why it is what it is. A fireball that reaches
// the player goes off in a fire blast that kills outright, so mages throw rarely and a little
// wide, and their skills are short windows rather than lasting cover.

namespace content::tuning {

// As frail as a plain archer: the skills, not the health, make a mage hard to kill.
inline constexpr float kMageHp = 2.0f;
// Coins per kill: each skill costs the player extra arrows or patience.
inline constexpr int kMageReward = 2;
inline constexpr int kMageWithShieldReward = 3;
inline constexpr int kMageTeleportReward = 3;
inline constexpr int kMageTwoFireballsReward = 4;
inline constexpr int kIceMageReward = 3;

// Longer waits than an archer's: one hit is a death, so the player gets time to answer.
inline constexpr float kMageMinShotDelay = 3.0f, kMageMaxShotDelay = 5.0f;
// Two fireballs a cast: slower still, since a pair is hard to dodge.
inline constexpr float kTwoFireballsMinShotDelay = 4.0f, kTwoFireballsMaxShotDelay = 6.0f;

// The plain shield takes three arrows or lasts three seconds, then needs four more: an archer
// who keeps shooting breaks through, one who waits gets a clear shot.
inline constexpr int kShieldHits = 3;
inline constexpr float kShieldLifeTime = 3.0f;
inline constexpr float kShieldReloadTime = 4.0f;
// The ice mage's reflecting shield turns one arrow back and falls: a punishing but rare trick.
inline constexpr int kReflectingShieldHits = 1;
inline constexpr float kReflectingShieldLifeTime = 2.0f;
inline constexpr float kReflectingShieldReloadTime = 5.0f;

// A teleporting mage dodges one threat every three seconds, so a second arrow soon after lands.
inline constexpr float kTeleportReloadTime = 3.0f;
// The two-fireball mage dodges every arrow for one second, then rests five: a volley in that
// window is wasted, one after it is not.
inline constexpr float kContinuousTeleportWindow = 1.0f;
inline constexpr float kContinuousTeleportReloadTime = 5.0f;

}  // namespace content::tuning
