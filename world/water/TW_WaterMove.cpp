// The global wave offsets.
#include "world/water/TW_WaterMove.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/render/RenderSettings.h"

// Awake publishes the bump map once, and Update recomputes the four layer offsets from the total
// time.
void TW_WaterMove::Awake() { engine::Shader::SetGlobalTexture("_WaterBumpMap", WaterBumpMap); }

void TW_WaterMove::Update() {
    t += engine::Time::deltaTime();
    const engine::Vec4 s(waveScale, waveScale, 0.4f * waveScale, 0.45f * waveScale);
    engine::Vec4 offset;
    // Leaves a value from -0.5 to 0.5: speed 19 at scale 0.001 after 100 s is 1.9, sent as -0.1.
    for (int i = 0; i < 4; ++i) offset[i] = std::remainder(waveSpeed[i] * s[i] * t, 1.0f);
    engine::Shader::SetGlobalVector("_WaveOffset", offset);
}
