#pragma once
// Web addresses the game opens or fetches. An empty address hides the button that would open it.
namespace content {

// The maker's privacy policy, linked from the consent screen and the menu's privacy pop-up.
inline constexpr const char* kPrivacyPolicyUrl = "https://www.kesto.games/private-policy.html";
// The game's short store link, ending the share message: a web page, so any reader can open it.
inline constexpr const char* kShortStoreUrl = "https://www.kesto.games/fletchmoor2";
// The maker's social pages.
inline constexpr const char* kFacebookUrl = "https://www.facebook.com/kestogames";
inline constexpr const char* kTwitterUrl = "https://twitter.com/kestogames";
inline constexpr const char* kVkUrl = "https://vk.com/kestogames";
// Google+ closed in 2019: no page, so no button.
inline constexpr const char* kGooglePlusUrl = "";

}  // namespace content
