// The harbour piers and their dock points.
#include "world/Harbours.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

using engine::Vec3;

const std::vector<Harbours::Harbour>& Harbours::All() {
    // The naval piers of the Mar Grande at Taranto, of the arsenal at La Spezia and of the port
    // of Catania, placed by hand to within a few hundred metres.
    static const std::vector<Harbour> harbours = {
        {"Taranto", 40.4470, 17.2030, 230, 3},
        {"LaSpezia", 44.1030, 9.8190, 180, 3},
        {"Catania", 37.4960, 15.0940, 90, 2},
    };
    return harbours;
}

const Harbours::Harbour* Harbours::Find(const std::string& base) {
    for (const Harbour& h : All())
        if (h.base == base) return &h;
    return nullptr;
}

void Harbours::Build(engine::SceneObject& root, const Harbour& h) {
    // The pier: solid from the sea bed to its deck, its face at x = 0.
    engine::SceneObject& pier = root.CreateChild("Pier");
    const float depth = 12;
    const Vec3 size(kPierWidth, kDeckHeight + depth, kPierLength);
    pier.transform().SetLocalPosition(Vec3(kPierWidth / 2, (kDeckHeight - depth) / 2, kPierLength / 2));
    pier.AddComponent<engine::BoxCollider>().SetSize(size);
    pier.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(size, {0.62f, 0.6f, 0.56f, 1});
    pier.AddComponent<engine::MeshRenderer>();
    // The dock points: bollards on the face, each a trigger the rope's reach can enter.
    for (int i = 0; i < h.docks; ++i) {
        engine::SceneObject& dock = root.CreateChild("DK" + std::to_string(i + 1));
        dock.transform().SetLocalPosition(Vec3(-0.5f, kDeckHeight, kDockSpacing * (static_cast<float>(i) + 1)));
        auto& c = dock.AddComponent<engine::BoxCollider>();
        c.SetSize(Vec3(1, 1.5f, 1));
        c.SetTrigger(true);
    }
}

void Harbours::RegisterTemplates() {
    for (const Harbour& h : All())
        engine::Templates::Register("Harbours/" + h.base, [h](engine::SceneObject& root) { Build(root, h); });
}
