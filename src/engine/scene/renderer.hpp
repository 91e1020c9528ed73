#pragma once
// Base of everything drawn in the world. A renderer is drawn while its object is active and it
// is enabled; its place in the draw order is (sorting layer, order in layer, z depth).
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/pose_watcher.hpp"
#include "engine/core/watched.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class Camera;
class RenderSystem;
class RestBatches;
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

class Renderer : public Component, private PoseWatcher {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Draw(RenderContext& context) = 0;

 protected:
  DrawKey KeyFor(const RenderContext& context) const;

  // A renderer whose picture follows only from its world pose, the camera, its sorting and a
  // look of its own can rest: once all of these held still for a while it is drawn from a
  // batch kept between frames instead of being walked. While walked, the look is compared every
  // frame, so LookKept must be cheap; at rest, its fields are Watched and tell of a change.
  virtual bool CanRest() const { return false; }
  virtual void KeepLook() {}
  virtual bool LookKept() const { return true; }

  // For a renderer that knows it draws nothing until its pose changes: it leaves the walk, and
  // comes back when the pose changes (Woken is called then) or Wake is called. False when it
  // could not (it is not walked now).
  bool Sleep();
  void Wake();
  virtual void Woken() {}

 private:
  friend class RenderSystem;
  friend class RestBatches;
  template <class, class>
  friend class Watched;
  void PoseChanged() override;
  // One of the watched fields changed: at rest, it is drawn on its own again.
  void WatchedChanged();

  // Kept by the render system.
  enum class Place : unsigned char { kOut, kWalked, kResting, kSleeping };
  Place place_ = Place::kOut;
  RenderSystem* system_ = nullptr;
  std::uint64_t sequence_ = 0;  // submission order: of two with one key, the later draws on top
  bool watching_ = false;  // its pose watch is set and has not fired
  bool wake_queued_ = false;
  int still_frames_ = 0;  // frames drawn with the same pose, key and look
  DrawKey kept_key_;

  // The rank of the layer name last drawn under: thousands of renderers a frame would
  // otherwise each look their layer up by name.
  struct RankSeen {
    std::uint64_t generation = 0;
    std::string name;
    int rank = 0;
  };
  mutable RankSeen rank_seen_;

 public:
  Watched<std::string, Renderer> sortingLayerName{*this, "Default"};
  Watched<int, Renderer> sortingOrder{*this};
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
