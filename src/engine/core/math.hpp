#pragma once
// Value types for positions and directions, and the few scalar helpers the game uses.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the floats exactly, so equal positions reached by different arithmetic may still
  // count as different.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing distances; compare it with the squared limit, 25 for a
  // distance of 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A zero vector stays zero rather than turning into NaN.
  Vec2 Normalized() const {
    float len = Length();
    return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a: (1, 0) with (0, 1) gives 1, and swapping them
  // gives -1.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  }
  // t outside [0, 1] extrapolates: 1.5 lands half the distance beyond b.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Colour channels run 0 to 255 but alpha is already a fraction: Rgb(255, 51, 0) is (1, 0.2, 0,
  // 1).
  static constexpr Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Columns (a,b) and (c,d) are the images
// of the x and y axes, so a mirrored or scaled node is one matrix.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr bool operator==(const Affine2&) const = default;
  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Rotation(float degrees) {
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Translation * Rotation * Scale, the order a transform node applies them in.
  static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
    // Most nodes and particles are not turned: no sine needed, and the zeros keep the signs the
    // sines give (a mirrored node's angle reads 180 or -180 by them).
    if (degrees == 0) return {s.x, 0.0f * s.x, -0.0f * s.y, s.y, t.x, t.y};
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  Affine2 Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

namespace math {
// Needs lo <= hi; std::clamp has undefined behaviour otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float max_delta) {
  // Returning the target itself prevents overshoot and rounding drift: from 9.5 towards 10 by 1
  // gives exactly 10. A negative max_delta would move away from the target.
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}
// Angle of a direction in degrees, counter-clockwise from +x, in (-180, 180].
inline float AngleDeg(Vec2 dir) { return std::atan2(dir.y, dir.x) * kRad2Deg; }
// Wraps an angle into [0, 360).
inline float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -450 gives -90 and the next line turns that into 270.
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
inline Vec2 Rotate(Vec2 v, float degrees) {
  // Positive angles turn counter-clockwise: (1, 0) by 90 degrees becomes (0, 1), up to rounding.
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace math

}  // namespace engine
