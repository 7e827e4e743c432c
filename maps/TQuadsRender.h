// A set of textured quads built into the mesh of its object (airport symbols, navigation icons).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class MeshFilter;
}

class TQuadsRender : public engine::Behaviour {
public:
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<uint32_t> triangles;
    engine::Ref<engine::MeshFilter> filter;
    engine::Vec2 defaultUvStart{0, 0}, defaultUvEnd{1, 1};

    void Clear();
    void AddQuad(engine::Vec3 center, engine::Vec3 side, engine::Vec3 upper, bool doubleFace, engine::Vec2 uvStart,
                 engine::Vec2 uvEnd);
    void AddQuad(engine::Vec3 center, engine::Vec3 side, engine::Vec3 upper, bool doubleFace = false) {
        AddQuad(center, side, upper, doubleFace, defaultUvStart, defaultUvEnd);
    }
    // An empty build switches the renderer off.
    void BuildMesh();
    void Awake() override;
};
