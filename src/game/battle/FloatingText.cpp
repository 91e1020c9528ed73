/*
 * Enabling the object schedules its destruction after life_time, and SetText replaces the shown
 * text.
 */
#include "game/battle/FloatingText.hpp"

#include "engine/core/world.hpp"

namespace game {

void FloatingText::OnEnable() { world().Destroy(&gameObject(), life_time); }

void FloatingText::SetText(const std::string& text) {
  if (damageText) damageText->text = text;
}

}  // namespace game
