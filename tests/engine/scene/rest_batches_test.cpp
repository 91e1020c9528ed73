// Sprites at rest are drawn from batches kept between frames. The same scene played in two
// worlds, one batching and one drawing every renderer on its own, must give the very same
// triangles in the very same order, frame after frame, whatever changes in the batch.
#include "engine/scene/rest_batches.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/line_renderer.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "scene_fixture.hpp"

namespace engine::fixtures {
namespace {

// Moves along a little every frame: never at rest.
class Wobble : public Component {
 public:
  void Update() override { transform().SetLocalPosition({std::sin(time().time * 3.0f), 0.3f, 0}); }
};

// A field of overlapping sprites on one "ground" like arrows stuck in it, with renderers that
// are never at rest drawn under the same key between them: a sprite that moves and a line.
struct Field {
  explicit Field(bool batching) {
    RenderSystem& render = world.System<RenderSystem>();
    render.SetScreenSize({kScreenWidth, kScreenHeight});
    render.SetBatching(batching);
    render.sortingLayers().Set({"Back", "Default", "Front"});
    camera = &world.CreateObject("Main Camera").AddComponent<Camera>();
    ground = &world.CreateObject("ground");
    box = std::make_shared<VectorSprite>();
    box->AddPolygon({{-1, -0.2f}, {1, -0.2f}, {1, 0.2f}, {-1, 0.2f}}, kWhite);
    box->AddCircle({1, 0}, 0.3f, Color{0.5f, 0.5f, 0.5f, 1});
    for (int i = 0; i < 8; ++i) {
      GameObject& arrow = world.CreateObject("arrow " + std::to_string(i), &ground->transform());
      arrow.transform().SetLocalPosition({0.4f * static_cast<float>(i), 0.1f * static_cast<float>(i % 3), 0});
      arrow.transform().SetLocalRotation(20.0f * static_cast<float>(i));
      auto& sprite = arrow.AddComponent<SpriteRenderer>();
      sprite.sprite = box;
      sprite.color = Color{0.2f + 0.1f * static_cast<float>(i), 0.8f, 0.3f, 0.7f};
      sprite.sortingOrder = 2;
      sprites.push_back(&sprite);
      if (i == 2) {  // a moving sprite of the same key, made between resting ones
        GameObject& mover = world.CreateObject("mover", &ground->transform());
        auto& moving = mover.AddComponent<SpriteRenderer>();
        moving.sprite = box;
        moving.color = kRed;
        moving.sortingOrder = 2;
        mover.AddComponent<Wobble>();
      }
      if (i == 5) {  // a line of the same key: never batched
        auto& line = world.CreateObject("line").AddComponent<LineRenderer>();
        line.SetPositions({{0, -1, 0}, {3, 1, 0}});
        line.startWidth = line.endWidth = 0.3f;
        line.startColor = line.endColor = kBlue;
        line.sortingOrder = 2;
      }
    }
  }

  // Every triangle's corners, in the order the back ends draw them.
  std::vector<Vertex> Drawn() {
    const DrawList& list = world.System<RenderSystem>().drawList();
    std::vector<Vertex> out;
    for (const DrawCommand& command : list.Commands()) {
      const Mesh& mesh = list.MeshOf(command);
      for (std::uint32_t i = 0; i < command.index_count; ++i) {
        out.push_back(mesh.vertices[mesh.indices[command.first_index + i]]);
      }
    }
    return out;
  }
  std::size_t Commands() { return world.System<RenderSystem>().stats().draw_commands; }

