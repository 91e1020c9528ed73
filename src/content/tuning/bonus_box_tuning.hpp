#pragma once
// Tuning of the bonus box that floats over the single-player battle. Each value says why it is
// what it is. Positions are world units: the player stands near x = -15 and the enemies come from
// x = 18 on the ground at y = -9.74; the wide view reaches y = 15, the 4:3 view y = 18.

namespace content::tuning {

// The first box comes once the player has settled into the fight, yet early enough that a new
// player meets it in the first battle.
inline constexpr float kBonusBoxFirstMinWait = 20.0f, kBonusBoxFirstMaxWait = 30.0f;
// Later ones are a rare treat: about one a minute and a bit of the player's life.
inline constexpr float kBonusBoxNextMinWait = 60.0f, kBonusBoxNextMaxWait = 90.0f;
// It sinks in from above the view on the enemies' side...
inline constexpr float kBonusBoxEnterX = 12.0f, kBonusBoxEnterY = 20.0f;
inline constexpr float kBonusBoxEnterTime = 2.5f;
// ...drifts towards the player high over the middle of the field, where only a well-judged arc
// reaches it, slowly enough to line up a shot or two...
inline constexpr float kBonusBoxDriftFromX = 10.0f, kBonusBoxDriftFromY = 6.0f;
inline constexpr float kBonusBoxDriftToX = -6.0f, kBonusBoxDriftToY = 7.0f;
inline constexpr float kBonusBoxDriftTime = 12.0f;
// ...bobbing gently, as a balloon does...
inline constexpr float kBonusBoxBob = 0.4f, kBonusBoxBobPeriod = 3.0f;
// ...and rises out of sight.
inline constexpr float kBonusBoxLeaveX = -10.0f, kBonusBoxLeaveY = 21.0f;
inline constexpr float kBonusBoxLeaveTime = 3.0f;

}  // namespace content::tuning
