#pragma once
// Desktop stand-in for an advert network: the advert is an overlay of the game's own interface.
// This class keeps the overlay's state; the UI draws it and forwards its close button.
#include <optional>
#include <string>

#include "engine/services/advert_service.hpp"

namespace engine {

enum class AdvertKind { kInterstitial, kRewarded };

struct AdvertOverlay {
  AdvertKind kind = AdvertKind::kInterstitial;
  // Interstitial: until the close button unlocks. Rewarded: until the video counts as watched.
  float seconds_left = 0.0f;
  bool close_enabled = false;
  std::string title;
};

class DesktopAdverts final : public AdvertService {
 public:
  static constexpr const char* kAdvertiser = "desktop";
  static constexpr float kInterstitialLockSeconds = 1.0f;
  static constexpr float kRewardedSeconds = 5.0f;

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void ShowInterstitial() override;
  void ShowRewardedVideo(RewardedDone done) override;
  bool IsShowing() const override { return showing_.has_value(); }
  void Update(float real_dt) override;

  // Nothing while no advert shows.
  std::optional<AdvertOverlay> Overlay() const;
  // The overlay's close button; false (and a log line) when there is nothing to close or the
  // button is still locked. A rewarded video answers here.
  bool Close();

 private:
  struct Showing {
    AdvertKind kind;
    double elapsed;  // double: a float sum of small frames falls short of the full length
    RewardedDone done;
  };

  bool CanShow(const char* what) const;

  bool initialized_ = false;
  std::optional<Showing> showing_;
};

}  // namespace engine
