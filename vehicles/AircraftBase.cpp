// The airframe operations shared by every player vehicle: control surfaces, air brake, throttle,
// flaps, gear, hook, probe, smoke, crash, ground collision and the tanker lock.
#include "vehicles/AircraftBase.h"

#include <algorithm>
#include <cmath>

#include "cockpit/CameraSmooth.h"
#include "cockpit/GUIFuel.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/quality/QualitySet.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/EffectTemplates.h"
#include "vehicles/Scale.h"
#include "vehicles/Wheel.h"
#include "world/MeshHelper.h"
#include "world/lights/LightsGroup.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Sets one local Euler angle of a part and keeps the other two.
enum class Axis { Pitch, Yaw };
void SetLocalAngle(SceneObject* go, Axis axis, float degrees) {
    // Parts a vehicle does not have are passed as null and skipped, so callers need no checks of
    // their own.
    if (!go) return;
    Vec3 e = go->transform().localEulerAngles();
    (axis == Axis::Pitch ? e.x : e.y) = degrees;
    go->transform().SetLocalEulerAngles(e);
}

void SetActive(SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::Animation* ModelAnimation(const engine::Ref<SceneObject>& model) {
    return model ? model->GetComponent<engine::Animation>() : nullptr;
}

// Playing backwards has to begin at the clip's last moment, since from time 0 there would be
// nothing left to run. A missing clip is ignored, and a negative layer keeps the one the state
// has.
void PlayFrom(engine::Animation& anim, const std::string& clip, bool fromEnd, int layer = -1) {
    engine::AnimationState* s = anim.GetState(clip);
    if (!s) return;
    if (layer >= 0) s->layer = layer;
    s->time = fromEnd ? s->length() : 0;
    s->speed = fromEnd ? -1.0f : 1.0f;
    anim.Play(clip);
}

// A lowered wheel takes the radius its own Wheel component gives; a bare collider keeps the one
// the template made it with.
float ShownRadius(engine::WheelCollider& wc, float templateRadius) {
    const Wheel* wheel = wc.sceneObject().GetComponent<Wheel>();
    return wheel ? wheel->WheelRadius : templateRadius;
}

// A hidden wheel is not disabled: its collider shrinks to radius 0 with no suspension travel, and
// showing it needs the true radius from the caller, because the collider no longer holds it.
void SetWheelShown(engine::WheelCollider* wc, float radius, bool shown) {
    if (!wc) return;
    wc->SetRadius(shown ? radius : 0);
    wc->SetSuspensionDistance(shown ? AircraftBase::kShownSuspension : 0);
}

}  // namespace

// The body is looked up on first use and remembered; the cast lets a const method fill that cache.
// A failed lookup is tried again on the next call, and callers must expect null.
engine::Rigidbody* AircraftBase::Body() const {
    if (!m_Body) const_cast<AircraftBase*>(this)->m_Body.Reset(sceneObject().GetComponent<engine::Rigidbody>());
    return m_Body.get();
}

// The comparison is exact, so a moving flap has to be set to precisely one of these values to
// count as at rest; 24.99 is still in motion.
bool AircraftBase::IsFlapDetent(float value) {
    return value == 0 || value == 10 || value == 15 || value == 25 || value == 40;
}

// ---- Life cycle ----

void AircraftBase::Awake() {
    aircraftAudio.Reset(sceneObject().GetComponent<AircraftAudio>());
    if (MainMaterial) MainMaterial->shader = QualitySet::MaterialsLevel() >= 1 ? "TAMVEX/Specular" : "TAMVEX/Diffuse";
    // The selected item's fuel must be in InitialFuel before FuelLeft is copied from it below.
    // Without a selection the vehicle's own InitialFuel stands.
    if (const auto& item = Master::SelectedPlayBox()) {
        InitialFuel = item->InitialFuel();
        if (auto vehicle = Master::SelectedAircraftItem(); vehicle && vehicle->HasSettingFuelTanks())
            for (auto& tank : goExternalTanks) SetActive(tank.get(), true);
    }
    FuelLeft = InitialFuel;
    // Radius and spring are read here, while the colliders still have their template values.
    // Hiding the gear sets the radius to 0, so a later reading would lose it, and ShowLandingGears
    // relies on these copies.
    auto remember = [](const GoRef& go, engine::Ref<engine::WheelCollider>& wc, engine::JointSpring& spring,
                       float& radius) {
        if (!go) return;
        wc.Reset(go->GetComponent<engine::WheelCollider>());
        if (!wc) return;
        spring = wc->suspensionSpring();
        radius = wc->radius();
    };
    remember(goWheelFront, wheelFront, wheelFrontSpring, wheelFrontRadius_);
    remember(goWheelLeft, wheelLeft, wheelLeftSpring, wheelLeftRadius_);
    remember(goWheelRight, wheelRight, wheelRightSpring, wheelRightRadius_);
    wheelAuxRadius_.clear();
    for (auto& go : goWheelAux) {
        auto* wc = go ? go->GetComponent<engine::WheelCollider>() : nullptr;
        // An entry is added even for a missing wheel, which keeps this list in step with
        // goWheelAux by index.
        wheelAuxRadius_.push_back(wc ? wc->radius() : 0.0f);
    }
}

