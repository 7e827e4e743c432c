// Shapes for the generator: lofts through cross-section rings (fuselages, hulls, pods,
// nozzles), wing panels from planform and aerofoil thickness, and boxes; smooth normals.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace gen {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using MeshPtr = std::shared_ptr<Mesh>;

// Texture coordinates of a ring point: ring index (0..rings-1), fraction around the ring
// (0..1, arc length) and the point itself.
using UvFn = std::function<Vec2(int ring, float around, const Vec3& p)>;

// A station of a lofted body: a superellipse at `z` around (x, y), half width `w`, heights
// `top` and `bottom` above and below its centre; `power` 2 is an ellipse, larger is boxier.
struct Station {
    float z, y, w, top, bottom;
    float power = 2;
    float x = 0;
};

// Skin through closed rings of equal point count; `hard` marks points that are creases.
// Caps close the first and last ring. The winding is turned so the faces look outward.
MeshPtr Loft(const std::vector<std::vector<Vec3>>& rings, const std::vector<bool>& hard, const UvFn& uv,
             bool caps = true);
// Rings of `points` points (starting at the top, going to +x) through the stations.
std::vector<Vec3> Ring(const Station& s, int points);
MeshPtr Body(const std::vector<Station>& stations, int points, const UvFn& uv, bool caps = true);
// A round body along an axis through `from` to `to`, radius at each fraction of the way.
MeshPtr Tube(const Vec3& from, const Vec3& to, const std::vector<Vec2>& radii /* fraction, radius */, int points,
             const UvFn& uv, bool caps = true);

// A wing panel: leading edge at `root` for the root section, running along `spanDir` for `span`
// metres, chord along -z (or `chordDir`), thickness along `thickDir`. `sweep` moves the tip's
// leading edge back; the panel covers chord fractions `from`..`to` (a control surface is the
// rear part of a chord).
struct WingPanel {
    Vec3 root{0};
    Vec3 spanDir{1, 0, 0};
    Vec3 chordDir{0, 0, -1};
    Vec3 thickDir{0, 1, 0};
    float span = 1, rootChord = 1, tipChord = 1, sweep = 0;
    float thickness = 0.08f;  // of the chord
    float from = 0, to = 1;   // fractions of the chord
    float spanFrom = 0, spanTo = 1;
    int sections = 4, chordPoints = 10;
    // Leading edge and chord at span fraction t.
    Vec3 LeadingEdge(float t) const { return root + spanDir * (span * t) + chordDir * (sweep * t); }
    float Chord(float t) const { return rootChord + (tipChord - rootChord) * t; }
    // The point at chord fraction c on the chord line at span fraction t.
    Vec3 At(float t, float c) const { return LeadingEdge(t) + chordDir * (Chord(t) * c); }
};
MeshPtr Wing(const WingPanel& w, const UvFn& uv);

// An axis-aligned box (flat normals), its faces mapped into `uvMin`..`uvMax`.
MeshPtr Box(const Vec3& center, const Vec3& size, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1));

// Mesh helpers.
MeshPtr Merge(const std::vector<MeshPtr>& parts);
MeshPtr Mirrored(const Mesh& m);  // across x = 0, faces kept outward
MeshPtr Moved(const Mesh& m, const Vec3& offset);
MeshPtr Rotated(const Mesh& m, const Vec3& pivot, const engine::Quat& q);
// Sets every vertex colour.
void Paint(Mesh& m, const Color& c);
// Averages normals of coincident vertices that meet at less than `creaseDeg`.
void SmoothSeams(Mesh& m, float creaseDeg = 50);

}  // namespace gen
