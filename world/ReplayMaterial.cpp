// The global specular keywords by replay, intro, stopped clock, camera distance and zoom.
#include "world/ReplayMaterial.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "vehicles/Aircraft.h"

// Keeps one of two global shader keywords on and the other off, chosen by useHighMaterial. Update
// asks WantHigh each frame and calls SetMode only when the answer changes, so Start has to apply
// the initial value once.
void ReplayMaterial::SetMode() {
    engine::Shader::EnableKeyword(useHighMaterial ? kOn : kOff);
    engine::Shader::DisableKeyword(useHighMaterial ? kOff : kOn);
}

void ReplayMaterial::Start() { SetMode(); }

bool ReplayMaterial::WantHigh() {
    Level* level = Level::ActiveLevel.get();
    const bool watching = Master::Replay() || Master::GameState() == eGameState::INTRO || (level && !level->TimeEnabled);
    if (!watching) return true;
    if (!level || !level->MainCamera || !level->ActiveAircraft) return false;
    const engine::Vec3 d = level->MainCamera->transform().position() - level->ActiveAircraft->transform().position();
    const auto* cam = level->MainCamera->GetComponent<engine::Camera>();
    // Comparing squares spares a root: at 150 m (22500 against 40000) a 60 degree view keeps the
    // highlights and a 40 degree one loses them.
    return engine::SqrMagnitude(d) <= kNearDistance * kNearDistance && cam && cam->fieldOfView >= kWideFieldOfView;
}

void ReplayMaterial::Update() {
    const bool high = WantHigh();
    if (high != useHighMaterial) {
        useHighMaterial = high;
        SetMode();
    }
}
