#pragma once
// Delivers a step's begin events, after Box2D is done with the step. Each side hears it on the
// components of the collider's object and, when the collider belongs to a body on another object
// (a parent), on that object's components too. A side whose object is being destroyed, or was
// destroyed by an earlier handler, hears nothing more.
#include <vector>

#include "engine/physics/contact_tracker.hpp"

namespace engine {

void DispatchContacts(std::vector<ContactEvent> events);

}  // namespace engine
