// glTF's axes are right-handed (+x left of a model facing +z); the engine's are left-handed
// (+x right). Mirroring x turns one into the other, and reverses the triangles' winding.
#pragma once

#include "engine/Math.h"

namespace engine::GltfAxes {

inline Vec3 Mirror(const Vec3& v) { return Vec3(-v.x, v.y, v.z); }
// The same rotation seen in the mirrored frame.
inline Quat Mirror(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }
// glTF puts v = 0 at the top of an image, the engine at the bottom.
inline Vec2 FlipV(const Vec2& uv) { return Vec2(uv.x, 1 - uv.y); }

}  // namespace engine::GltfAxes
