// Plain 2-D geometry of the UI toolkit: rectangles, affine transforms and the cached vertices
// a widget keeps between frames.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle by its corners, y up.
struct UiRect {
    Vec2 min{0}, max{0};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool empty() const { return !(max.x > min.x) || !(max.y > min.y); }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    friend Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    // Identity when the transform has collapsed (a scale of 0): nothing can be picked through it.
    bool Invertible() const { return std::abs(a * d - b * c) > 1e-12f; }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (std::abs(det) <= 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned bounds of a transformed rectangle.
    UiRect Bounds(const UiRect& r) const {
        Vec2 p[4] = {Apply(r.min), Apply({r.max.x, r.min.y}), Apply(r.max), Apply({r.min.x, r.max.y})};
        UiRect out{p[0], p[0]};
        for (Vec2 q : p) {
            out.min = glm::min(out.min, q);
            out.max = glm::max(out.max, q);
        }
        return out;
    }
};

// One corner of a cached quad, in the widget's own units (origin at its pivot).
struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = Colors::white;
};

// Sorts a handful of values in place (cut points, fill corners). std::sort on arrays this small
// makes GCC 12 warn about bounds it never reaches; an insertion sort is all they need anyway.
template <class T, class Less>
void SortFew(T* first, int count, Less less) {
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && less(first[j], first[j - 1]); --j) std::swap(first[j], first[j - 1]);
}

}  // namespace engine
