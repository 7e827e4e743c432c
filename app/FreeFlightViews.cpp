// Switching the free flight's views and routing the look-around to the camera of the view.
#include "app/FreeFlightViews.h"

#include <any>

#include "cockpit/CameraCockpitTouch.h"
#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/CockpitOrientation.h"
#include "cockpit/ControlPanelManager.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "vehicles/AircraftCamera.h"
#include "vehicles/NightVision.h"

namespace app {

namespace {
engine::Camera* CameraOf(engine::SceneObject* o) { return o ? o->GetComponent<engine::Camera>() : nullptr; }
}  // namespace

void FreeFlightViews::Awake() {
    AnswerMessage("SetPanAngle", [this](const engine::MessageArg& a) {
        const engine::Vec2* v = std::any_cast<engine::Vec2>(&a);
        if (!v) return;
        if (view == 0 && chase) chase->SetPanAngle(*v);
        if (view == 1 && cockpitTouch) cockpitTouch->SetPanAngle(*v);
    });
    AnswerMessage("SetZoom", [this](const engine::MessageArg& a) {
        if (const float* z = std::any_cast<float>(&a)) Zoom(*z);
    });
    AnswerMessage("ResetView", [this] {
        // The hub's pan too: the gestures ease on from it, and would swing the new view round.
        if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->PanAngle = engine::Vec2(0);
        if (chase) chase->Reset();
        if (chaseTouch) chaseTouch->Reset();
        if (cockpitTouch) cockpitTouch->Reset();
        if (cockpitTouch) cockpitTouch->SetPanAngle(engine::Vec2(0));
    });
    AnswerMessage("NextCameraView", [this] {
        SetView((view + 1) % viewCount());
        if (view < kViews) Master::SetCameraView(view);
    });
}

void FreeFlightViews::Zoom(float zoom) {
    // The chase view widens by up to 30°, the seat by 15° about its wider rest.
    if (engine::Camera* c = CameraOf(mainCamera.get())) c->fieldOfView = 60 + 30 * zoom;
    for (engine::SceneObject* o : {seatCamera.get(), cockpitTouch ? &cockpitTouch->sceneObject() : nullptr})
        if (engine::Camera* c = CameraOf(o)) c->fieldOfView = 70 + 15 * zoom;
}

void FreeFlightViews::SetView(int v) {
    InputManager* hub = InputManager::ActiveInputManager.get();
    if (hub) hub->ResetView(false);
    view = v < 0 || v >= viewCount() ? 0 : v;
    const bool mounted = view >= kViews;
    const bool outside = view == 0 || mounted, interior = view == 1;
    if (chase) chase->ViewWithoutLevel = view;
    if (mainCamera) mainCamera->SetActive(outside);
    if (chaseTouch) chaseTouch->SetEnabled(view == 0);
    Unmount();
    if (AircraftCamera* mount = mounted ? mounts[view - kViews].get() : nullptr; mount && mainCamera) {
        if (engine::Camera* c = CameraOf(mainCamera.get())) restNearClipPlane_ = c->nearClipPlane;
        mount->Mount(*mainCamera);
    }
    if (seatCamera) {
        if (engine::Camera* seat = CameraOf(seatCamera.get())) seat->SetEnabled(!outside);
        // Straight ahead in the head-up view; the cockpit look turns it in the other.
        seatCamera->transform().SetLocalRotation(engine::kIdentity);
    }
    if (cockpit) {
        cockpit->SetActive(interior);
        if (interior)
            for (CockpitOrientation* o : cockpit->GetComponentsInChildren<CockpitOrientation>(true)) o->OnEnable();
    }
    if (cockpitTouch) cockpitTouch->SetEnabled(interior);
    if (hub) hub->setZoom(0);
    ShowPanels();
    ApplyNightVision();
}

void FreeFlightViews::Unmount() {
    engine::SceneObject* main = mainCamera.get();
    if (!main || !chase || main->transform().parent() == &chase->transform()) return;
    main->transform().SetParent(&chase->transform(), false);
    main->transform().SetLocalPosition(engine::Vec3s::zero);
    main->transform().SetLocalRotation(engine::kIdentity);
    if (engine::Camera* c = CameraOf(main)) c->nearClipPlane = restNearClipPlane_;
}

void FreeFlightViews::SetNightVision(bool on) {
    nightVision = on;
    ApplyNightVision();
}

void FreeFlightViews::ApplyNightVision() {
    // One camera gives the view its look: the cockpit's interior draws over the seat's picture,
    // so there it is the interior's.
    auto set = [](engine::SceneObject* o, bool on) {
        if (NightVision* nv = o ? o->GetComponent<NightVision>() : nullptr) nv->SetEnabled(on);
    };
    set(mainCamera.get(), nightVision && (view == 0 || view >= kViews));
    set(seatCamera.get(), nightVision && view == 2);
    set(cockpitTouch ? &cockpitTouch->sceneObject() : nullptr, nightVision && view == 1);
}

// The instruments are laid after the views exist: their groups are set once more on the first frame.
void FreeFlightViews::Start() { ShowPanels(); }

void FreeFlightViews::ShowPanels() {
    // The level scene's panel manager, or the free flight's own instrument panel by name.
    engine::SceneObject *hud = nullptr, *levels = nullptr;
    if (ControlPanelManager* panel = ControlPanelManager::instance.get()) {
        hud = panel->HUD.get();
        levels = panel->HUDLevels.get();
    } else if (engine::SceneObject* panel = sceneObject().scene().runtime().Find("ControlPanel")) {
        hud = panel->FindChild("HUD");
        levels = panel->FindChild("HUDLevels");
    }
    const bool detailed = QualitySet::GlobalLevel() > 1;
    if (hud) hud->SetActive(view == 2 && detailed);
    if (levels) levels->SetActive(view != 1 && detailed);
}

void FreeFlightViews::Update() {
    if (!Master::InputKeyboard() || Master::Paused()) return;
    if (engine::Input::GetKeyDown(kNightVisionKey)) SetNightVision(!nightVision);
    if (!engine::Input::GetKeyDown("tab")) return;
    if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->SetViewChanged();
}

}  // namespace app
