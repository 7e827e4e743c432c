// Cockpit sails that follow the ship's.
#include "vehicles/Lindorma_animcockpit.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

namespace {
bool ShipSailState(eGearState& s) {
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    if (!a) return false;
    s = a->LandingGearState;
    return true;
}
bool Furled(eGearState s) { return s == eGearState::TODOWN || s == eGearState::DOWN; }
}  // namespace

void Lindorma_animcockpit::ShowSails(bool visible) {
    for (auto& sail : V2)
        if (sail) sail->SetActive(visible);
}

void Lindorma_animcockpit::OnEnable() {
    if (Master::Replay()) return;
    eGearState s;
    if (!ShipSailState(s)) return;
    auto* anim = sceneObject().GetComponent<engine::Animation>();
    if (anim && anim->HasClip("gear")) {
        if (lowModel)
            ShowSails(!Furled(s));
        else
            anim->SampleAt("gear", Furled(s) ? 0 : anim->GetState("gear")->length());
    } else if (lowModel) {
        ShowSails(!Furled(s));
    }
    // Remembering the state keeps Update from replaying a movement the pose already shows.
    Vele = s;
}

void Lindorma_animcockpit::Update() {
    eGearState s;
    if (!ShipSailState(s) || s == Vele) return;
    Vele = s;
    if (s == eGearState::TODOWN)
        SetLandingGearDown();
    else if (s == eGearState::TOUP)
        SetLandingGearUp();
}

void Lindorma_animcockpit::SetLandingGearDown() {
    if (lowModel) return ShowSails(false);
    auto* anim = sceneObject().GetComponent<engine::Animation>();
    if (!anim || !anim->HasClip("gear")) return;
    engine::AnimationState* gear = anim->GetState("gear");
    // The clip's start is furled and its end is set, so furling begins at the end and runs
    // backwards.
    anim->SampleAt("gear", gear->length());
    gear->speed = -1;
    gear->SetNormalizedTime(1);
    anim->Play("gear");
}

void Lindorma_animcockpit::SetLandingGearUp() {
    if (lowModel) return ShowSails(true);
    auto* anim = sceneObject().GetComponent<engine::Animation>();
    if (!anim || !anim->HasClip("gear")) return;
    engine::AnimationState* gear = anim->GetState("gear");
    anim->SampleAt("gear", 0);
    // Furling leaves the speed at -1, so it must be made positive again here.
    gear->speed = 1;
    gear->SetNormalizedTime(0);
    anim->Play("gear");
}