void AircraftBase::Start() {
    ReplayObject::Start();
    // ForceInputMobile: the application state has no switch of the input mode yet.
    Master::SetReplay(false);
    // The last position starts at the present one, so the first motion derived from the two shows
    // no jump.
    lastPosition = transform().position();
    SetActive(goModelDestroyed.get(), false);
    SetHookEnabled(false);
    // The clip runs from gear down at time 0 to gear up at its end. The model is posed at the end
    // that fits the starting state, and wheels, meshes and lights are set to match. A model
    // without the clip is left as it is.
    if (auto* anim = ModelAnimation(goModel); anim && anim->HasClip("gear")) {
        if (LandingGearState == eGearState::UP || LandingGearState == eGearState::TOUP) {
            anim->SampleAt("gear", anim->GetState("gear")->length());
            HideLandingGears();
        } else {
            ShowLandingGears();
            anim->SampleAt("gear", 0);
        }
    }
}

void AircraftBase::End() {
    if (auto* body = Body()) {
        // Kinematic first, so that forces no longer move the body, then it is put to sleep.
        body->SetKinematic(true);
        body->Sleep();
    }
    if (goSmokeLaunch)
        if (auto* ps = goSmokeLaunch->GetComponent<engine::ParticleSystem>()) {
            ps->Stop();
            // Stopping only ends the emission; clearing also removes the particles already in the
            // air.
            ps->Clear();
        }
}

// ---- Control surfaces and air brake ----

void AircraftBase::SetTail() {
    const float rudder = InputManager::ActiveInputManager ? InputManager::ActiveInputManager->Rudder : 0.0f;
    if (AileronRudder) {
        // With combined surfaces, roll and pitch share the travel, 15 degrees each. Full roll
        // alone gives -15 and 15; full roll with full pitch gives -30 on the left and 0 on the
        // right. These angles go to the goRudderV pair below, and the wing ailerons are not
        // turned.
        aileronLeftAngle = -15 * AsseH - 15 * AsseV;
        aileronRightAngle = 15 * AsseH - 15 * AsseV;
    } else {
        // With separate surfaces the ailerons carry roll alone, up to 30 degrees in opposite
        // directions, and the goRudderV pair moves together with pitch, up to 20 degrees.
        aileronLeftAngle = -30 * AsseH;
        aileronRightAngle = 30 * AsseH;
        SetLocalAngle(goAileronLeft.get(), Axis::Pitch, -aileronLeftAngle);
        SetLocalAngle(goAileronRight.get(), Axis::Pitch, -aileronRightAngle);
    }
    if (goRudder) {
        // The rudder follows the left aileron angle at half its size and adds up to 15 degrees of
        // pedal. On separate surfaces, full roll without pedal gives 0.5 * -30 = -15 degrees.
        const float yaw = 0.5f * aileronLeftAngle - 15 * rudder;
        SetLocalAngle(goRudder.get(), Axis::Yaw, yaw);
        SetLocalAngle(goRudderb.get(), Axis::Yaw, yaw);
    }
    if (goRudderV) {
        if (AileronRudder) {
            SetLocalAngle(goRudderV.get(), Axis::Pitch, -aileronLeftAngle);
            SetLocalAngle(goRudderVb.get(), Axis::Pitch, -aileronRightAngle);
        } else {
            SetLocalAngle(goRudderV.get(), Axis::Pitch, 20 * AsseV);
            SetLocalAngle(goRudderVb.get(), Axis::Pitch, 20 * AsseV);
        }
    }
}

