// A sprite that holds still is drawn from the triangles it kept: the list must stay exactly what
// tessellating it again would give, and any change (the sprite's shapes, its tint, its place)
// must show at once. One that only turns and moves carries its kept triangles along: the same
// triangles within a pixel's rounding, and the same picture.
#include "engine/scene/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "scene_fixture.hpp"

namespace engine::fixtures {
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

// The largest distance between matching vertices, or infinity when the triangles differ.
float FarthestVertex(const Mesh& a, const Mesh& b) {
  if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) return INFINITY;
  float farthest = 0;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    if (!(a.vertices[i].color == b.vertices[i].color)) return INFINITY;
    farthest = std::max(farthest, Vec2::Distance(a.vertices[i].position, b.vertices[i].position));
  }
  return farthest;
}

// Pixels of `a` with no pixel of the same colour at most one pixel away in `b`.
int PixelsFartherThanOne(const SoftwareRaster& a, const SoftwareRaster& b) {
  auto rgba = [](const SoftwareRaster& r, int x, int y) {
    std::uint32_t v;
    std::memcpy(&v, r.Pixels() + 4 * (static_cast<size_t>(y) * r.Width() + x), 4);
    return v;
  };
  int far = 0;
  for (int y = 1; y + 1 < a.Height(); ++y) {
    for (int x = 1; x + 1 < a.Width(); ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = rgba(a, x, y) == rgba(b, x + dx, y + dy);
      }
      far += near ? 0 : 1;
    }
  }
  return far;
}

class TurningSprite : public StillSprite {
 protected:
  TurningSprite() {
    shapes->AddStroke({{-1, -1}, {0, -0.4f}, {1, -1}}, 0.12f, Color::Rgb(250, 250, 250));
    shapes->AddStroke({{-0.5f, 0.5f}, {0.5f, 0.5f}}, 0.004f, Color::Rgb(250, 250, 0));  // a hairline
    shapes->AddPolygon({{0, 0}, {1.4f, 0.2f}, {0.3f, 0.9f}}, Color::Rgb(20, 20, 220, 0.7f));
  }
  SoftwareRaster Picture(const Mesh& mesh) {
    DrawList list;
    list.mesh() = mesh;
    list.Submit({}, 0);
    SoftwareRaster raster(kScreenWidth / 2, kScreenHeight / 2);
    raster.Clear(kBlack);
    const Affine2 half = Affine2::Scale({0.5f, 0.5f});
    for (Vertex& v : list.mesh().vertices) v.position = half.Apply(v.position);
    raster.Draw(list, textures);
    return raster;
  }
  TextureStore textures;
};

TEST_F(TurningSprite, CarriesItsTrianglesAlongAsItTurnsAndMoves) {
  camera->orthographicSize = 3;  // large on screen, so a slip would show
  Step();
  for (int frame = 1; frame <= 8; ++frame) {
    sprite->transform().SetLocalPosition({0.13f * frame, -0.07f * frame, 0});
    sprite->transform().SetLocalRotation(30 + 37.5f * frame);
    Step();
    const Mesh fresh = Fresh();
    ASSERT_LT(FarthestVertex(Drawn(), fresh), 0.01f) << "frame " << frame;
    ASSERT_EQ(PixelsFartherThanOne(Picture(Drawn()), Picture(fresh)), 0) << "frame " << frame;
  }
}

TEST_F(TurningSprite, TessellatesAgainWhenItsSizeOrMirroringChanges) {
  camera->orthographicSize = 3;
  Step();
  const size_t small = Drawn().vertices.size();
  sprite->transform().SetLocalScale({3, 3, 1});
  sprite->transform().SetLocalRotation(80);
  Step();
  EXPECT_GT(Drawn().vertices.size(), small) << "larger circles take more segments";
  EXPECT_TRUE(SameVertices(Drawn().vertices, Fresh().vertices));
  sprite->flipX = true;
  sprite->transform().SetLocalRotation(95);
  Step();
  Mesh flipped;
  shapes->Tessellate(camera->WorldToPixels() * sprite->transform().localToWorld() * Affine2::Scale({-1, 1}),
                     sprite->color, flipped);
  EXPECT_TRUE(SameVertices(Drawn().vertices, flipped.vertices)) << "a mirror image is no turn";
}

}  // namespace
}  // namespace engine::fixtures
