// The carrier's light groups and landing aid.
#include "world/lights/DeckLights.h"

#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "world/lights/LightsGroup.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

struct Layout {
    Vec3 deckCentre{0};   // centre of the deck plane
    Vec3 deckSize{0};     // the deck's box
    Vec3 runwayStart{0};  // stern end of the landing runway's centre line
    Vec3 runwayEnd{0};
    Vec3 island{0};       // the island's deck-side face
};

constexpr float kLampHeight = 0.15f;  // m over the deck

SceneObject& Lamp(SceneObject& group, const std::string& name, const Vec3& at, const Color& color, float size) {
    SceneObject& o = group.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& halo = o.AddComponent<engine::Halo>();
    halo.color = color;
    halo.size = size;
    return o;
}

// A group object at the ship's origin whose lamps are its children.
SceneObject& Group(SceneObject& ship, const std::string& name, int qualityLevel) {
    SceneObject& o = ship.CreateChild(name);
    o.AddComponent<LightsGroup>().LightQualityLevel = qualityLevel;
    return o;
}

void EdgeLights(SceneObject& ship, const Layout& l) {
    SceneObject& g = Group(ship, "DeckEdgeLights", 2);
    const float halfX = l.deckSize.x / 2 - 0.3f, halfZ = l.deckSize.z / 2 - 0.3f;
    const Color white{1, 0.95f, 0.85f, 1};
    int n = 0;
    for (float z = -halfZ; z <= halfZ; z += 15)
        for (float side : {-1.0f, 1.0f})
            Lamp(g, "Edge" + std::to_string(n++), l.deckCentre + Vec3(side * halfX, kLampHeight, z), white, 0.8f);
}

void RunwayLights(SceneObject& ship, const Layout& l) {
    SceneObject& g = Group(ship, "RunwayLights", 1);
    const Vec3 along = engine::Normalize(l.runwayEnd - l.runwayStart);
    const float length = engine::Distance(l.runwayStart, l.runwayEnd);
    const Color centre{1, 1, 0.9f, 1}, drop{1, 0.75f, 0.3f, 1};
    int n = 0;
    for (float t = 5; t < length; t += 10)
        Lamp(g, "Centre" + std::to_string(n++), l.runwayStart + along * t + Vec3(0, kLampHeight, 0), centre, 0.7f);
    // The drop line down the stern shows the centre line's extension below the deck.
    for (int i = 0; i < 5; ++i)
        Lamp(g, "Drop" + std::to_string(i), l.runwayStart + Vec3(0, -1.2f - 1.5f * i, -0.4f), drop, 0.9f);
}

void IslandFloodLights(SceneObject& ship, const Layout& l) {
    SceneObject& g = Group(ship, "IslandFloodLights", 2);
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = Lamp(g, "Flood" + std::to_string(i), l.island + Vec3(-0.5f, 8, -20.0f + 20 * i),
                              Color{1, 0.9f, 0.7f, 1}, 2);
        auto& light = o.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.range = 45;
        light.intensity = 0.8f;
    }
}

// The landing aid on the port side, beside the wires: a lens box, the green datum bar either
// side and the amber centre light. It shows by day as at night.
void LandingAid(SceneObject& ship, const Layout& l) {
    const float halfX = l.deckSize.x / 2;
    SceneObject& aid = ship.CreateChild("LandingAid");
    aid.transform().SetLocalPosition(l.deckCentre + Vec3(-halfX + 1, 1.2f, -60));
    aid.transform().SetLocalEulerAngles(Vec3(0, 180, 0));  // faces the approach from astern
    aid.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(Vec3(1.2f, 2.2f, 0.6f), Color{0.2f, 0.2f, 0.22f, 1});
    aid.AddComponent<engine::MeshRenderer>();
    const Color datum{0.2f, 1, 0.3f, 1};
    for (int i = 0; i < 5; ++i)
        for (float side : {-1.0f, 1.0f})
            Lamp(aid, "Datum" + std::to_string(i) + (side < 0 ? "L" : "R"), Vec3(side * (1.2f + 0.6f * i), 0, 0.35f), datum, 0.6f);
    Lamp(aid, "Ball", Vec3(0, 0, 0.35f), Color{1, 0.65f, 0.1f, 1}, 1.2f);
}

}  // namespace

void DeckLights::Build(SceneObject& ship) {
    SceneObject* deck = ship.FindChild("ponte");
    auto* box = deck ? deck->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) return;
    Layout l;
    l.deckSize = box->size();
    l.deckCentre = deck->transform().localPosition() + box->center() + Vec3(0, l.deckSize.y / 2, 0);
    auto marker = [&](const char* name, const Vec3& fallback) {
        SceneObject* m = ship.FindChild(name);
        return m ? m->transform().localPosition() : fallback;
    };
    l.runwayStart = marker("RunwayStart", l.deckCentre - Vec3(0, 0, l.deckSize.z / 2));
    l.runwayEnd = marker("RunwayEnd", l.deckCentre + Vec3(0, 0, l.deckSize.z / 2));
    l.island = marker("IslandFace", l.deckCentre + Vec3(l.deckSize.x / 2, 0, 0));
    EdgeLights(ship, l);
    RunwayLights(ship, l);
    IslandFloodLights(ship, l);
    LandingAid(ship, l);
}
