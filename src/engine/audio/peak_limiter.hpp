#pragma once
// A look-ahead peak limiter for the final mix. Each frame's gain is decided before the frame is
// heard: the audio is delayed by the look-ahead, and the gain glides down over that time to
// what the loudest coming peak needs, so no sample leaves above the ceiling and no gain step
// clicks. Below the knee the mix passes untouched; above it a soft curve bends towards the
// ceiling. Channels are linked, so the stereo image does not wander.
#include <cstddef>
#include <vector>

namespace engine {

class PeakLimiter {
 public:
  struct Settings {
    float ceiling = 0.944f;        // -0.5 dBFS: nothing leaves louder
    float knee = 0.7f;             // peaks below this pass untouched
    int lookahead_frames = 64;     // ~1.5 ms at 44.1 kHz
    float release_seconds = 0.08f;
  };

  PeakLimiter(int channels, int sample_rate, Settings settings);
  PeakLimiter(int channels, int sample_rate) : PeakLimiter(channels, sample_rate, Settings{}) {}

  // Limits `frames` interleaved frames in place; the output lags the input by LatencyFrames().
  void Process(float* samples, std::size_t frames);
  int LatencyFrames() const { return lookahead_ - 1; }
  // The gain applied to the last frame put out; 1 while nothing is limited.
  float CurrentGain() const { return smoothed_; }

 private:
  // The gain a frame of this peak needs: the knee's curve over the peak.
  float NeededGain(float peak) const;

  int channels_;
  int lookahead_;
  Settings settings_;
  float release_step_;             // share of the way back to 1 a frame recovers
  std::vector<float> needed_;      // ring of the needed gains of the look-ahead
  std::vector<float> held_;        // ring of the released gains being averaged
  std::vector<float> delayed_;     // ring of the frames of the latency
  std::size_t at_ = 0;
  std::size_t delay_at_ = 0;
  float released_ = 1.0f;
  double held_sum_;
  float smoothed_ = 1.0f;
};

}  // namespace engine
