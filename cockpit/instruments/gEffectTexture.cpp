// The load-factor overlay's build-up, recovery and readout.
#include "cockpit/instruments/gEffectTexture.h"

#include <algorithm>
#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "vehicles/Aircraft.h"

// Builds up a signed load total, tints the screen by it and shows the current load. Update feeds
// Step with the vehicle's load, and Step passes it through Accumulate before choosing the colour.
// Above 8 g recovery drops to its floor of 5 % per second, so a steady 9 g reaches the full tint
// at 22 in about 2.6 s.
float gEffectTexture::Accumulate(float acc, float g, float dt) {
    if (std::abs(g) > 8) acc += g * dt;
    // The body recovers faster the lighter the load: 1.5 times the load per second at 1 g.
    acc -= acc * std::clamp(4 - std::abs(g), 0.1f, 4.0f) * dt * 0.5f;
    return acc;
}

std::string gEffectTexture::LoadText(float g) {
    // Rounding first makes -0.04 read +0.0 instead of -0.0.
    const float rounded = std::round(10 * g) / 10;
    return engine::Format(engine::Culture::Invariant(), "{0}{1:0.0}", rounded >= 0 ? "+" : "-", std::abs(rounded));
}

void gEffectTexture::Awake() {
    if (!texture) texture.Reset(sceneObject().GetComponent<engine::Widget>());
}

void gEffectTexture::Update() {
    Aircraft* a = instruments::Vehicle();
    if (a) Step(a->g, engine::Time::deltaTime(), engine::Time::time());
}

void gEffectTexture::Step(float g, float dt, double time) {
    gAccumul = Accumulate(gAccumul, g, dt);
    // The total may pass 22, but the tint stops there; 11 gives 0.5, which lands at 0.75 on the
    // gradient.
    const float c = std::clamp(gAccumul / 22, -1.0f, 1.0f);
    const float flicker = static_cast<float>(0.995 + 0.005 * std::cos(55 * time));
    if (texture) texture->color = Master::Replay() ? colors.Evaluate(0) : colors.Evaluate((c + 1) / 2 * flicker);
    const float rounded = std::round(10 * g) / 10;
    if (rounded != lv) {
        if (gLabel) gLabel->SetText(LoadText(g));
        lv = rounded;
    }
}
