#pragma once
// Values of the start-up, settings and main-menu screens.
namespace content::tuning {

// Trajectory dots on a player's very first run, so the first shots are easy to aim; the save
// starts with the tips off and the settings turn them on for good.
inline constexpr int kFirstRunAimingTip = 1;

}  // namespace content::tuning
