// The map's line and quad builders hand their collected geometry to a mesh the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {
class MeshFilter;
class SceneObject;
}  // namespace engine

// Puts the vertices, texture coordinates and triangles into a new mesh on the filter, and shows
// the object's renderer only while there is something to draw.
void ShowBuiltMesh(engine::SceneObject& object, engine::MeshFilter* filter, const std::vector<engine::Vec3>& vertices,
                   const std::vector<engine::Vec2>& uv, const std::vector<uint32_t>& triangles);
