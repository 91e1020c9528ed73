#pragma once
// The spearmen: an ochre thrower on its platform, a spear ready over the shoulder, with or
// without a helmet.
#include "engine/core/resources.hpp"

namespace content {

struct EnemySpearmanTemplates {
  engine::ObjectTemplate spearman, spearman_with_helmet;
};

EnemySpearmanTemplates BuildEnemySpearmanTemplates();

}  // namespace content
