/*
 * Writes the protective skill's state into the battle report, reading it from the PlayerSkills
 * found in the world; without one, the "skill" key is left out.
 */
#include "content/skill_report.hpp"

#include "game/gear/FlyingShield.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerSkills.hpp"

namespace content {

void AddSkillReport(engine::World& world, nlohmann::json& battle) {
  const game::PlayerSkills* skills = world.FindObjectOfType<game::PlayerSkills>();
  if (!skills) return;
  const game::FlyingShield* flying = skills->flying_shield.get();
  const int skill = game::PlayerInventory::current_protective_skill;
  // An id outside 0 to 5 is reported as -1, and without a flying shield the rotation speed is 0.
  battle["skill"] = {{"id", skill >= 0 && skill <= 5 ? skill : -1},
                     {"ready", skills->IsReady()},
                     {"active", skills->IsShieldUp()},
                     {"uses", skills->uses()},
                     {"hits_taken", skills->hits_taken()},
                     {"reflected", skills->reflected()},
                     {"fill", skills->IndicatorFill()},
                     {"rotation_speed", flying ? flying->rotation_speed : 0.0f}};
}

}  // namespace content
