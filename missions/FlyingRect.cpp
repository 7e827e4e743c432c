// The flying target frame and its template.
#include "missions/FlyingRect.h"

#include <memory>
#include <string>

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/Gate.h"

// Builds a square frame of four bars round a trigger box and tells its listeners when a fuselage
// collider enters the box. OnTriggerEnter filters by the collider's name and hands over to
// OnRectHit, which calls the handlers in list order. Nothing marks the frame as used, so a later
// entry raises the event again.
void FlyingRect::OnTriggerEnter(engine::Collider& other) {
    if (other.name() == Gate::kFuseCollider) OnRectHit(EventArgs{});
}

void FlyingRect::OnRectHit(const EventArgs& e) {
    // A copy: a handler may add or remove handlers.
    const std::vector<Handler> handlers = RectHit;
    // Empty handlers are skipped, since calling an empty std::function throws.
    for (const Handler& h : handlers)
        if (h) h(*this, e);
}

void FlyingRect::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        constexpr float kBar = 1.2f;
        // Static, so the meshes are built once and shared by the frames. The horizontal bars are
        // 32.4 long, two bar widths over the opening, to fill the corners.
        static const auto across = engine::Primitives::Box(engine::Vec3(kSide + 2 * kBar, kBar, kBar), {0.95f, 0.85f, 0.1f, 1});
        static const auto upright = engine::Primitives::Box(engine::Vec3(kBar, kSide, kBar), {0.95f, 0.85f, 0.1f, 1});
        static const auto paint = std::make_shared<engine::Material>();
        // The bars' centres lie 15.6 out, which puts their inner faces at 15 and leaves the full
        // 30 m open.
        const float edge = kSide / 2 + kBar / 2;
        struct Bar {
            const char* name;
            engine::Vec3 at;
            bool horizontal;
        };
        for (const Bar& b : {Bar{"Top", {0, edge, 0}, true}, Bar{"Bottom", {0, -edge, 0}, true},
                             Bar{"Left", {-edge, 0, 0}, false}, Bar{"Right", {edge, 0, 0}, false}}) {
            engine::SceneObject& bar = root.CreateChild(b.name);
            bar.transform().SetLocalPosition(b.at);
            bar.AddComponent<engine::MeshFilter>().mesh = b.horizontal ? across : upright;
            bar.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
        }
        // A course marker: the vehicle's contact triggers fly through it.
        root.SetTag("Trajectory");
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vec3(kSide, kSide, 4));
        box.SetTrigger(true);
        root.AddComponent<FlyingRect>();
    });
}
