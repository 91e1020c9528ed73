#include "engine/services/desktop_adverts.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace engine {
namespace {
// Frame times summed over seconds drift by rounding; a frame that lands this close to the end
// counts as the end.
constexpr double kEndTolerance = 1e-4;
constexpr const char* kInterstitialTitle = "Advertisement";
constexpr const char* kRewardedTitle = "Watch to the end for your reward";

bool Reached(double elapsed, float limit) {
  return elapsed + kEndTolerance >= limit;
}
}  // namespace

void DesktopAdverts::Initialize() {
  if (initialized_) Log::Info("adverts: already initialised");
  initialized_ = true;
}

bool DesktopAdverts::CanShow(const char* what) const {
  if (!initialized_) {
    Log::Warn("adverts: ", what, " asked for before Initialize; ignored");
    return false;
  }
  if (showing_) {
    Log::Warn("adverts: ", what, " asked for while an advert shows; ignored");
    return false;
  }
  return true;
}

void DesktopAdverts::ShowInterstitial() {
  if (!CanShow("interstitial")) return;
  showing_ = Showing{AdvertKind::kInterstitial, 0.0, nullptr};
}

void DesktopAdverts::ShowRewardedVideo(RewardedDone done) {
  if (!CanShow("rewarded video")) return;
  showing_ = Showing{AdvertKind::kRewarded, 0.0, std::move(done)};
}

void DesktopAdverts::Update(float real_dt) {
  if (!(real_dt >= 0.0f)) {
    Log::Warn("adverts: Update with a negative or invalid time step ", real_dt);
    return;
  }
  if (showing_) showing_->elapsed += real_dt;
}

std::optional<AdvertOverlay> DesktopAdverts::Overlay() const {
  if (!showing_) return std::nullopt;
  AdvertOverlay overlay;
  overlay.kind = showing_->kind;
  if (showing_->kind == AdvertKind::kInterstitial) {
    overlay.seconds_left =
        static_cast<float>(std::max(0.0, kInterstitialLockSeconds - showing_->elapsed));
    overlay.close_enabled = Reached(showing_->elapsed, kInterstitialLockSeconds);
    overlay.title = kInterstitialTitle;
  } else {
    overlay.seconds_left = static_cast<float>(std::max(0.0, kRewardedSeconds - showing_->elapsed));
    // The player may give up on a video at any time; giving up just forfeits the reward.
    overlay.close_enabled = true;
    overlay.title = kRewardedTitle;
  }
  return overlay;
}

bool DesktopAdverts::Close() {
  if (!showing_) {
    Log::Warn("adverts: Close with no advert showing");
    return false;
  }
  if (showing_->kind == AdvertKind::kInterstitial &&
      !Reached(showing_->elapsed, kInterstitialLockSeconds)) {
    Log::Info("adverts: interstitial cannot be closed yet");
    return false;
  }
  // Clear first: the answer may well ask for the next advert.
  Showing closed = std::move(*showing_);
  showing_.reset();
  if (closed.kind == AdvertKind::kRewarded && closed.done) {
    closed.done(Reached(closed.elapsed, kRewardedSeconds), kAdvertiser);
  }
  return true;
}

}  // namespace engine
