// A group of lights, halos and light objects that is lit at night, on quality tiers whose light
// level allows it, and while the group is switched on.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class LightsGroup : public engine::Behaviour {
public:
    int LightQualityLevel = 2;  // lowest tier light level (QualitySet::Lights) at which it may light
    bool ison = true;

    bool isOn() const { return ison; }
    // Switching re-applies the scene's current night, so a group switched on at night lights at once.
    void setIsOn(bool on);

    // Lit = night, the tier's light level reaches LightQualityLevel, and switched on. The halo and
    // light of the object follow, and every object below it is shown or hidden to match.
    void SetNight(bool value);
    bool lit() const { return lit_; }

    void Start() override;

    // Whether the scene counts as night now, as the scene weather last decided it.
    static bool SceneNight() { return sceneNight_; }
    // The scene weather's day/night decision: every registered group is told when it changes
    // (and `force` tells them even when it does not, as a newly loaded weather does).
    static void SetSceneNight(bool night, bool force = false);
    // The groups that have registered (at their first frame) and still exist.
    static std::vector<LightsGroup*> Registered();

private:
    bool lit_ = false;
    static inline bool sceneNight_ = false;
    static std::vector<engine::Ref<LightsGroup>>& registry();
};
