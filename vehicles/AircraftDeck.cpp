// The vehicle on the carrier: deck touchdown and rolling, the arresting wire, the catapult set-up,
// launch and stroke, and the taxi start.
#include <cmath>
#include <string>

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Carrier.h"

using engine::Vec3;

namespace {

// AgganciatoCavo sets these at the catch and UpdatePonte sets them again on each step of the
// braking phase. The release puts back m_OriginalDrag and m_OriginalAngularDrag.
constexpr float kWireBrakeDrag = 0.3f, kWireBrakeAngularDrag = 2;
constexpr float kParkedHold = 2;  // s a stopped vehicle stays on the wire before it lets go
const Vec3 kWireAnchor(0, -1, -8);  // on the vehicle: below and behind its centre

}  // namespace

// Null both when there is no carrier object and when that object has no Carrier component, so
// callers test the result.
Carrier* Aircraft::ActiveCarrierComponent() const { return goCarrier ? goCarrier->GetComponent<Carrier>() : nullptr; }

// Zero without a carrier, which lets callers add or subtract it without a test of their own.
Vec3 Aircraft::CarrierVelocity() const {
    const Carrier* c = ActiveCarrierComponent();
    return c ? c->BodyVelocity() : Vec3(0);
}

// Turns a touchdown into deck rolling by setting INPONTE and making the body's velocity relative
// to the ship. The gear test comes first, so a belly landing leaves the state and the velocity as
// they were.
void Aircraft::UpdateAppontaggio() {
    if (HasRetractableGear && LandingGearState != eGearState::DOWN) {
        Collisione("");  // a belly landing on the deck
        return;
    }
    PlaySkid(false);
    Level* level = Level::ActiveLevel.get();
    if (level && engine::Time::timeSinceLevelLoad() > 4) level->Shake();
    Stallo = false;
    StopAlarm();
    wheelTouchesTimeLeft = 0.3f;
    Stato = eAereoState::INPONTE;
    // From here on the body moves relative to the ship; the ship's own motion is added each step.
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetVelocity(body->velocity() - CarrierVelocity());
    if (level) {
        // Both figures come from the vehicle's own fields, not from the body velocity that was
        // just made relative to the ship.
        level->LandingSpeed = Velocita;
        level->LandingVerticalSpeed = std::fabs(Velocity.y);
    }
    // Gives UpdatePonte a valid resting spot. Without it, a vehicle already slower than 1 at its
    // first deck step would jump to an older position.
    lastOnCarrierLocalPos = transform().localPosition();
}

void Aircraft::UpdatePonte() {
    engine::Rigidbody* body = m_Rigidbody.get();
    const float dt = engine::Time::deltaTime();
    // As a child of the ship the engine carries the vehicle with it; otherwise it is moved here.
    if (!transform().parent()) transform().Translate(CarrierVelocity() * dt, engine::Space::World);
    const float speed = engine::Magnitude(Velocity);
    // Rolling at 30 or less reads as standing still: 31 stays 31, 30 becomes 0.
    Velocita = speed > 30 ? speed : 0;
    Stallo = false;
    if (!body) return;

    // The wire is worked off in two timed stages. The first expiry finds INPONTE and parks the
    // vehicle; the second finds APPONTATO and lets it go. Each path returns, so no force step runs
    // while hooked.
    if (Agganciato) {
        timeStopLeft -= dt;
        if (timeStopLeft >= 0) {
            body->SetDrag(kWireBrakeDrag);
            body->SetAngularDrag(kWireBrakeAngularDrag);
            return;
        }
        auto* spring = sceneObject().GetComponent<engine::SpringJoint>();
        if (Stato == eAereoState::INPONTE) {
            // Stopped on the wire: it stops pulling, the vehicle parks on the ship for a moment.
            if (spring && spring->connectedBody())
                spring->SetConnectedAnchor(spring->connectedBody()->transform().InverseTransformPoint(transform().position()));
            body->SetVelocity(Vec3(0));
            // Once parented, the vehicle is no longer translated by the carrier velocity at the
            // top of UpdatePonte, so the ship's motion is not counted twice.
            if (goCarrierShip) transform().SetParent(&goCarrierShip->transform(), true);
            Stato = eAereoState::APPONTATO;
            timeStopLeft = kParkedHold;
            return;
        }
        // The joint has to go along with the flag: AgganciatoCavo builds a new one, tied to the
        // new wire, only if none is left.
        if (spring) engine::Runtime::Current().Destroy(spring);
        Agganciato = false;
        SetHookEnabled(false);
        body->SetDrag(m_OriginalDrag);
        body->SetAngularDrag(m_OriginalAngularDrag);
        body->SetVelocity(Vec3(0));
        // The hooked path does not keep this position up to date, and parenting changed the frame
        // it is measured in. A stale value would make the hold at rest throw the vehicle back to
        // where it was before the catch.
        lastOnCarrierLocalPos = transform().localPosition();
        return;
    }

    RunForceSteps(false);
    CalculateWheels();
    if (Stato != eAereoState::INPONTE && Stato != eAereoState::APPONTATO) return;  // off the deck
    const float bodySpeed = engine::Magnitude(body->velocity());
    // Two thresholds apply: below 2 the vehicle counts as parked, below 1 it is also pinned. At
    // 1.5 it is APPONTATO but its spot still follows it.
    if (bodySpeed < 2) {
        SetHookEnabled(false);
        Stato = eAereoState::APPONTATO;
    }

    // At rest the vehicle keeps its spot on the deck while the ship rocks under it.
    if (bodySpeed < 1)
        transform().SetLocalPosition(lastOnCarrierLocalPos);
    else
        lastOnCarrierLocalPos = transform().localPosition();
}

