#pragma once
// Effects authored as 3D systems emit along their local forward (z) axis and are turned with
// Euler angles (x, y, 0), applied z, then x, then y, in a left-handed, y-up frame. Forward then
// points along (cos x * sin y, -sin x, cos x * cos y); seen side-on, that is the 2D direction
// (cos x * sin y, -sin x). So (a, 90, 0) emits at -a degrees and (a, -90, 0) at 180 + a.
// Give the effect's object this angle as its rotation and author the template's emission angle
// as 0 (along the object's x axis).
namespace engine {

// Degrees counter-clockwise from +x. A forward axis pointing straight at the viewer (x = 0,
// y = 0) has no side-on direction and gives 0.
float EmissionAngleFromEuler(float x_degrees, float y_degrees);

}  // namespace engine