void AircraftBase::SetAirbrake() {
    const float target = -40 * AirBrake;
    // Once the panels have arrived there is nothing to write, which spares the parts a transform
    // update on each call.
    if (target == lastAirBrakeAngle) return;
    // The first call has no earlier angle to start from and goes straight to the target. Later
    // calls close a share of the remaining gap: at full brake from 0, with a step of 0.02 s, 4 %
    // of 40 degrees, so -1.6 first and smaller steps after it.
    float angle = lastAirBrakeAngle == kAirBrakeNeverSet
                      ? target
                      : engine::LerpAngle(lastAirBrakeAngle, target, 2 * engine::Time::deltaTime());
    // The approach alone would only creep towards the target; snapping within 0.01 degrees ends it
    // and lets the early return above take effect.
    if (std::fabs(angle - target) < 0.01f) angle = target;
    // The four lists differ in the axis a panel turns about and in its sign, so mirrored panels
    // open together from a single angle.
    for (auto& p : goSpoilersx) SetLocalAngle(p.get(), Axis::Pitch, angle);
    for (auto& p : goSpoilersxm) SetLocalAngle(p.get(), Axis::Pitch, -angle);
    for (auto& p : goSpoilersy) SetLocalAngle(p.get(), Axis::Yaw, -angle);
    for (auto& p : goSpoilersym) SetLocalAngle(p.get(), Axis::Yaw, angle);
    lastAirBrakeAngle = angle;
}

// ---- Throttle, flaps, wings ----

void AircraftBase::SetPotenza(float Value) {
    if (Crashed()) {
        Potenza = 0;
        return;
    }
    // An empty tank gives no power, whatever the caller asks for.
    Potenza = FuelLeft > 0 ? Value : 0;
    if (!goEngines.empty() && goEngines.front()) {
        if (auto* first = goEngines.front()->GetComponent<engine::Renderer>()) {
            // The colour is taken from the first engine and written to all of them, with the power
            // as its alpha, so the glow fades with the throttle. If the first engine is missing or
            // has no renderer, no tint changes.
            engine::Color tint = first->material()->GetColor("_TintColor");
            tint.a = Potenza;
            for (auto& e : goEngines)
                if (e)
                    if (auto* r = e->GetComponent<engine::Renderer>()) r->material()->SetColor("_TintColor", tint);
        }
    }
    // The burners show only above 90 % power and with Vertical at 0. They are set on each call, so
    // falling power or an empty tank puts them out too.
    const bool burners = Vertical == 0 && Potenza > 0.9f;
    SetActive(goBurnDx.get(), burners);
    SetActive(goBurnSx.get(), burners);
}

void AircraftBase::SetFlaps(float Value) {
    if (aircraftAudio)
        if (auto* s = aircraftAudio->FlapSoundSource.get()) {
            // The sound loops for as long as the flaps pass through values between detents. It
            // ends only when a call brings an exact detent, so a movement has to finish on one.
            if (IsFlapDetent(Value)) {
                if (s->isPlaying()) s->Stop();
            } else if (!s->isPlaying()) {
                s->Play();
            }
        }
    Flaps = Value;
    for (auto& f : goFlaps) SetLocalAngle(f.get(), Axis::Pitch, Value);
    // Slats turn the other way by a third of the flap angle: 15 degrees of flap gives -5.
    for (auto& s : goSlats) SetLocalAngle(s.get(), Axis::Pitch, Value / -3);
}

void AircraftBase::SetWings(float Value) {
    WingsAngle = Value;
    SetLocalAngle(goWingDx.get(), Axis::Yaw, -Value);
    SetLocalAngle(goWingSx.get(), Axis::Yaw, Value);
}

// ---- Gear ----

void AircraftBase::HideLandingGears() {
    // On a fixed gear both hiding and showing do nothing, so wheels, meshes and lights stay as
    // they were made, in a crash too.
    if (!HasRetractableGear) return;
    for (auto* wc : {wheelFront.get(), wheelLeft.get(), wheelRight.get()}) SetWheelShown(wc, 0, false);
    for (auto& go : goWheelAux)
        if (go) SetWheelShown(go->GetComponent<engine::WheelCollider>(), 0, false);
    for (auto& go : goLandingMeshesOn) MeshHelper::HideMesh(go.get());
    for (auto& go : goLandingMeshesOff) MeshHelper::ShowMesh(go.get());
    SwitchLandingLights(false);
}

// The light groups that go with the gear (the landing lights on the legs).
void AircraftBase::SwitchLandingLights(bool on) {
    for (auto& go : goLandingMeshesOn)
        if (go)
            for (LightsGroup* g : go->GetComponentsInChildren<LightsGroup>(true)) g->setIsOn(on);
}

