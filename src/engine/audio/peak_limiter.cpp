#include "engine/audio/peak_limiter.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int channels, int sample_rate, Settings settings)
    : channels_(channels),
      lookahead_(std::max(1, settings.lookahead_frames)),
      settings_(settings),
      release_step_(1.0f - std::exp(-1.0f / (std::max(1e-3f, settings.release_seconds) * sample_rate))),
      needed_(lookahead_, 1.0f),
      held_(lookahead_, 1.0f),
      delayed_(static_cast<std::size_t>(lookahead_ - 1) * channels, 0.0f),
      held_sum_(lookahead_) {
  assert(channels > 0 && sample_rate > 0);
  assert(settings.knee > 0.0f && settings.knee < settings.ceiling);
}

float PeakLimiter::NeededGain(float peak) const {
  const float knee = settings_.knee;
  if (peak <= knee) return 1.0f;
  // Slope 1 at the knee, approaching the ceiling and never reaching it.
  const float room = settings_.ceiling - knee;
  return (knee + room * std::tanh((peak - knee) / room)) / peak;
}

void PeakLimiter::Process(float* samples, std::size_t frames) {
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * channels_;
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    needed_[at_] = NeededGain(peak);
    // Every frame still in the look-ahead window is heard while this gain is averaged in, so
    // the window's lowest need bounds it; recovery is slow, never past that bound.
    const float lowest = *std::min_element(needed_.begin(), needed_.end());
    released_ = std::min(lowest, released_ + (1.0f - released_) * release_step_);
    held_sum_ += released_ - held_[at_];
    held_[at_] = released_;
    // The mean of the last look-ahead's gains: each of them is at most what the frame leaving
    // now needs, so the mean is too, and it moves in ramps rather than steps.
    smoothed_ = static_cast<float>(held_sum_ / lookahead_);
    at_ = (at_ + 1) % lookahead_;
    // Out goes the frame from LatencyFrames() ago, the one this gain was decided for.
    if (!delayed_.empty()) {
      std::swap_ranges(frame, frame + channels_, delayed_.data() + delay_at_ * channels_);
      delay_at_ = (delay_at_ + 1) % LatencyFrames();
    }
    for (int c = 0; c < channels_; ++c) frame[c] *= smoothed_;
  }
}

}  // namespace engine
