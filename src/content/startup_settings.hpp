#pragma once
// Reads the player's settings from the save at start-up, writing the defaults of any that are
// missing, so a battle opened directly plays with sound, on the chosen side and before the chosen
// picture. The settings screen's own loading is the same call, and finds the work done.
namespace content {

void LoadStartupSettings();

}  // namespace content
