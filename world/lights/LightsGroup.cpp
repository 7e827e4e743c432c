// Night light groups and the scene's day/night switch they follow.
#include "world/lights/LightsGroup.h"

#include <algorithm>

#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"

namespace {

// Groups join a shared registry at Start, and SetSceneNight passes a changed day or night value to
// those that still exist. A group combines that value with the quality tier and its own switch,
// then applies the result to its halo, its light and its descendants. Nothing is polled, so a
// change of quality tier shows only at the next SetNight.
void SetDescendantsActive(engine::SceneObject& o, bool active) {
    for (const auto& child : o.children()) {
        child->SetActive(active);
        SetDescendantsActive(*child, active);
    }
}

}  // namespace

std::vector<engine::Ref<LightsGroup>>& LightsGroup::registry() {
    static std::vector<engine::Ref<LightsGroup>> groups;
    return groups;
}

std::vector<LightsGroup*> LightsGroup::Registered() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const engine::Ref<LightsGroup>& g) { return !g; }), r.end());
    std::vector<LightsGroup*> out;
    for (auto& g : r) out.push_back(g.get());
    return out;
}

void LightsGroup::SetSceneNight(bool night, bool force) {
    if (night == sceneNight_ && !force) return;
    sceneNight_ = night;
    // Registered hands back a copy, so a group joining the registry during this loop cannot upset
    // it.
    for (LightsGroup* g : Registered()) g->SetNight(night);
}

void LightsGroup::Start() {
    registry().emplace_back(this);
    // A group that starts after nightfall missed the broadcast, so it takes the stored value.
    SetNight(sceneNight_);
}

void LightsGroup::setIsOn(bool on) {
    ison = on;
    SetNight(sceneNight_);
}

void LightsGroup::SetNight(bool value) {
    lit_ = value && QualitySet::Lights() >= LightQualityLevel && ison;
    engine::SceneObject& o = sceneObject();
    if (auto* halo = o.GetComponent<engine::Halo>()) halo->SetEnabled(lit_);
    if (auto* light = o.GetComponent<engine::Light>()) light->SetEnabled(lit_);
    SetDescendantsActive(o, lit_);
}
