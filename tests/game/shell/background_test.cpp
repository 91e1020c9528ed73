/*
 * Checks how the background steps through its pictures, what it stores and how a single background
 * object lasts across scenes. Scenes are registered with a chosen number of pictures and then
 * opened, and the tests change the shared id in GlobalVariables before asking the background to
 * act on it. Ids count from 1, and 0 stands for no picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/sprite_renderer.hpp"
#include "game/shell/Background.hpp"
#include "game/state/GlobalVariables.hpp"
#include "shell_fixture.hpp"

namespace game {
namespace {
using fixtures::ShellWorld;
using Pictures = std::vector<std::shared_ptr<const engine::VectorSprite>>;

// The sprites are empty and differ just by address, which is enough because the tests compare
// pointers.
Pictures MakePictures(int count) {
  Pictures pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(std::make_shared<engine::VectorSprite>());
  return pictures;
}

class BackgroundPicture : public ::testing::Test {
 protected:
  // A scene holding a background object with `count` pictures, as every battle scene does.
  void HoldingPictures(const char* scene, int count) {
    // The count is captured by value, since the lambda runs when the scene loads, after this
    // method has returned.
    shell.world.scenes().Register(scene, [count](engine::World& w) {
      engine::GameObject& o = w.CreateObject("Background");
      o.AddComponent<engine::SpriteRenderer>();
      o.AddComponent<Background>().background_sprites = MakePictures(count);
    });
  }
  Background& Open(const char* scene) {
    shell.world.LoadSceneNow(scene);
    return *Background::instance;
  }
  // Gives null when no picture is set, which is what the cycle test expects for id 0.
  const engine::VectorSprite* Shown() const { return Background::instance->sprite_renderer->sprite.value().get(); }

  ShellWorld shell;
};

struct CycleCase {
  const char* name;
  int pictures;
  std::vector<int> ids;  // after each change, from picture 1
};
void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class BackgroundCycle : public BackgroundPicture, public ::testing::WithParamInterface<CycleCase> {};

// With four pictures the ids run 2, 3, 4, 0, 1: after the last picture comes none, then the first
// again. The save is checked at each step, so a change that reached memory alone would fail.
TEST_P(BackgroundCycle, GoesThroughEveryPictureThenNoneAndStoresEachStep) {
  const CycleCase& c = GetParam();
  HoldingPictures("menu", c.pictures);
  Background& background = Open("menu");
  GlobalVariables::background_id = 1;
  std::vector<int> ids;
  for (size_t step = 0; step < c.ids.size(); ++step) {
    background.ChangeBackground();
    const int id = GlobalVariables::background_id;
    ids.push_back(id);
    EXPECT_EQ(ShellWorld::Stored("background_id"), id);
    // Id 3 means the picture at index 2. Id 0 is handled apart because subtracting one would index
    // before the start.
    EXPECT_EQ(Shown(), id == 0 ? nullptr : background.background_sprites[id - 1].get()) << "id " << id;
  }
  EXPECT_EQ(ids, c.ids);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BackgroundCycle,
                         ::testing::Values(CycleCase{"Four", 4, {2, 3, 4, 0, 1}}, CycleCase{"Two", 2, {2, 0, 1}},
                                           CycleCase{"Six", 6, {2, 3, 4, 5, 6, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With four pictures, 5 is one past the last valid id and -1 is below the range. Both must leave
// the third picture showing.
TEST_F(BackgroundPicture, AnIdWithNoPictureLeavesTheCurrentOne) {
  HoldingPictures("menu", 4);
  Background& background = Open("menu");
  GlobalVariables::background_id = 3;
  background.SetBackground();
  const engine::VectorSprite* third = Shown();
  GlobalVariables::background_id = 5;
  background.SetBackground();
  EXPECT_EQ(Shown(), third);
  GlobalVariables::background_id = -1;
  background.SetBackground();
  EXPECT_EQ(Shown(), third);
}

// The reference taken in the first scene is compared after the second has loaded, so the object
// itself has to survive the change.
TEST_F(BackgroundPicture, TheFirstObjectStaysForTheRunAndLaterCopiesRemoveThemselves) {
  HoldingPictures("menu", 4);
  HoldingPictures("battle", 4);
  Background& first = Open("menu");
  Open("battle");
  // Two more frames pass before the count, giving the second scene's copy time to remove itself.
  shell.Seconds(2 * kFrame);
  EXPECT_EQ(Background::instance.get(), &first);
  EXPECT_EQ(shell.world.FindObjectsOfType<Background>().size(), 1u);
  EXPECT_TRUE(Background::created);
}

}  // namespace
}  // namespace game
