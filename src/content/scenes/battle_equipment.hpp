#pragma once
// The gear in a battle: the equipment that dresses the archer with every item's pictures at
// hand, the snow of the winter hat, and the duel's catalogue of gear pictures.
#include "engine/core/world.hpp"
#include "game/gear/EquipmentSprites.hpp"
#include "game/gear/PlayerEquipment.hpp"

namespace content {

// Made before the archer, which links itself to it when built (and again when the continue
// builds a new one).
game::PlayerEquipment& AddPlayerEquipment(engine::World& world);
// Every axe's handle and head pictures, by axe id.
void GiveAxePictures(game::PlayerEquipment& equipment);
// Points the equipment at a freshly built archer's head, held weapons, health and aiming.
void LinkEquipment(game::PlayerEquipment& equipment, engine::GameObject& player);
// The winter hat's snowfall over the whole field, hidden until a Snow shows it.
engine::GameObject& AddSnowfall(engine::World& world);
// For the duel scene to place.
game::EquipmentSprites& AddEquipmentSprites(engine::World& world);

}  // namespace content
