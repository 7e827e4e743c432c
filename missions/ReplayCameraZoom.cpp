// The long-lens replay camera and its guide.
#include "missions/ReplayCameraZoom.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTexture.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Tracks the aircraft through a lens that narrows with distance, 41 degrees close by and about
// 12.9 at 500 m. Awake looks the guide up by name unless one is already set and hides it; OnEnable
// and OnDisable then switch it on and off.
float ReplayCameraZoom::FieldOfViewAt(float d) { return 41 - 30 * EaseOut4(d); }

void ReplayCameraZoom::Awake() {
    if (!GUICameraGuide) GUICameraGuide.Reset(Runtime::Current().Find("GUICameraGuide"));
    ShowGuide(false);
}

void ReplayCameraZoom::OnEnable() {
    ReplayCamera::OnEnable();
    ShowGuide(true);
}

void ReplayCameraZoom::OnDisable() { ShowGuide(false); }

void ReplayCameraZoom::ShowGuide(bool on) {
    SceneObject* guide = GUICameraGuide.get();
    if (!guide) return;
    // Switches the widgets and leaves the guide object's own active state alone.
    for (Label* l : guide->GetComponentsInChildren<Label>(true)) l->SetEnabled(on);
    for (UiTexture* t : guide->GetComponentsInChildren<UiTexture>(true)) t->SetEnabled(on);
}

void ReplayCameraZoom::Update() {
    Aircraft* a = Vehicle();
    Camera* cam = MainCameraComponent();
    if (!a || !cam) return;
    // A long lens that did not follow the vehicle would mostly show empty sky.
    transform().LookAt(a->transform().position());
    const float d = Distance(transform().position(), a->transform().position());
    cam->nearClipPlane = NearClipAt(d);
    // Set from the distance on each update, so a zoom applied elsewhere would not last.
    cam->fieldOfView = FieldOfViewAt(d);
}
