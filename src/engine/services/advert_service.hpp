#pragma once
// Adverts as the game sees them: an interstitial with no answer, and a rewarded video that
// answers once with whether it was watched to the end.
#include <functional>
#include <string>

namespace engine {

using RewardedDone = std::function<void(bool completed, std::string advertiser)>;

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Returns at once; the advert plays over the game while the frame loop runs on.
  virtual void ShowInterstitial() = 0;
  // `done` runs exactly once, from Update or from the call that closes the video, never from
  // inside this call. A request while another advert shows is refused and `done` never runs.
  virtual void ShowRewardedVideo(RewardedDone done) = 0;
  virtual bool IsShowing() const = 0;
  // Polled every frame with unscaled time, so adverts run while the game is paused.
  virtual void Update(float real_dt) = 0;
};

}  // namespace engine
