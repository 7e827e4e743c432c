// Sprite geometry: the quads of each sprite type in the widget's own units.
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A named atlas sprite is turned into quads that fit the widget's rectangle. The setters store a
// value and call MarkChanged; BuildMesh later looks the sprite up and hands it to the routine for
// its type. Each routine appends groups of four vertices to the caller's list, with positions in
// widget units and texture coordinates from the atlas. AddUiQuad fixes the corner order,
// anticlockwise from the lower left, and the radial fill keeps the same winding.
void AddUiQuad(std::vector<UiVertex>& q, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
    q.push_back({p0, uv0, c});
    q.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}, c});
    q.push_back({p1, uv1, c});
    q.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}, c});
}

void Sprite::SetAtlas(AtlasPtr atlas) {
    atlas_ = std::move(atlas);
    MarkChanged();
}
void Sprite::SetSprite(std::string name) {
    // An unchanged name returns early, so setting it repeatedly does not mark the mesh as changed.
    if (name == sprite_) return;
    sprite_ = std::move(name);
    MarkChanged();
}
void Sprite::SetType(SpriteType t) {
    type_ = t;
    MarkChanged();
}
void Sprite::SetFillMethod(FillMethod m) {
    method_ = m;
    MarkChanged();
}
void Sprite::SetFillAmount(float amount) {
    // NaN has to be caught before clamp, which would let it through.
    float a = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (a == fill_) return;
    fill_ = a;
    MarkChanged();
}
void Sprite::SetInvertFill(bool invert) {
    invert_ = invert;
    MarkChanged();
}
void Sprite::SetFillCenter(bool on) {
    fillCenter_ = on;
    MarkChanged();
}
void Sprite::SetPixelSize(float s) {
    // Tiled divides by the tile size and advances its loops by it, so a scale of zero or less, or
    // NaN, becomes 1.
    pixelSize_ = s > 0 ? s : 1;
    MarkChanged();
}

void Sprite::BuildMesh(std::vector<UiVertex>& q) {
    // The empty check also protects the divisions by the rectangle's size in the fill code. An
    // unknown sprite name draws nothing.
    if (!atlas_ || rect().empty()) return;
    const AtlasSprite* s = atlas_->Find(sprite_);
    if (!s) return;
    switch (type_) {
        case SpriteType::Simple: Simple(q, *s); break;
        case SpriteType::Sliced: Sliced(q, *s); break;
        case SpriteType::Tiled: Tiled(q, *s); break;
        case SpriteType::Filled: Filled(q, *s); break;
    }
}

void Sprite::Simple(std::vector<UiVertex>& q, const AtlasSprite& s) {
    AddUiQuad(q, rect().min, rect().max, atlas_->Uv(s.x, s.y), atlas_->Uv(s.x + s.width, s.y + s.height));
}

void Sprite::Sliced(std::vector<UiVertex>& q, const AtlasSprite& s) {
    const UiRect& r = rect();
    // Borders in units, shrunk in proportion when the widget is smaller than both together.
    float l = s.borderLeft * pixelSize_, rt = s.borderRight * pixelSize_;
    float b = s.borderBottom * pixelSize_, t = s.borderTop * pixelSize_;
    // Two borders of 20 in a width of 30 are scaled by 0.75 to 15 each, so they meet in the middle
    // instead of overlapping.
    if (l + rt > r.width()) {
        float k = r.width() / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height()) {
        float k = r.height() / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.min.x, r.min.x + l, r.max.x - rt, r.max.x};
    float ys[4] = {r.min.y, r.min.y + b, r.max.y - t, r.max.y};
    // The texture edges use the unscaled borders, so a shrunken border shows its whole artwork
    // squeezed rather than cut off.
    float us[4] = {float(s.x), float(s.x + s.borderLeft), float(s.x + s.width - s.borderRight), float(s.x + s.width)};
    float vs[4] = {float(s.y), float(s.y + s.borderBottom), float(s.y + s.height - s.borderTop), float(s.y + s.height)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // Strips without extent, from a missing border or a middle squeezed to nothing, add no
            // quad.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            AddUiQuad(q, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, atlas_->Uv(us[i], vs[j]),
                      atlas_->Uv(us[i + 1], vs[j + 1]));
        }
}

void Sprite::Tiled(std::vector<UiVertex>& q, const AtlasSprite& s) {
    const UiRect& r = rect();
    float tw = s.width * pixelSize_, th = s.height * pixelSize_;
    // A guard against a tile so small against the widget that it would make millions of quads.
    if (r.width() / tw * (r.height() / th) > 16384) return Simple(q, s);
    // The small margin keeps rounding errors from adding a sliver of a tile at the far edge.
    for (float y = r.min.y; y < r.max.y - 1e-4f; y += th)
        for (float x = r.min.x; x < r.max.x - 1e-4f; x += tw) {
            float x1 = std::min(x + tw, r.max.x), y1 = std::min(y + th, r.max.y);
            // The last tile is cut, not squashed: tiles of 40 in a width of 100 leave 20, so the
            // third shows the left half of the sprite.
            float fu = (x1 - x) / tw, fv = (y1 - y) / th;
            AddUiQuad(q, {x, y}, {x1, y1}, atlas_->Uv(s.x, s.y), atlas_->Uv(s.x + s.width * fu, s.y + s.height * fv));
        }
}

