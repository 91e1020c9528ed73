#pragma once
// Adverts for tests: records what the game asked for; the test decides how a video ends.
#include "engine/services/advert_service.hpp"

namespace engine {

class FakeAdverts final : public AdvertService {
 public:
  static constexpr const char* kAdvertiser = "fake";

  void Initialize() override;
  bool IsInitialized() const override { return initialize_calls_ > 0; }
  void ShowInterstitial() override { ++interstitial_calls_; }
  void ShowRewardedVideo(RewardedDone done) override;
  bool IsShowing() const override { return static_cast<bool>(pending_); }
  void Update(float) override {}

  // Answers the pending video; false (and a log line) when none is pending.
  bool CompleteRewarded(bool completed);

  int InitializeCalls() const { return initialize_calls_; }
  int InterstitialCalls() const { return interstitial_calls_; }
  // Every request, refused ones included.
  int RewardedCalls() const { return rewarded_calls_; }

 private:
  int initialize_calls_ = 0;
  int interstitial_calls_ = 0;
  int rewarded_calls_ = 0;
  RewardedDone pending_;
};

}  // namespace engine
