// A point cloud built into the mesh of its object, rebuilt on every added point.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class MeshFilter;
}

class TPointsRender : public engine::Behaviour {
public:
    std::vector<engine::Vec3> vertices;
    std::vector<uint32_t> indicesForLineStrip;
    engine::Ref<engine::MeshFilter> filter;

    void AddPoint(engine::Vec3 point);
    void Awake() override;
};
