// Ribbons: a line through given points (a route), and a trail that follows its object
// (a ship's wake, a smoke trail), both drawn as flat strips facing the camera.
#pragma once

#include <deque>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;  // world points
    float startWidth = 1, endWidth = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    bool additive = false;
};

class TrailRenderer : public Renderer {
public:
    float time = 5;           // s a point lives
    float minVertexDistance = 1;  // m moved before a new point
    float startWidth = 1, endWidth = 0;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    bool additive = false;
    bool emitting = true;

    struct Point {
        Vec3 position;
        double born;
    };
    const std::deque<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }
    void LateUpdate() override;

private:
    std::deque<Point> points_;
};

}  // namespace engine
