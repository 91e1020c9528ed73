// A sprite that holds still is drawn from the triangles it kept: the list must stay exactly what
// tessellating it again would give, and any change (the sprite's shapes, its tint, its place)
// must show at once.
#include "engine/scene/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene_fixture.hpp"

namespace engine::testing {
namespace {

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].position == b[i].position && a[i].color == b[i].color && a[i].uv == b[i].uv)) return false;
  }
  return true;
}

class StillSprite : public SceneFixture {
 protected:
  StillSprite() {
    shapes->AddCircle({0, 0}, 1.0f, Color::Rgb(200, 40, 40));
    shapes->AddCapsule({-1, 0}, {1, 1}, 0.3f, Color::Rgb(40, 200, 40));
    GameObject& object = world.CreateObject("thing");
    object.transform().SetLocalPosition({2, 1, 0});
    object.transform().SetLocalRotation(30);
    sprite = &object.AddComponent<SpriteRenderer>();
    sprite->sprite = shapes;
  }
  // What tessellating the sprite afresh where it stands gives.
  Mesh Fresh() const {
    Mesh mesh;
    const Affine2 m = camera->WorldToPixels() * sprite->transform().localToWorld();
    shapes->Tessellate(m, sprite->color, mesh);
    return mesh;
  }
  const Mesh& Drawn() { return world.System<RenderSystem>().drawList().mesh(); }

  std::shared_ptr<VectorSprite> shapes = std::make_shared<VectorSprite>();
  SpriteRenderer* sprite = nullptr;
};

TEST_F(StillSprite, DrawsWhatATessellationGivesFrameAfterFrameAndAfterEachChange) {
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    ASSERT_TRUE(SameVertices(Drawn().vertices, Fresh().vertices)) << "frame " << frame;
    ASSERT_EQ(Drawn().indices, Fresh().indices) << "frame " << frame;
  }
  const size_t circle_and_capsule = Drawn().vertices.size();

  shapes->AddPolygon({{0, 0}, {1, 0}, {0, 1}}, Color::Rgb(0, 0, 200));
  Step();
  EXPECT_EQ(Drawn().vertices.size(), circle_and_capsule + 3) << "a new shape is drawn at once";
  EXPECT_TRUE(SameVertices(Drawn().vertices, Fresh().vertices));

  sprite->color = Color{1, 1, 1, 0.5f};
  Step();
  EXPECT_TRUE(SameVertices(Drawn().vertices, Fresh().vertices)) << "a new tint";

  sprite->transform().SetLocalPosition({-3, 0, 0});
  Step();
  Step();
  EXPECT_TRUE(SameVertices(Drawn().vertices, Fresh().vertices)) << "moved, then still again";
  EXPECT_EQ(Drawn().indices, Fresh().indices);
}

}  // namespace
}  // namespace engine::testing