void AircraftBase::ShowLandingGears() {
    if (!HasRetractableGear) return;
    // Each main wheel is grouped with its own remembered spring and radius, so that one loop can
    // restore all three without mixing them up.
    struct Main {
        engine::WheelCollider* wc;
        const engine::JointSpring& spring;
        float radius;
    };
    for (Main m : {Main{wheelFront.get(), wheelFrontSpring, wheelFrontRadius_},
                   Main{wheelLeft.get(), wheelLeftSpring, wheelLeftRadius_},
                   Main{wheelRight.get(), wheelRightSpring, wheelRightRadius_}}) {
        if (!m.wc) continue;
        SetWheelShown(m.wc, ShownRadius(*m.wc, m.radius), true);
        // The spring is written again after the travel is restored, so a lowered wheel has the
        // stiffness read in Awake.
        m.wc->SetSuspensionSpring(m.spring);
    }
    // The second bound guards against wheels added to the list after Awake, for which no radius
    // was remembered.
    for (size_t i = 0; i < goWheelAux.size() && i < wheelAuxRadius_.size(); ++i)
        if (goWheelAux[i])
            if (auto* wc = goWheelAux[i]->GetComponent<engine::WheelCollider>())
                SetWheelShown(wc, ShownRadius(*wc, wheelAuxRadius_[i]), true);
    for (auto& go : goLandingMeshesOn) MeshHelper::ShowMesh(go.get());
    for (auto& go : goLandingMeshesOff) MeshHelper::HideMesh(go.get());
    SwitchLandingLights(true);
}

void AircraftBase::SetLandingGearDown() {
    // Wheels and legs are shown before the clip starts, so they can be seen swinging down. The
    // clip runs backwards here, because its end is the raised pose.
    ShowLandingGears();
    if (aircraftAudio && aircraftAudio->GearSoundSource) aircraftAudio->GearSoundSource->Play();
    if (auto* anim = ModelAnimation(goModel)) PlayFrom(*anim, "gear", true);
    timeGearLeft = kGearTransitionTime;
    LandingGearState = eGearState::TODOWN;
}

// Wheels and meshes stay shown while the legs travel; GearUp hides them and sets the final state.
// Here only the timer, the sound and the clip are started, and the hook goes up with the gear.
void AircraftBase::SetLandingGearUp() {
    if (aircraftAudio && aircraftAudio->GearSoundSource) aircraftAudio->GearSoundSource->Play();
    if (auto* anim = ModelAnimation(goModel)) PlayFrom(*anim, "gear", false);
    timeGearLeft = kGearTransitionTime;
    SetHookEnabled(false);
    LandingGearState = eGearState::TOUP;
}

void AircraftBase::GearUp() {
    HideLandingGears();
    LandingGearState = eGearState::UP;
}

// ---- Hook, probe, smoke ----

void AircraftBase::SetHookEnabled(bool value) {
    hookEnabled = value;
    // The hook trails aft of its hinge: lowering it swings the tip down, which by our axes
    // (positive pitch is nose down) is a negative pitch of the hook.
    SetLocalAngle(goHook.get(), Axis::Pitch, value ? -AngleHook : 0);
}

void AircraftBase::SetRefuelEnabled(bool value) {
    refuelEnabled = value;
    // Extending plays the clip forwards and retracting plays it from its end. It gets layer 4 of
    // its own, apart from the gear clip, whose layer is left alone.
    if (auto* anim = ModelAnimation(goModel); anim && anim->HasClip("refuel")) PlayFrom(*anim, "refuel", !value, 4);
    for (auto& part : goRefuels) {
        if (!part) continue;
        if (auto* r = part->GetComponent<engine::Renderer>()) r->SetEnabled(value);
        if (auto* c = part->GetComponent<engine::Collider>()) c->SetEnabled(value);
    }
}

void AircraftBase::SetSmoke(bool value) {
    // A repeated request is dropped, so a running trail is not started again. Without a smoke
    // system the flag does not change either.
    if (value == smoke || !SmokeSystem) return;
    smoke = value;
    if (value)
        SmokeSystem->Play();
    else if (SmokeSystem->isPlaying())
        SmokeSystem->Pause();  // the trail already in the air stays
}

// ---- Crash and ground collision ----

void AircraftBase::RemoveJoints() {
    for (auto* j : sceneObject().GetComponents<engine::FixedJoint>()) engine::Runtime::Current().Destroy(j);
}

void AircraftBase::ShowEngines(bool visible) {
    for (auto& e : goEngines) SetActive(e.get(), visible);
    SetActive(goBurnSx.get(), visible);
    SetActive(goBurnDx.get(), visible);
}

