#pragma once
// The length of one frame of the 60 Hz game loop, as the tests step it.
inline constexpr float kFrame = 1.0f / 60;
