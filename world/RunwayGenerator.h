// Builds runway strip meshes: textured strips along a direction, joined lines and quads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Random.h"
#include "world/World_runway.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class RunwayGenerator : public engine::Behaviour {
public:
    struct RunwayLine {
        engine::Vec3 linePoint{0};
        engine::Vec3 lineVect{0};  // direction × length
        float runwayWidth = 0;
    };
    static constexpr float kSegment = 200;  // m: the texture runs twice along each

    std::vector<RunwayLine> lines;
    std::vector<engine::Ref<engine::MeshFilter>> RunwaysMeshes;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<uint32_t> triangles;
    unsigned seed = 1;  // the strips' random widths

    // A strip over the middle half of every runway, 50 to 59 m wide; the mesh goes to every
    // holder. The lists keep growing: each call adds to the strips of the calls before.
    void BuildRunway(const std::vector<World_runway>& runways);
    void AddRunwayLine(const engine::Vec3& start, const engine::Vec3& direction, float runwayLenght, float runwayWidth);
    void AddLine(const engine::Vec3& start, const engine::Vec3& end, float lineWidth, bool fineConnect = true);
    void AddQuad(const engine::Vec3& center, const engine::Vec3& side, const engine::Vec3& upper, bool doubleFace = false);
    std::shared_ptr<engine::Mesh> BuildMesh() const;

private:
    void Push(const engine::Vec3& v, const engine::Vec2& t);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    engine::Random random_{1};
    bool seeded_ = false;
};