namespace {
// Where the ray from o along dir leaves the rectangle (o inside or on its edge).
Vec2 Exit(const UiRect& r, Vec2 o, Vec2 dir) {
    // The nearest edge the ray heads for decides the exit. Components close to zero are ignored,
    // so a vertical ray, whose computed x is not exactly 0, does not divide by a tiny number.
    float t = 1e30f;
    if (dir.x > 1e-6f) t = std::min(t, (r.max.x - o.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.min.x - o.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.max.y - o.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.min.y - o.y) / dir.y);
    return o + dir * t;
}
Vec2 Dir(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }
}  // namespace

void Sprite::Filled(std::vector<UiVertex>& q, const AtlasSprite& s) {
    if (fill_ <= 0) return;
    UiRect r = rect();
    Vec2 uv0 = atlas_->Uv(s.x, s.y), uv1 = atlas_->Uv(s.x + s.width, s.y + s.height);
    auto uvAt = [&](Vec2 p) {
        // Coordinates are taken relative to the full rectangle, so a partial fill uncovers the
        // picture instead of squeezing it.
        Vec2 t = (p - r.min) / r.size();
        return uv0 + (uv1 - uv0) * t;
    };
    if (method_ == FillMethod::Horizontal || method_ == FillMethod::Vertical) {
        UiRect f = r;
        int axis = method_ == FillMethod::Horizontal ? 0 : 1;
        float len = r.max[axis] - r.min[axis];
        // At 0.25 a width of 200 gives a strip of 50, on the right when inverted and on the left
        // otherwise.
        if (invert_) f.min[axis] = r.max[axis] - len * fill_;
        else f.max[axis] = r.min[axis] + len * fill_;
        AddUiQuad(q, f.min, f.max, uvAt(f.min), uvAt(f.max));
        return;
    }
    // Radial: a fan from the origin over the boundary points between the start and end rays,
    // sweeping clockwise (anticlockwise when inverted).
    Vec2 origin;
    float start, range;
    // Angles count anticlockwise from the right. When not inverted, the quarter turns about the
    // lower left from up to right, the half about the bottom centre from left over the top to
    // right, and the full circle about the centre from the top.
    if (method_ == FillMethod::Radial90) origin = r.min, start = 90, range = 90;
    else if (method_ == FillMethod::Radial180) origin = {r.center().x, r.min.y}, start = 180, range = 180;
    else origin = r.center(), start = 90, range = 360;
    float sweep = range * fill_, sign = invert_ ? 1.0f : -1.0f;
    struct Point {
        float along;
        Vec2 p;
    };
    // Two end rays and at most four corners make six points, which fit in the eight.
    Point pts[8];
    int n = 0;
    pts[n++] = {0, Exit(r, origin, Dir(start))};
    Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    for (Vec2 c : corners) {
        Vec2 d = c - origin;
        // A corner that coincides with the origin, as in the quarter fill, has no direction.
        if (glm::length(d) < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // Adding 720 keeps the argument of fmod positive. In a square's full-circle fill the top
        // right corner, at 45 degrees, lies 45 along, and the top left, at 135, gives 675 and so
        // 315.
        float along = std::fmod((a - start) * sign + 720.0f, 360.0f);
        // Corners at either end of the sweep are left out, since the end rays already supply those
        // points and a duplicate would make an empty triangle.
        if (along > 1e-3f && along < sweep - 1e-3f) pts[n++] = {along, c};
    }
    pts[n++] = {sweep, Exit(r, origin, Dir(start + sign * sweep))};
    // The corners were collected in rectangle order, but the fan needs neighbours along the sweep.
    SortFew(pts, n, [](const Point& a, const Point& b) { return a.along < b.along; });
    // A quarter of the full circle on a square has three points, top middle, top right corner and
    // right middle, and so makes two triangles.
    for (int i = 0; i + 1 < n; ++i) {
        // A triangle as a quad whose last corner repeats the origin.
        Vec2 a = pts[i].p, b = pts[i + 1].p;
        if (sign < 0) std::swap(a, b);  // keep the corners anticlockwise
        q.push_back({origin, uvAt(origin)});
        q.push_back({a, uvAt(a)});
        q.push_back({b, uvAt(b)});
        q.push_back({origin, uvAt(origin)});
    }
}

}  // namespace engine
