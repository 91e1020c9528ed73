#pragma once
// Reads the player's settings from the save at start-up, writing the defaults of any that are
// missing, so a battle opened directly plays with sound and on the chosen side.
namespace content {

void LoadStartupSettings();

}  // namespace content
