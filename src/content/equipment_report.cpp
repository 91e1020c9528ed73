/*
 * Adds a `player` object describing the archer's health, gear and aiming tips to the battle
 * section. Each source may be absent, and every key is still written with a fallback value.
 */
#include "content/equipment_report.hpp"

#include "game/battle/AimTips.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/gear/PlayerEquipment.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {

void AddEquipmentReport(engine::World&, nlohmann::json& battle) {
  const auto* level = game::SingleGameController_1::instance.get();
  // Both the controller and its player reference are tested, since either can be missing; hp is
  // then null and both health values become 0.
  const game::PlayerHPD* hp = level && level->player ? level->player->GetComponent<game::PlayerHPD>() : nullptr;
  const auto* equipment = game::PlayerEquipment::instance.get();
  const auto* tips = game::AimTips::instance.get();
  nlohmann::json player = nlohmann::json::object();
  player["hp"] = hp ? hp->hp : 0.0f;
  player["max_hp"] = hp ? hp->max_hp : 0.0f;
  player["helmet"] = equipment && equipment->worn_helmet() ? game::PlayerInventory::current_helmet_id : -1;
  // With no equipment in the scene, the bow chosen in the inventory is reported instead of the one
  // shown.
  player["bow"] = equipment ? equipment->shown_bow() : game::PlayerInventory::current_bow_id;
  player["trajectory_points"] = tips ? tips->numOfTrajectoryPoints : 0;
  player["red_lines"] = tips && tips->use_red_line;
  battle["player"] = player;
}

}  // namespace content
