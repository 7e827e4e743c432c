// Keeps the sky's reflection fresh (on a timer by quality tier, and after terrain loads) and
// shows the sun's lens flare only when the sun can be seen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Light;
class Sky;
}  // namespace engine

class TW_SkyDome : public engine::Behaviour {
public:
    float updateInterval = 10;  // s of real time between reflection redraws
    engine::Ref<engine::Sky> probe;  // the sky whose reflection is redrawn
    static engine::Ref<TW_SkyDome> instance;
    double lastUpdate = 0;  // real time of the last redraw
    int probeRenders = 0;   // reflection redraws asked for

    // The sky's sun light.
    engine::Light* TodLight() const;

    // Redraws the sky's reflection and applies the flare rule (tier 2 and above).
    void refreshSkyboxCube();
    // No flare under an overcast sky or at night; otherwise the sky's own flare setting.
    void SunFlareRule();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RenderProbe();
    bool flare_ = true;        // the flare setting the sky came with
    bool flareKnown_ = false;  // flare_ has been read
};
