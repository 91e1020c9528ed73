/*
 * Writes a vector sprite as SVG text. SvgImage opens the document and visits the shapes in order
 * with a ShapeWriter, which maps their points into view coordinates and appends one element for
 * each to the shared stream.
 */
#include "engine/render/svg_image.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {
namespace {

std::string Hex(const Color& c) {
  // Channels are clamped to 0..1 before scaling, so each fills exactly two hex digits and the text
  // fits its 8 bytes with the final zero; 0.5 becomes 128, written 80.
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

class ShapeWriter {
 public:
  ShapeWriter(std::ostringstream& out, const Affine2& m)
      : out_(out), m_(m), scale_(std::sqrt(std::fabs(m.Determinant()))) {}

  void operator()(const PolygonShape& s) {
    out_ << "<polygon points=\"" << Points(s.points) << "\"" << Fill(s.color) << "/>\n";
  }
  void operator()(const CircleShape& s) {
    const Vec2 c = m_.Apply(s.center);
    out_ << "<circle cx=\"" << c.x << "\" cy=\"" << c.y << "\" r=\"" << s.radius * scale_ << "\""
         << Fill(s.color) << "/>\n";
  }
  void operator()(const CapsuleShape& s) {
    const Vec2 a = m_.Apply(s.a), b = m_.Apply(s.b);
    // A line twice the radius wide with round caps covers just the capsule's outline.
    out_ << "<line x1=\"" << a.x << "\" y1=\"" << a.y << "\" x2=\"" << b.x << "\" y2=\"" << b.y
         << "\"" << Stroke(s.color, 2 * s.radius) << " stroke-linecap=\"round\"/>\n";
  }
  void operator()(const StrokeShape& s) {
    out_ << "<" << (s.closed ? "polygon" : "polyline") << " points=\"" << Points(s.points)
         << "\" fill=\"none\"" << Stroke(s.color, s.width) << " stroke-linejoin=\"round\"/>\n";
  }

 private:
  std::string Points(const std::vector<Vec2>& points) const {
    std::ostringstream text;
    for (const Vec2& p : points) {
      const Vec2 q = m_.Apply(p);
      text << q.x << "," << q.y << " ";
    }
    return text.str();
  }
  static std::string Opacity(const char* what, const Color& c) {
    // Full opacity is the SVG default, so the attribute is left out.
    return c.a >= 1.0f ? "" : std::string(" ") + what + "-opacity=\"" + std::to_string(c.a) + "\"";
  }
  static std::string Fill(const Color& c) { return " fill=\"" + Hex(c) + "\"" + Opacity("fill", c); }
  std::string Stroke(const Color& c, float width) const {
    return " stroke=\"" + Hex(c) + "\" stroke-width=\"" + std::to_string(width * scale_) + "\"" +
           Opacity("stroke", c);
  }

  std::ostringstream& out_;
  Affine2 m_;
  float scale_;
};

}  // namespace

std::string SvgImage(const VectorSprite& sprite, const Affine2& to_view, int width, int height) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width
      << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height << "\">\n";
  // The pivot is subtracted before to_view applies, so it lands where to_view sends the origin.
  ShapeWriter write(out, to_view * Affine2::Translation(-sprite.Pivot()));
  // SVG paints later elements over earlier ones, so the order of the shapes must be kept.
  for (const Shape& shape : sprite.Shapes()) std::visit(write, shape);
  out << "</svg>\n";
  return out.str();
}

}  // namespace engine
