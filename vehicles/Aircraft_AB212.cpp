// The light helicopter's stores: the water bucket and the anti-submarine store.
#include "vehicles/Aircraft_AB212.h"

#include "cockpit/CameraSmooth.h"
#include "cockpit/ControlPanelManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

using engine::Vec3;

void Aircraft_AB212::Start() {
    Rotorcraft::Start();
    // The bucket hangs only in the missions that enable it.
    if (BambiBucket) BambiBucket->SetActive(false);
}

void Aircraft_AB212::End() {
    Rotorcraft::End();
    // The frozen helicopter must not leave its bucket swinging.
    if (BambiBucket)
        if (auto* body = BambiBucket->GetComponentInChildren<engine::Rigidbody>(true)) body->SetKinematic(true);
}

bool Aircraft_AB212::Playing() {
    return Master::GameState() == eGameState::PLAYING && !Master::Paused() && Level::ActiveLevel &&
           ControlPanelManager::instance;
}

void Aircraft_AB212::SetChaseDistance(float metres) {
    Level* level = Level::ActiveLevel.get();
    engine::SceneObject* group = level ? level->CameraGroup.get() : nullptr;
    if (auto* smooth = group ? group->GetComponentInChildren<CameraSmooth>(true) : nullptr) smooth->distance = metres;
}

void Aircraft_AB212::ShowActionButton(bool shown) {
    if (ControlPanelManager* panel = ControlPanelManager::instance.get()) ControlPanelManager::Show(panel->Dock, shown);
}

void Aircraft_AB212::EnableBambiBucket() {
    if (BambiBucket) BambiBucket->SetActive(true);
    if (!Playing()) return;
    ShowActionButton(true);
    SetChaseDistance(kBucketCameraDistance);
}

void Aircraft_AB212::DisableBambiBucket() {
    if (BambiBucket) BambiBucket->SetActive(false);
    SetChaseDistance(kCameraDistance);
}

void Aircraft_AB212::ReleaseBambiBucket() {
    if (BambiBucket)
        if (auto* hinge = BambiBucket->GetComponentInChildren<engine::HingeJoint>(true))
            engine::Runtime::Current().Destroy(hinge);
    SetChaseDistance(kCameraDistance);
}

void Aircraft_AB212::EnableAntisom() {
    AntiSom = true;
    if (Playing()) ShowActionButton(true);
}

void Aircraft_AB212::Action() {
    if (!Playing()) return;
    if (BambiBucket && BambiBucket->activeSelf()) {
        // The bucket's water release belongs to the water-bombing objects.
        BambiBucket->BroadcastMessage("Release");
        ShowActionButton(false);
        return;
    }
    if (!AntiSom) return;
    ShowActionButton(false);
    ReleaseAntiSom();
}

void Aircraft_AB212::ReleaseAntiSom() {
    engine::Runtime& rt = engine::Runtime::Current();
    const Vec3 at = transform().TransformPoint(Vec3(5, -1, 0));
    engine::SceneObject* store = rt.Instantiate(kAntiSomTemplate, at, engine::Quat(1, 0, 0, 0));
    if (!store) return;
    if (auto* body = store->GetComponent<engine::Rigidbody>()) body->SetVelocity(Velocity);
}
