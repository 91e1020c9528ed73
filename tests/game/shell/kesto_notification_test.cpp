/*
 * Checks that the reminder component fills in its notification id and picks one of three messages
 * on its first frame, using a new world for each seed.
 */
#include "game/shell/Kesto_Notification.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {

TEST(Kesto_Notification, PicksOneOfTheThreeRemindersOnItsFirstFrame) {
  std::set<std::string> picked;
  // The sets must be equal, so the forty seeds together have to produce all three messages and no
  // other. Fixed seeds make the outcome repeatable.
  for (unsigned seed = 0; seed < 40; ++seed) {
    engine::Random::Seed(seed);
    fixtures::ShellWorld shell;
    Kesto_Notification& notification = shell.Add<Kesto_Notification>("Kesto_Notification");
    shell.world.Tick(kFrame);
    EXPECT_EQ(notification._id_notification, "timeLeft");
    picked.insert(notification._message);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"Enemies are attacking! There is almost no hope!",
                                           "Come and earn some coins...",
                                           "The battle is coming, near. You need ..."}));
}

}  // namespace
}  // namespace game
