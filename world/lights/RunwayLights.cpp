// Runway edge, threshold and approach lights.
#include "world/lights/RunwayLights.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/render/Halo.h"
#include "world/World_runway.h"
#include "world/lights/FlashingHalo.h"
#include "world/lights/LightsGroup.h"

using engine::Vec3;

namespace {

engine::Halo& Lamp(engine::SceneObject& parent, const std::string& name, const Vec3& local, const engine::Color& c,
                   float size) {
    engine::SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(local);
    auto& h = o.AddComponent<engine::Halo>();
    h.color = c;
    h.size = size;
    return h;
}

}  // namespace

namespace RunwayLights {

LightsGroup& Build(engine::SceneObject& parent, const World_runway& runway, float length, float width) {
    engine::SceneObject& root = parent.CreateChild("RunwayLights");
    // The group's frame: on the runway's centre, +z along its heading, a little over the paving.
    root.transform().SetPosition(runway.Offset + Vec3(0, 0.4f, 0));
    root.transform().SetEulerAngles({0, runway.Heading, 0});
    const engine::Color white{1, 0.93f, 0.8f, 1}, green{0.35f, 1, 0.45f, 1}, red{1, 0.25f, 0.2f, 1};
    const float half = length / 2, side = width / 2 + 1.5f;
    int n = 0;
    for (float z = -half; z <= half + 0.01f; z += kEdgeSpacing, ++n) {
        Lamp(root, "EdgeL" + std::to_string(n), Vec3(-side, 0, z), white, 2.5f);
        Lamp(root, "EdgeR" + std::to_string(n), Vec3(side, 0, z), white, 2.5f);
    }
    for (int i = -3; i <= 3; ++i) {
        const float x = i * side / 3.5f;
        Lamp(root, "ThresholdSouth" + std::to_string(i + 3), Vec3(x, 0, -half - 3), green, 3);
        Lamp(root, "EndNorth" + std::to_string(i + 3), Vec3(x, 0, half + 3), red, 2.5f);
    }
    // A rabbit before each end, running in along the approach towards the threshold; each faces
    // out along its approach (its local +z), so it shows only to a vehicle heading in.
    for (int end = 0; end < 2; ++end) {
        engine::SceneObject& holder = root.CreateChild(end ? "RabbitNorth" : "RabbitSouth");
        const float sign = end ? 1.0f : -1.0f;
        holder.transform().SetLocalPosition(Vec3(0, 0.5f, sign * (half + 30)));
        holder.transform().SetLocalEulerAngles({0, end ? 0.0f : 180.0f, 0});
        engine::Halo& h = Lamp(holder, "Flash", Vec3(0), engine::Color{1, 1, 1, 1}, 5);
        auto& f = holder.AddComponent<FlashingHalo>();
        f.from = Vec3(0, 0, kRabbitLength);
        f.to = Vec3(0);
        f.numberOfStep = kRabbitSteps;
        f.updateEvery = 0.08f;
        f.RenderTarget.Reset(&h.sceneObject());
    }
    auto& group = root.AddComponent<LightsGroup>();
    return group;
}

}  // namespace RunwayLights
