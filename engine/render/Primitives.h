// Simple meshes made in code: boxes, planes, cylinders.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine::Primitives {

// A box of the given size centred on the origin, with flat normals.
std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color = {1, 1, 1, 1});
// A flat rectangle in the x-z plane, facing up, centred on the origin.
std::shared_ptr<Mesh> Plane(float width, float depth, const Color& color = {1, 1, 1, 1});
// A cylinder along z (a fuselage, a wheel turned on its side), with the given number of sides.
std::shared_ptr<Mesh> Cylinder(float radius, float length, int sides = 12, const Color& color = {1, 1, 1, 1});

}  // namespace engine::Primitives
