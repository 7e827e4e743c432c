// Tree imposters from a pool: a patch far from the camera costs one check a second per
// kilometre beyond it, a tree one look a second per kilometre away.
#include "world/TTreeManager.h"

#include <array>
#include <cmath>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "world/TTreeManagerSettings.h"

using engine::Vec3;

namespace {

// The six planes of the camera's view (normals inward), from its view-projection matrix.
std::array<engine::Vec4, 6> ViewPlanes(const engine::Camera& cam) {
    // A point is in view when its clip x, y and z each lie between -w and w, so each plane is the
    // fourth row plus or minus one of the others. The matrix is indexed column first, hence row()
    // gathers across columns.
    const engine::Mat4 m = cam.projectionMatrix() * cam.worldToCameraMatrix();
    auto row = [&](int r) { return engine::Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const engine::Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    std::array<engine::Vec4, 6> p{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& q : p) {
        const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        // Unit normals make a plane's value a distance in metres, which TouchesView compares with
        // the cube's reach. A zero normal is left as it is, to avoid dividing by zero.
        if (len > 0) q /= len;
    }
    return p;
}

// Whether a cube of side `side` about `centre` reaches into the view.
bool TouchesView(const std::array<engine::Vec4, 6>& planes, const Vec3& centre, float side) {
    const float h = side / 2;
    for (const auto& p : planes) {
        // The cube's corner farthest along the plane's normal.
        const float r = h * (std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
        // The cube is out only when even that corner lies behind one plane. For a side of 20 and a
        // normal along x the reach is 10, so a centre 10 m outside still passes and one 11 m
        // outside does not.
        if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -r) return false;
    }
    return true;
}

}  // namespace

void TTreeManager::RegisterTemplates() {
    engine::Templates::Register(kImposterTemplate, [](engine::SceneObject& root) {
        // Built on the first run and shared by every later imposter, so changing this mesh changes
        // them all.
        static const auto mesh = [] {
            auto m = std::make_shared<engine::Mesh>();
            const float w = 4, h = 12, trunk = 2.5f;
            // Two crossed quads, each drawn from both sides.
            for (int q = 0; q < 2; ++q) {
                const Vec3 side = q == 0 ? Vec3(w, 0, 0) : Vec3(0, 0, w);
                const uint32_t n = static_cast<uint32_t>(m->vertices.size());
                // Bottom pair, then top pair, the order the uv list follows. Each quad tapers from
                // 4 m either side of the trunk at 2.5 m up to 0.6 m either side at 12 m.
                for (const Vec3& v : {-side + Vec3(0, trunk, 0), side + Vec3(0, trunk, 0), Vec3(0, h, 0) - side * 0.15f,
                                      Vec3(0, h, 0) + side * 0.15f})
                    m->vertices.push_back(v);
                m->uv.insert(m->uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
                m->colors.insert(m->colors.end(), 4, engine::Color{1, 1, 1, 1});
                m->triangles.insert(m->triangles.end(), {n, n + 2, n + 1, n + 1, n + 2, n + 3, n + 1, n + 2, n,
                                                          n + 3, n + 2, n + 1});
            }
            m->RecalculateNormals();
            m->RecalculateBounds();
            return m;
        }();
        root.AddComponent<engine::MeshFilter>().mesh = mesh;
        root.AddComponent<engine::MeshRenderer>();
        engine::SceneObject& trunk = root.CreateChild("Trunk");
        auto& box = trunk.AddComponent<engine::BoxCollider>();
        box.SetSize(Vec3(0.8f, 6, 0.8f));
        box.SetCenter(Vec3(0, 3, 0));
        box.SetEnabled(false);
    });
}

engine::MaterialPtr TTreeManager::SpeciesMaterial(const engine::Color& tint) {
    auto m = std::make_shared<engine::Material>();
    m->name = "Tree";
    m->shader = "Legacy/Diffuse";
    m->color = tint;
    return m;
}

// Start passes this same name to InvokeRepeating, so the two strings must change together.
TTreeManager::TTreeManager() { AnswerMessage("Compute", [this] { Compute(); }); }

void TTreeManager::Start() {
    activated = false;
    nextExecutionTime = 0;
    // Replaces the header's default of 1000. From here on, free slots plus shown imposters make up
    // the pool size, which Show and Return keep by counting down and up.
    treesAvailables = TTreeManagerSettings::TreesPoolSize;
    offDistance = TTreeManagerSettings::OffDistance;
    if (treesAvailables > 0) {
        Compute();
        InvokeRepeating("Compute", 0.1f, 0.1f);
    }
}

int TTreeManager::shownCount() const {
    int n = 0;
    for (const auto& t : Trees) n += t.TreeGo ? 1 : 0;
    return n;
}

// Counts a slot back without checking that one was taken, so callers test TreeGo first; returning
// a hidden tree would grow the pool past its limit.
void TTreeManager::Return(TTreeData& tree) {
    if (engine::SceneObject* go = tree.TreeGo.get()) engine::Runtime::Current().Destroy(go);
    tree.TreeGo.Reset();
    ++treesAvailables;
}

void TTreeManager::Show(TTreeData& tree) {
    engine::SceneObject* go =
        engine::Runtime::Current().Instantiate(imposterTemplate, tree.WorldPosition, engine::Euler(tree.EulerAngles),
                                               &sceneObject().transform());
    // With no object made, no slot is taken and the tree stays hidden until a later look tries
    // again.
    if (!go) return;
    go->transform().SetPosition(tree.WorldPosition);
    go->transform().SetEulerAngles(tree.EulerAngles);
    if (auto* r = go->GetComponent<engine::Renderer>()) r->SetSharedMaterial(tree.Material);
    tree.TreeGo.Reset(go);
    --treesAvailables;
}

void TTreeManager::Compute() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float now = static_cast<float>(engine::Time::timeSinceLevelLoad());
    const Vec3 eye = cam->transform().position();
    if (nextExecutionTime < now) {
        const float d = engine::Distance(transform().position(), eye);
        // A camera 9000 m away with a Range of 6000 gives a wait of 3 s. Inside Range the time
        // falls before now, so the check runs on each pass.
        nextExecutionTime = now + (d - Range) / 1000;
        if (d < Range + offDistance) {
            activated = true;
        } else if (activated) {
            activated = false;
            // The imposters must go back here, because the tree loop below is not reached once the
            // patch is inactive.
            for (auto& t : Trees)
                if (t.TreeGo) Return(t);
        }
    }
    // A patch found far away shows nothing: a pass now would leave imposters that no later
    // pass of an inactive patch would ever take back.
    if (!activated) return;

    const auto planes = ViewPlanes(*cam);
    for (auto& tree : Trees) {
        if (tree.NextExecutionTime >= now) continue;
        // Skipped before its next time is set, so a hidden tree stays due while the pool is empty
        // and can take a slot on the first pass that finds one free. Trees earlier in the list get
        // the first chance.
        if (!tree.TreeGo && treesAvailables <= 0) continue;
        const float dist = engine::Distance(tree.WorldPosition, eye);
        // A tree 500 m away waits half a second. Passes come a tenth of a second apart, so trees
        // nearer than about 100 m are looked at on nearly every pass.
        tree.NextExecutionTime = now + dist / 1000;
        const bool visible = dist <= offDistance && TouchesView(planes, tree.WorldPosition, kTreeCube);
        if (tree.TreeGo) {
            if (!visible) {
                Return(tree);
                continue;
            }
            // Set again at each look, since a shown tree may cross the collider distance without
            // being hidden in between.
            for (auto* c : tree.TreeGo->GetComponentsInChildren<engine::Collider>(true))
                c->SetEnabled(dist < kColliderDistance);
        } else if (visible && dist < offDistance) {
            Show(tree);
            // Show can fail, so the reference is tested again. Setting the colliders now spares a
            // near tree from waiting for its next look to become solid.
            if (tree.TreeGo)
                for (auto* c : tree.TreeGo->GetComponentsInChildren<engine::Collider>(true))
                    c->SetEnabled(dist < kColliderDistance);
        }
    }
}
