// The load-factor overlay: a full-screen tint that builds up while the pilot pulls more than
// 8 g (or pushes below -8 g) and fades as the load eases, with the load's readout.
#pragma once

#include <string>

#include "cockpit/instruments/ColorGradient.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

class gEffectTexture : public engine::Behaviour {
public:
    float gAccumul = 0;
    // Start: the push's red-out, middle: clear, end: the pull's grey-out.
    ColorGradient colors{{{0, engine::Color(0.8f, 0, 0, 0.6f)},
                          {0.5f, engine::Color(0, 0, 0, 0)},
                          {1, engine::Color(0.05f, 0.05f, 0.05f, 0.85f)}}};
    engine::Ref<engine::Widget> texture;
    engine::Ref<engine::Label> gLabel;
    float lv = 1e9f;  // the load last shown; none yet

    // One step of the accumulated load for load g over dt.
    static float Accumulate(float accumulated, float g, float dt);
    // The readout, rounded to a tenth before its sign is chosen.
    static std::string LoadText(float g);

    void Awake() override;
    void Update() override;
    void Step(float g, float dt, double time);
};
