#pragma once
// A vector sprite as an SVG document, shape for shape, for pictures that must scale without
// limit (a desktop icon).
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

// `to_view` maps the sprite's local units (after its pivot) to the image's, y down, on a
// canvas of `width` x `height`.
std::string SvgImage(const VectorSprite& sprite, const Affine2& to_view, int width, int height);

}  // namespace engine
