// The light helicopter's stores: the water bucket and the anti-submarine store.
#include "vehicles/Aircraft_AB212.h"

#include "cockpit/CameraSmooth.h"
#include "cockpit/ControlPanelManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_AntiSom.h"
#include "core/steps/LevelStep_ReleaseWater.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "missions/BambiBucket.h"

using engine::Vec3;

namespace {
constexpr float kFallenBucketSeconds = 20;  // a bucket let go falls this long before it is gone
}

void Aircraft_AB212::End() {
    Rotorcraft::End();
    // The frozen helicopter must not leave its bucket swinging.
    if (BambiBucket)
        if (auto* body = BambiBucket->GetComponentInChildren<engine::Rigidbody>(true)) body->SetKinematic(true);
}

void Aircraft_AB212::OnDestroy() {
    // The bucket is a body of its own beside the helicopter: it goes with it.
    if (BambiBucket) engine::Runtime::Current().Destroy(BambiBucket.get());
}

void Aircraft_AB212::ShiftOrigin(const Vec3& delta) {
    Rotorcraft::ShiftOrigin(delta);
    // The world moves under the helicopter: the bucket on its line moves with it, or the hinge
    // would snap it across the shift.
    if (BambiBucket) BambiBucket->transform().SetPosition(BambiBucket->transform().position() + delta);
}

::BambiBucket* Aircraft_AB212::Bucket() const { return BambiBucket ? BambiBucket->GetComponent<::BambiBucket>() : nullptr; }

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
    if (BambiBucket && !BambiBucket->activeSelf()) {
        // Brought out where the helicopter is now, hanging still under the hook.
        if (::BambiBucket* bucket = Bucket()) bucket->HangUnder();
        BambiBucket->SetActive(true);
    }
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
        if (auto* hinge = BambiBucket->GetComponentInChildren<engine::HingeJoint>(true)) {
            engine::Runtime& rt = engine::Runtime::Current();
            rt.Destroy(hinge);
            rt.Destroy(BambiBucket.get(), kFallenBucketSeconds);
        }
    SetChaseDistance(kCameraDistance);
}

void Aircraft_AB212::EnableAntisom() {
    AntiSom = true;
    // Also before play begins: a mission whose first step is the drop arms the store while its
    // briefing still shows, and the button must be there when it starts.
    if (Level::ActiveLevel) ShowActionButton(true);
}

void Aircraft_AB212::Action() {
    if (!Playing()) return;
    LevelStep* step = Level::ActiveLevel->CurrentStep;
    if (BambiBucket && BambiBucket->activeSelf()) {
        if (::BambiBucket* bucket = Bucket()) bucket->Release();
        ShowActionButton(false);
        if (auto* drop = dynamic_cast<LevelStep_ReleaseWater*>(step)) drop->WaterReleased();
        return;
    }
    if (!AntiSom) return;
    ShowActionButton(false);
    // The step notes the speed and height of the drop before the store leaves.
    if (auto* drop = dynamic_cast<LevelStep_AntiSom*>(step)) drop->ReleaseAntiSom();
    ReleaseAntiSom();
}

void Aircraft_AB212::ReleaseAntiSom() {
    engine::Runtime& rt = engine::Runtime::Current();
    const Vec3 at = transform().TransformPoint(Vec3(5, -1, 0));
    engine::SceneObject* store = rt.Instantiate(kAntiSomTemplate, at, engine::Quat(1, 0, 0, 0));
    if (!store) return;
    if (auto* body = store->GetComponent<engine::Rigidbody>()) body->SetVelocity(Velocity);
}
