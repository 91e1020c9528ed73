#pragma once
// Web addresses the game opens.
namespace content {

// The maker's privacy policy, linked from the consent screen.
inline constexpr const char* kPrivacyPolicyUrl = "https://www.kesto.games/private-policy.html";

}  // namespace content
