#include "engine/services/counting_adverts.hpp"

#include <cassert>
#include <utility>

namespace engine {

CountingAdverts::CountingAdverts(std::unique_ptr<AdvertService> inner) : inner_(std::move(inner)) {
  assert(inner_ && "CountingAdverts wraps a service");
}

void CountingAdverts::ShowInterstitial() {
  ++counts_.interstitials;
  inner_->ShowInterstitial();
}

void CountingAdverts::ShowRewardedVideo(RewardedDone done) {
  ++counts_.rewarded_requested;
  // The wrapped service owns the callback and drops it if it refuses: no answer, no count.
  inner_->ShowRewardedVideo([this, done = std::move(done)](bool completed, std::string advertiser) {
    if (completed) ++counts_.rewarded_completed;
    if (done) done(completed, std::move(advertiser));
  });
}

}  // namespace engine
