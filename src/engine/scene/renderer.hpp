#pragma once
// Base of everything drawn in the world. A renderer is drawn while its object is active and it
// is enabled; its place in the draw order is (sorting layer, order in layer, z depth).
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class Camera;
class SortingLayers;
class TextRenderer;
class TextureStore;

struct RenderContext {
  DrawList& list;
  const SortingLayers& layers;
  TextRenderer& text;
  TextureStore& textures;
  Affine2 world_to_pixels;
  Vec2 screen_size;
  float time;
};

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

  virtual void Draw(RenderContext& context) = 0;

 protected:
  DrawKey KeyFor(const RenderContext& context) const;

 private:
  // The rank of the layer name last drawn under: thousands of renderers a frame would
  // otherwise each look their layer up by name.
  struct RankSeen {
    std::uint64_t generation = 0;
    std::string name;
    int rank = 0;
  };
  mutable RankSeen rank_seen_;
};

// Screen passes submit at this layer rank and above, so they draw over every world layer.
inline constexpr int kScreenLayerRank = 100000;

// Something drawn over the world in screen pixels (the interface), after every renderer.
class ScreenPass {
 public:
  virtual ~ScreenPass() = default;
  // Passes draw in ascending order.
  virtual int ScreenOrder() const { return 0; }
  virtual void DrawScreen(RenderContext& context) = 0;
};

}  // namespace engine
