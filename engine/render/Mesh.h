// Triangle meshes, kept on the CPU; the backend uploads them when it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool Contains(const Vec3& p) const;
    void Encapsulate(const Vec3& p);
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    Bounds bounds;
    // Bumped on every change so a backend knows to upload again.
    int version = 0;

    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();
    void MarkChanged() { ++version; }
};

}  // namespace engine
