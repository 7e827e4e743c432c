// A ribbon of thick line segments built into the mesh of its object (the route line of a map).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class MeshFilter;
}

class TLineRender : public engine::Behaviour {
public:
    engine::Vec3 lookAt{0, 0, -1};  // the axis the ribbon faces
    bool frontFace = true, backFace = false;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<uint32_t> triangles;
    engine::Ref<engine::MeshFilter> filter;
    engine::Quat quat{1, 0, 0, 0};  // 90 degrees about lookAt: the side direction of a segment

    void Clear();
    // fineConnect closes the gap to the previous segment's end.
    void AddLine(engine::Vec3 start, engine::Vec3 end, float lineWidth, bool fineConnect = true);
    // An empty build switches the renderer off.
    void BuildMesh();
    void UpdateVertex();
    void Awake() override;
};