// Both kinds of crash begin here. The joints go first, so nothing keeps holding the airframe. The
// other sounds are stopped before the crash sound starts; that stop leaves the explosion and crash
// sources alone. The stall flag is cleared, so the pause handling does not bring the alarm back.
void AircraftBase::BeginCrash(bool explosion) {
    RemoveJoints();
    if (aircraftAudio) {
        aircraftAudio->StopAircraftSounds();
        auto& s = explosion ? aircraftAudio->ExplosionSoundSource : aircraftAudio->CrashSoundSource;
        if (s) s->Play();
    }
    Stallo = false;
}

void AircraftBase::Collisione(const std::string& colliderName) {
    BeginCrash(true);
    HideLandingGears();
    engine::Rigidbody* body = Body();
    if (body) {
        // The higher drag slows the wreck and its tumbling.
        body->SetDrag(0.8f);
        body->SetAngularDrag(0.8f);
    }
    // The wrecked model takes the place of the whole one, so the two are not seen together.
    SetActive(goModelDestroyed.get(), true);
    SetActive(goModel.get(), false);
    if (Level* level = Level::ActiveLevel.get()) SetActive(level->Shadow.get(), false);
    ShowEngines(false);

    // The body has to be free before the loop below, which passes over kinematic bodies. The
    // search includes inactive children, and each free body gets the vehicle's last Velocity, so
    // the wreck flies on instead of stopping where it was hit.
    if (body) body->SetKinematic(false);
    for (auto* rb : sceneObject().GetComponentsInChildren<engine::Rigidbody>(true))
        if (!rb->isKinematic()) rb->SetVelocity(Velocity);
    if (goExplosion)
        for (auto* ps : goExplosion->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
    SceneObject* boom = engine::Runtime::Current().Instantiate(EffectTemplates::kExplosion, transform().position(), engine::kIdentity);
    // The explosion grows with the vehicle: a jet of 8 t makes the template's own.
    if (Scale* scale = boom ? boom->GetComponent<Scale>() : nullptr) {
        // The cube root turns mass into a length: 16 t gives about 1.26 times the template, not
        // twice. The limits stop the shrinking below about 1.7 t and the growth above 125 t.
        // Without a body, 8 t is assumed and the scale is 1.
        scale->scale = std::clamp(std::cbrt((body ? body->mass() : 8000.0f) / 8000.0f), 0.6f, 2.5f);
        scale->UpdateScale();
    }

    if (colliderName == "Ocean") {
        LowerOcean();
        if (goSplash) {
            Vec3 p = transform().position();
            // The splash is set at height 0 straight below or above the vehicle, not at the
            // vehicle's own height.
            goSplash->transform().SetPosition(Vec3(p.x, 0, p.z));
            if (auto* ps = goSplash->GetComponent<engine::ParticleSystem>()) ps->Play();
        }
    }
    // The state changes last. From then on the audio's Update no longer starts engine or wind.
    Stato = eAereoState::ESPLOSO;
}

void AircraftBase::LowerOcean() {
    // A second crash before RestoreOcean must not lower the collider again, since the restore
    // raises it by a single drop.
    if (oceanLowered_) return;
    SceneObject* ocean = engine::Runtime::Current().Find("Ocean");
    if (!ocean) {
        engine::Log::Warning("crash into the sea without an \"Ocean\" object");
        return;
    }
    // Only the sea's collider goes down, so the wreck sinks while the water's surface, the
    // carrier and the ships stay where they are. A sea without a box collider does not hold the
    // wreck up anyway, so it is left alone.
    auto* box = ocean->GetComponent<engine::BoxCollider>();
    if (!box) {
        engine::Log::Info("OCEAN");
        return;
    }
    box->SetCenter(box->center() - Vec3(0, kOceanDrop, 0));
    // The very collider that was lowered is remembered, so the restore raises that one and needs
    // no search by name.
    loweredOcean_.Reset(box);
    oceanLowered_ = true;
}

void AircraftBase::RestoreOcean() {
    if (!oceanLowered_) return;
    // The collider may be gone by now; the flag is cleared all the same, so a later crash can
    // lower the sea again.
    if (auto* box = loweredOcean_.get()) box->SetCenter(box->center() + Vec3(0, kOceanDrop, 0));
    loweredOcean_.Reset();
    oceanLowered_ = false;
}

// The milder crash: the whole model stays in view, only the parts in goGroundCollision are hidden,
// and the drag is half that of an explosion.
void AircraftBase::CollisioneTerra() {
    BeginCrash(false);
    engine::Rigidbody* body = Body();
    if (body) {
        body->SetDrag(0.4f);
        body->SetAngularDrag(0.4f);
    }
    ShowEngines(false);
    for (auto& go : goGroundCollision) MeshHelper::HideMesh(go.get());
    // The left wheel stays, so the airframe settles on one side.
    for (auto* go : {goWheelFront.get(), goWheelRight.get()})
        if (go)
            for (auto* c : go->GetComponents<engine::Collider>()) c->SetEnabled(false);
    // The velocity is handed on only to a free body; unlike Collisione, this does not free a
    // kinematic one.
    if (body && !body->isKinematic()) body->SetVelocity(Velocity);
    Stato = eAereoState::COLLISIONETERRA;
}

// ---- Tanker lock ----

void AircraftBase::StartRefueling(const Vec3& ServerPosition, const Vec3& ServerEulerAngles, float ServerSpeed,
                                  bool Refuel) {
    Stato = eAereoState::REFUELING;
    ControlsDisabled = true;
    // The body turns kinematic first, so physics does not work against the placement that follows.
    if (auto* body = Body()) body->SetKinematic(true);
    transform().SetEulerAngles(ServerEulerAngles);
    // The rotation above must come first, because the offset is applied along the vehicle's own
    // axes. Without Refuel only the attitude is taken over and the position stays.
    if (Refuel) {
        transform().SetPosition(ServerPosition);
        transform().Translate(RefuelOffset, engine::Space::Self);
    }
    Velocita = ServerSpeed;
    EnterRefuelView();
}

void AircraftBase::StopRefueling() {
    Stato = eAereoState::INVOLO;
    ControlsDisabled = false;
    if (auto* body = Body()) {
        body->SetKinematic(false);
        // The body must be free again before it can take a velocity. It gets the Velocity vector,
        // not Velocita, which StartRefueling set from the server's speed.
        body->SetVelocity(Velocity);
    }
    // This undoes the toggle made in EnterRefuelView. It stands here and not in LeaveRefuelView,
    // because that one returns early when the view was already 0.
    ToggleChaseOrbit();
    SetRefuelEnabled(false);
    // The tank is filled before the gauges are told, as they would otherwise show the old amount.
    FuelLeft = InitialFuel;
    RefreshFuelGauges();
    LeaveRefuelView();
}

// This flips the state instead of setting it, so calls have to come in pairs: one on entering the
// tanker lock and one on leaving it. An extra call would leave the camera in the wrong mode.
void AircraftBase::ToggleChaseOrbit() {
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->CameraGroup) return;
    if (auto* chase = level->CameraGroup->GetComponent<CameraSmooth>()) chase->ToggleRotation();
}