// Starts the braking that UpdatePonte continues. A second wire touched while hooked is ignored, so
// the first joint and WireNumber stand.
void Aircraft::AgganciatoCavo(int wireNumber) {
    if (Agganciato) return;
    engine::Rigidbody* body = m_Rigidbody.get();
    if (!body) return;
    body->SetDrag(kWireBrakeDrag);
    body->SetAngularDrag(kWireBrakeAngularDrag);
    if (!sceneObject().GetComponent<engine::SpringJoint>()) {
        // The wire is found by name among the carrier's descendants: number 2 looks for "cavo2".
        // If it is not found, the joint gets no connected body, a case UpdatePonte tests for.
        engine::SceneObject* cable =
            goCarrier ? goCarrier->FindInDescendants("cavo" + std::to_string(wireNumber)) : nullptr;
        auto& spring = sceneObject().AddComponent<engine::SpringJoint>();
        spring.SetConnectedBody(cable ? cable->GetComponent<engine::Rigidbody>() : nullptr);
        spring.SetAnchor(kWireAnchor);
        // Stiffness and damping scale with the mass, so light and heavy vehicles slow alike: at
        // 10000 mass, one unit of stretch pulls with 10000, an acceleration of 1.
        spring.SetSpring(body->mass());
        spring.SetDamper(0.5f * body->mass());
        spring.SetMaxDistance(20);
    }
    Agganciato = true;
    WireNumber = wireNumber;
}

// Holds the vehicle on a catapult until Lancio. An index outside the list is refused before
// anything changes.
void Aircraft::SetLancioPronto(int catapultIndex) {
    Carrier* carrier = ActiveCarrierComponent();
    if (!carrier || catapultIndex < 0 || catapultIndex >= static_cast<int>(carrier->CarrierCatapults.size())) return;
    const ::CarrierCatapult& cat = carrier->CarrierCatapults[static_cast<size_t>(catapultIndex)];
    Reload();
    SetHookEnabled(false);
    Velocita = 0;
    Stato = eAereoState::LANCIOPRONTO;
    if (goCarrierShip) transform().SetParent(&goCarrierShip->transform(), true);
    SetPosition(carrier->ShipPoint(cat.CatapultPosition));
    transform().SetEulerAngles(carrier->ShipEuler(cat.CatapultAngle));
    CarrierCatapult = catapultIndex;
    // Copied here because UpdateLancio integrates this value without looking the catapult up
    // again.
    CarrierCatapultAccel = cat.CatapultAccel;
    // Kinematic, the vehicle follows its parent ship instead of the physics. It stays so until
    // UpdateLancio ends the stroke.
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetKinematic(true);
    timeStopLeft = 1.7f;
}

// Unlike the catapult set-up, this leaves the body free and the state INVOLO, so its velocity is
// the full world velocity. Starting at the ship's speed keeps the vehicle from sliding along the
// deck.
void Aircraft::SetLancioProntoTaxi() {
    Carrier* carrier = ActiveCarrierComponent();
    if (!carrier) return;
    Velocita = 0;
    Stato = eAereoState::INVOLO;
    SetPosition(carrier->ShipPoint(carrier->TaxiPosition));
    transform().SetEulerAngles(carrier->ShipEuler(carrier->TaxiAngle));
    if (engine::Rigidbody* body = m_Rigidbody.get()) {
        body->SetKinematic(false);
        body->SetDrag(m_OriginalDrag);
        body->SetAngularDrag(m_OriginalAngularDrag);
        body->SetVelocity(carrier->BodyVelocity());
    }
}

void Aircraft::Lancio() {
    if (Carrier* carrier = ActiveCarrierComponent()) carrier->Launch(CarrierCatapult);
    Velocita = std::fabs(engine::Dot(CarrierVelocity(), transform().forward()));
    // Counts only the speed gained along the stroke; the ship's share is added separately in
    // UpdateLancio.
    velocitaLancio = 0;
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetKinematic(true);
    Stato = eAereoState::LANCIO;
    // Length of the stroke in seconds. With a catapult acceleration of 20, it ends near 3.3 * 20 =
    // 66 over about 109 units.
    lancioTime = 3.3f;
    if (auto* steam = goSmokeLaunch ? goSmokeLaunch->GetComponent<engine::ParticleSystem>() : nullptr) steam->Play();
}

void Aircraft::UpdateLancio() {
    const float dt = engine::Time::deltaTime();
    engine::Rigidbody* body = m_Rigidbody.get();
    const float shipAlong = engine::Dot(CarrierVelocity(), transform().forward());
    if (lancioTime > 0) {
        velocitaLancio += CarrierCatapultAccel * dt;
        if (body) body->SetKinematic(true);
        // Moves by the stroke's speed alone, since the parent ship already carries the vehicle
        // along.
        transform().Translate(transform().forward() * (velocitaLancio * dt), engine::Space::World);
        Velocita = shipAlong + velocitaLancio;
        lancioTime -= dt;
        return;
    }
    // Off the bow: free, with the ship's speed and the stroke's.
    transform().Translate(transform().forward() * (velocitaLancio * dt), engine::Space::World);
    // Detached with its world pose kept, so the vehicle does not jump as it leaves the ship's
    // frame.
    transform().SetParent(nullptr, true);
    Velocita = engine::Magnitude(Velocity);
    if (auto* steam = goSmokeLaunch ? goSmokeLaunch->GetComponent<engine::ParticleSystem>() : nullptr) steam->Stop();
    Stato = eAereoState::INVOLO;
    if (body) {
        body->SetKinematic(false);
        body->SetDrag(0);
        body->SetAngularDrag(0.5f);
        body->SetVelocity(Velocity);
    }
    if (Level* level = Level::ActiveLevel.get()) level->Shake();
    // Flight starts in this same step, so none passes between stroke and flight without an update.
    UpdateVolo();
}
