#pragma once
#include "engine/core/world.hpp"

namespace content {

// The first scene: the advertising-consent question where the law asks for it.
inline constexpr const char* kConsentScene = "Consent";
void BuildConsent(engine::World& world);

}  // namespace content