void AircraftBase::EnterRefuelView() {
    Level* level = Level::ActiveLevel.get();
    // The view is remembered for LeaveRefuelView. Zero covers both a missing level and a player
    // already in view 0, and in either case there is nothing to go back to.
    previousCameraView = level ? level->CameraView : 0;
    if (level && previousCameraView != 0) {
        if (InputManager::ActiveInputManager) InputManager::ActiveInputManager->ResetView(false);
        level->SetView(0);
        level->SetGUIEnabled(true);
    }
    ToggleChaseOrbit();
}

void AircraftBase::LeaveRefuelView() {
    Level* level = Level::ActiveLevel.get();
    if (!level || previousCameraView == 0) return;
    level->CameraView = previousCameraView;
    level->SetView(previousCameraView);
    level->SetGUIEnabled(true);
}

void AircraftBase::RefreshFuelGauges() {
    // The gauges refresh themselves only every 20 s: after a refuel they are told at once.
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    // The cockpit is made under the level's interface object; without one it stands alone.
    engine::SceneObject* root = level->Gui ? level->Gui.get() : level->Cockpit.get();
    if (!root) return;
    // The search includes inactive objects, so a gauge that is hidden at the moment is also up to
    // date when it appears.
    for (auto* gauge : root->GetComponentsInChildren<GUIFuel>(true)) gauge->UpdateImmediate();
}

// Passing null clears both references. A carrier without a child named CAR is kept, but
// goCarrierShip is then null and has to be tested on its own.
void AircraftBase::SetActiveCarrier(SceneObject* Carrier) {
    goCarrier.Reset(Carrier);
    goCarrierShip.Reset(Carrier ? Carrier->FindChild("CAR") : nullptr);
}