  World world;
  Camera* camera = nullptr;
  GameObject* ground = nullptr;
  std::shared_ptr<VectorSprite> box;  // the sprite the arrows share
  std::vector<SpriteRenderer*> sprites;
};

// Where two pictures part, or -1.
long long FirstDifference(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!(a[i].position == b[i].position && a[i].color == b[i].color && a[i].uv == b[i].uv)) {
      return static_cast<long long>(i);
    }
  }
  return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

struct Change {
  std::string name;
  std::function<void(Field&)> apply;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class RestBatchesTest : public ::testing::TestWithParam<Change> {
 protected:
  void StepBoth(int frames) {
    for (int i = 0; i < frames; ++i) {
      batched.world.Tick(kFrame);
      walked.world.Tick(kFrame);
      ASSERT_EQ(FirstDifference(batched.Drawn(), walked.Drawn()), -1) << "frame " << frame_;
      ++frame_;
    }
  }

  Field batched{true};
  Field walked{false};
  int frame_ = 0;
};

TEST_P(RestBatchesTest, DrawsWhatEveryRendererOnItsOwnDraws) {
  StepBoth(15);  // long enough for the still ones to rest
  ASSERT_LT(batched.Commands(), walked.Commands()) << "the resting sprites are batched";
  GetParam().apply(batched);
  GetParam().apply(walked);
  StepBoth(15);  // the change shows at once, and again once the changed one rests anew
}

SpriteRenderer& Second(Field& f) { return *f.sprites[1]; }

INSTANTIATE_TEST_SUITE_P(
    Changes, RestBatchesTest,
    ::testing::Values(
        Change{"Nothing", [](Field&) {}},
        Change{"Moved", [](Field& f) { Second(f).transform().SetLocalPosition({5, 2, 0}); }},
        Change{"Turned", [](Field& f) { Second(f).transform().SetLocalRotation(-70); }},
        Change{"GroundMoved", [](Field& f) { f.ground->transform().SetLocalPosition({-2, -1, 0}); }},
        Change{"BroughtForwardInDepth", [](Field& f) { Second(f).transform().SetLocalPosition({0.4f, 0.1f, -1}); }},
        Change{"Reparented", [](Field& f) { Second(f).transform().SetParent(nullptr, true); }},
        Change{"Destroyed", [](Field& f) { f.world.Destroy(&Second(f).gameObject()); }},
        Change{"Disabled", [](Field& f) { Second(f).SetEnabled(false); }},
        Change{"Reenabled", [](Field& f) { Second(f).SetEnabled(false); Second(f).SetEnabled(true); }},
        Change{"Deactivated", [](Field& f) { f.ground->SetActive(false); }},
        Change{"Retinted", [](Field& f) { Second(f).color = kGreen; }},
        Change{"RetintedThenDestroyed",
               [](Field& f) {
                 Second(f).color = kGreen;
                 f.world.Destroy(&Second(f).gameObject());
               }},
        Change{"RetintedThenDisabled",
               [](Field& f) {
                 Second(f).color = kGreen;
                 Second(f).SetEnabled(false);
               }},
        Change{"RetintedAndBack",
               [](Field& f) {
                 const Color was = Second(f).color;
                 Second(f).color = kGreen;
                 Second(f).color = was;
               }},
        Change{"Flipped", [](Field& f) { Second(f).flipX = true; }},
        Change{"Reordered", [](Field& f) { Second(f).sortingOrder = 3; }},
        Change{"ToAnotherLayer", [](Field& f) { Second(f).sortingLayerName = "Back"; }},
        Change{"NewSprite",
               [](Field& f) {
                 auto dot = std::make_shared<VectorSprite>();
                 dot->AddCircle({0, 0}, 0.5f, kWhite);
                 Second(f).sprite = dot;
               }},
        Change{"SpriteGone", [](Field& f) { Second(f).sprite = nullptr; }},
        Change{"SharedSpriteChangedInPlace", [](Field& f) { f.box->AddCircle({-1, 0}, 0.2f, kRed); }},
        Change{"LayersReordered",
               [](Field& f) { f.world.System<RenderSystem>().sortingLayers().Set({"Default", "Back", "Front"}); }},
        Change{"CameraMoved", [](Field& f) { f.camera->transform().SetLocalPosition({1, 1, 0}); }},
        Change{"CameraZoomed", [](Field& f) { f.camera->orthographicSize = 8; }},
        Change{"NewSpriteOnTop",
               [](Field& f) {
                 auto& late = f.world.CreateObject("late", &f.ground->transform()).AddComponent<SpriteRenderer>();
                 late.sprite = Second(f).sprite;
                 late.sortingOrder = 2;
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

// A shape changed in place (its revision) is seen even while every user of it rests.
TEST(RestBatches, RedrawsASpriteChangedInPlace) {
  Field batched{true}, walked{false};
  auto shared = std::make_shared<VectorSprite>();
  shared->AddCircle({0, 0}, 0.4f, kWhite);
  for (Field* f : {&batched, &walked}) {
    for (SpriteRenderer* s : f->sprites) s->sprite = shared;
  }
  for (int i = 0; i < 15; ++i) {
    batched.world.Tick(kFrame);
    walked.world.Tick(kFrame);
  }
  shared->AddPolygon({{0, 0}, {1, 0}, {0, 1}}, kRed);
  batched.world.Tick(kFrame);
  walked.world.Tick(kFrame);
  EXPECT_EQ(FirstDifference(batched.Drawn(), walked.Drawn()), -1);
  EXPECT_GT(batched.Drawn().size(), 0u);
}

// A sprite held by none but a resting renderer is let go when another takes its place: what the
// batch knew of it must not outlive it (the sanitizers would see the read).
TEST(RestBatches, ASpriteReplacedWhileAtRestIsNotReadOnceGone) {
  Field batched{true}, walked{false};
  for (Field* f : {&batched, &walked}) {
    auto own = std::make_shared<VectorSprite>();
    own->AddCircle({0, 0}, 0.6f, kWhite);
    Second(*f).sprite = std::move(own);
  }
  for (int frame = 0; frame < 15; ++frame) {
    batched.world.Tick(kFrame);
    walked.world.Tick(kFrame);
  }
  for (Field* f : {&batched, &walked}) Second(*f).sprite = f->box;
  for (int frame = 0; frame < 15; ++frame) {
    batched.world.Tick(kFrame);
    walked.world.Tick(kFrame);
    ASSERT_EQ(FirstDifference(batched.Drawn(), walked.Drawn()), -1) << "frame " << frame;
  }
}

// Writing what a resting sprite already shows changes nothing: it stays in its batch.
TEST(RestBatches, WritingTheSameLookKeepsTheSpriteAtRest) {
  const std::vector<Change> writes = {
      {"sprite", [](Field& f) { Second(f).sprite = f.box; }},
      {"color", [](Field& f) { Second(f).color = Second(f).color; }},
      {"flipX", [](Field& f) { Second(f).flipX = false; }},
      {"flipY", [](Field& f) { Second(f).flipY = false; }},
      {"sortingOrder", [](Field& f) { Second(f).sortingOrder = 2; }},
      {"sortingLayerName", [](Field& f) { Second(f).sortingLayerName = "Default"; }},
  };
  for (const Change& write : writes) {
    SCOPED_TRACE(write.name);
    Field field{true};
    for (int frame = 0; frame < 15; ++frame) field.world.Tick(kFrame);
    const std::size_t resting = field.Commands();
    write.apply(field);
    field.world.Tick(kFrame);
    EXPECT_EQ(field.Commands(), resting);
  }
}

// The report counts commands as the back ends get them: a batch is one.
TEST(RestBatches, ManyStillSpritesOfOneKeyAreAFewCommands) {
  Field field{true};
  const auto box = field.sprites.front()->sprite.value();
  for (int i = 0; i < 300; ++i) {
    GameObject& arrow = field.world.CreateObject("more", &field.ground->transform());
    arrow.transform().SetLocalPosition({0.01f * static_cast<float>(i), -3, 0});
    auto& sprite = arrow.AddComponent<SpriteRenderer>();
    sprite.sprite = box;
    sprite.sortingOrder = -10;
  }
  for (int i = 0; i < 15; ++i) field.world.Tick(kFrame);
  // The mover and the line, the batches of the eight between them, a few of 300.
  EXPECT_LT(field.Commands(), 12u);
  EXPECT_GE(field.world.System<RenderSystem>().stats().vertices, 300 * box->Shapes().size() * 4);
}

}  // namespace
}  // namespace engine::fixtures
