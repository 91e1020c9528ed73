#pragma once
// What burning, poison and their aftermath look like on the battlefield: the templates the
// battle's Effects service creates on bodies and shields.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate BurningCorpseTemplate();  // a body that died burning
engine::ObjectTemplate InstantBurnTemplate();    // an enemy set alight by a fire blast
engine::ObjectTemplate PoisonCloudTemplate();    // hangs on a poisoned body until the poison ends
engine::ObjectTemplate PoisonDeathTemplate();    // the gas a poisoned corpse gives off
// The fountain of poison shells from that corpse; the duel's shells poison players too.
engine::ObjectTemplate PoisonBurstTemplate(bool duel = false);
engine::ObjectTemplate SmallFireTemplate();      // a burning piece of shield

}  // namespace content
