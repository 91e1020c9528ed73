#pragma once
// Volumes are fractions of full loudness; anything else is a caller's mistake worth a log line.
namespace engine {

float ClampVolume(float volume);

}  // namespace engine
