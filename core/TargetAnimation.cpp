// Marker animation: texture scroll and pulse, and the distance-driven size.
#include "core/TargetAnimation.h"

#include <cmath>

#include "core/Level.h"
#include "core/StateManager.h"
#include "vehicles/Aircraft.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

float TargetAnimation::ScaleFactor(float distance) const {
    // A zero range would divide by zero: treat it as "always full size" beyond the stop distance.
    if (maxDistance <= 0) return distance > stopZoomDistance ? 1.0f : 0.001f;
    return engine::Clamp((distance - stopZoomDistance) / maxDistance, 0.001f, 1.0f);
}

void TargetAnimation::Awake() {
    const auto& children = sceneObject().children();
    drawing.Reset(children.empty() ? nullptr : children.front().get());
    // The scroll is per marker: each gets its own copies of the model's materials.
    if (drawing)
        if (auto* r = drawing->GetComponent<engine::Renderer>())
            for (auto& m : r->sharedMaterials)
                if (m) m = std::make_shared<engine::Material>(*m);
}

void TargetAnimation::Update() {
    float dt = engine::Time::deltaTime();
    if (engine::SceneObject* model = drawing.get())
        if (auto* r = model->GetComponent<engine::Renderer>()) {
            auto& mats = r->sharedMaterials;
            if (mats.size() > 0 && mats[0]) {
                engine::Material& m = *mats[0];
                m.mainTextureOffset.x += rotateVelocity * dt;
                float pulse = static_cast<float>(std::cos(engine::Time::time() * scaleVelocity)) * scaleAmount;
                m.mainTextureScale = {1, 1 - m.mainTextureOffset.y + pulse};
            }
            if (mats.size() > 1 && mats[1]) mats[1]->mainTextureOffset += engine::Vec2(rotateVelocity * dt, -5 * rotateVelocity * dt);
        }
    // The vehicle itself where there is one: the telemetry copies its position only in flight,
    // and during the intro it still holds the scene origin.
    engine::Vec3 vehicle;
    if (Level* level = Level::ActiveLevel.get(); level && level->ActiveAircraft)
        vehicle = level->ActiveAircraft->transform().position();
    else if (StateManager* telemetry = StateManager::ActiveStateManager.get())
        vehicle = telemetry->AircraftPosition;
    else
        return;
    float k = ScaleFactor(engine::Distance(transform().position(), vehicle));
    transform().SetLocalScale(ScaleBase + ScaleIncrease * k);
}
