#include "engine/services/fake_adverts.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace engine {

void FakeAdverts::Initialize() {
  ++initialize_calls_;
}

void FakeAdverts::ShowRewardedVideo(RewardedDone done) {
  ++rewarded_calls_;
  if (pending_) {
    Log::Warn("fake adverts: rewarded video asked for while one is pending; ignored");
    return;
  }
  // An empty callback still marks a video as showing until the test ends it.
  pending_ = done ? std::move(done) : [](bool, std::string) {};
}

bool FakeAdverts::CompleteRewarded(bool completed) {
  if (!pending_) {
    Log::Warn("fake adverts: CompleteRewarded with no video pending");
    return false;
  }
  RewardedDone done = std::move(pending_);
  pending_ = nullptr;
  done(completed, kAdvertiser);
  return true;
}

}  // namespace engine
