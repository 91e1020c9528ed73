#pragma once
// Values of the start-up, settings and main-menu screens.
namespace content::tuning {

// Trajectory dots on a player's very first run, so the first shots are easy to aim; the save
// starts with the tips off and the settings turn them on for good.
inline constexpr int kFirstRunAimingTip = 1;

// The switch document holds four booleans in a few dozen bytes; 4 KiB leaves room for a list of
// them and bounds what a server can make the game download and keep.
inline constexpr int kSwitchDocumentMaxBytes = 4 * 1024;

// The shared picture, in the data folder; one file, replaced by each share, so sharing never
// fills the folder.
inline constexpr const char* kShareScreenshotFile = "Fletchmoor2-share.png";
// Long enough to read the notice's two lines.
inline constexpr float kShareNoticeSeconds = 3.0f;

}  // namespace content::tuning
