#pragma once
// Counts what the game asks of whichever advert service it wraps, for the run report: the
// interstitials and rewarded videos asked for (refused ones too) and the videos that reported
// being watched to the end.
#include <memory>

#include "engine/services/advert_service.hpp"

namespace engine {

struct AdvertCounts {
  int interstitials = 0;
  int rewarded_requested = 0;
  int rewarded_completed = 0;
};

class CountingAdverts final : public AdvertService {
 public:
  explicit CountingAdverts(std::unique_ptr<AdvertService> inner);

  void Initialize() override { inner_->Initialize(); }
  bool IsInitialized() const override { return inner_->IsInitialized(); }
  void ShowInterstitial() override;
  void ShowRewardedVideo(RewardedDone done) override;
  bool IsShowing() const override { return inner_->IsShowing(); }
  void Update(float real_dt) override { inner_->Update(real_dt); }

  const AdvertCounts& counts() const { return counts_; }

 private:
  std::unique_ptr<AdvertService> inner_;
  AdvertCounts counts_;
};

}  // namespace engine
