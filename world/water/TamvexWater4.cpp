// The wave-displaced sea's set-up and per-frame inputs.
#include "world/water/TamvexWater4.h"

#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"
#include "world/water/WaterInputs.h"

using engine::Vec3;
using engine::Vec4;

// Sets the surface up by ocean quality, then feeds its material each frame. Start fetches the
// material and gives it the sea map and tiling; without a material, Update does nothing. Update
// reads the sea state, sun and sky afresh, so changes to them show on the next frame.
void TamvexWater4::Awake() {
    engine::WaterSurface* s = water::SurfaceOf(sceneObject());
    if (!s) return;
    switch (QualitySet::OceanLevelHD()) {
        case QualitySet::QualityLevel::HIGH: s->detail = 2, s->displacement = true; break;
        case QualitySet::QualityLevel::MEDIUM: s->detail = 1, s->displacement = false; break;
        case QualitySet::QualityLevel::LOW: s->detail = 0, s->displacement = false; break;
    }
}

void TamvexWater4::Start() {
    if (engine::WaterSurface* s = water::SurfaceOf(sceneObject())) mat = s->material;
    if (mat) {
        mat->SetTexture("_WaterMap", Watermap);
        mat->SetTextureScale("_WaterMap", WatermapTile);
    }
    water::RegisterAsOcean(sceneObject());
}

void TamvexWater4::Update() {
    if (!mat) return;
    // The offset depends on the tiling, so it must use the same WatermapTile that Start gave the
    // material.
    mat->SetTextureOffset("_WaterMap", water::WaterMapOffset(water::VehiclePosition(), WatermapTile));
    float factor = waveAmplitudeFactor;
    bool covered = overcast;
    if (TW_WeatherSet* weather = TW_WeatherSet::instance.get()) {
        factor = weather->waveAmplitudeFactor;
        // A scene weather replaces both fallback values, so with no current weather the sky counts
        // as clear even if overcast is set.
        covered = weather->currentWeather && weather->currentWeather->CloudType == TW_CloudType::Overcast;
    }
    engine::Sky* sky = engine::Sky::current();
    engine::Light* sun = sky ? sky->sunLight.get() : nullptr;
    // No glitter through a cloud cover.
    mat->SetVector("_WorldLightDir", covered || !sun ? Vec4(0) : Vec4(sun->transform().forward(), 0));
    if (sky) {
        // The sea mirrors the clouds and the sky between them.
        const engine::Color cloud = sky->cloudColor();
        const engine::Color skyColor = engine::Color::Lerp(sky->horizonColor(), sky->zenithColor(), 0.35f);
        // The mean of cloud and sky is dimmed by 1.5: channels of 0.9 and 0.6 average 0.75 and
        // give 0.5.
        mat->SetColor("_ReflectionColor", {(cloud.r + skyColor.r) / 2 / 1.5f, (cloud.g + skyColor.g) / 2 / 1.5f,
                                           (cloud.b + skyColor.b) / 2 / 1.5f, 0.9f});
    }
    // Scaling the untouched base each frame keeps the factor from compounding: at factor 2, 0.76
    // becomes 1.52.
    mat->SetVector("_GAmplitude", GAmplitude * factor);
}
