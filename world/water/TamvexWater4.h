// The wave-displaced sea: its detail and displacement by the ocean quality, its four wave
// amplitudes scaled by the sea state, sun glitter (none under an overcast sky) and the colour it
// mirrors from the sky.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

class TamvexWater4 : public engine::Behaviour {
public:
    std::string Watermap;
    engine::Vec2 WatermapTile{1, 1};
    engine::Vec4 GAmplitude{0.14f, 0.76f, 0.17f, 0.22f};  // m, at sea state factor 1
    engine::MaterialPtr mat;

    // The sea state when the scene has no weather of its own: amplitude factor (0.5 calm, 1, 2
    // rough) and whether clouds cover the sun. The scene weather's, when there is one, win.
    float waveAmplitudeFactor = 1;
    bool overcast = false;
    void SetSeaState(float amplitudeFactor, bool overcastSky) {
        waveAmplitudeFactor = amplitudeFactor;
        overcast = overcastSky;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
};
