// Taking off from a runway.
#include "core/steps/LevelStep_TakeOff.h"

#include "cockpit/CockpitMove.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"

namespace {
// Puts the vehicle at its start once, then waits for it to fly clear of that point. Init takes the
// start from a marker, from a preset StartPosition or, failing both, from where the vehicle
// stands; Update measures the distance from there. Update also works the canopy through two flags,
// opening it in one update and closing it in a later one.
CockpitMove* Canopy() {
    Level* level = Level::ActiveLevel.get();
    engine::SceneObject* cockpit = level ? level->Cockpit.get() : nullptr;
    CockpitMove* canopy = cockpit ? cockpit->GetComponentInChildren<CockpitMove>(true) : nullptr;
    // A canopy that is disabled or inactive counts as absent, so the callers leave it alone.
    return canopy && canopy->enabled() && canopy->sceneObject().activeInHierarchy() ? canopy : nullptr;
}
}  // namespace

// With both flags false, the first call during play sets check and, in view 1, opens the canopy
// and sets toClose; the next call during play closes it. Handling toClose before check keeps both
// from happening in one call.
void LevelStep_TakeOff::CanopyAtTakeOff(bool& toClose, bool& check) {
    if (Master::GameState() != eGameState::PLAYING) return;
    if (toClose) {
        toClose = false;
        if (CockpitMove* canopy = Canopy()) canopy->Close();
    }
    if (!check) {
        check = true;
        if (CockpitMove* canopy = Canopy(); canopy && Master::CameraView() == 1) {
            canopy->SetOpen();
            toClose = true;
        }
    }
}

void LevelStep_TakeOff::Init() {
    LevelStep::Init();
    // A repeated Init must not put a vehicle already under way back at the start. The flag is set
    // before the vehicle is looked up, so a first Init without a vehicle is not made up for later.
    if (initialized) return;
    initialized = true;
    Aircraft* a = Vehicle();
    if (!a) return;
    engine::Runtime& rt = engine::Runtime::Current();
    if (!TargetName.empty()) TargetGO.Reset(rt.Find(TargetName));
    // The marker is searched for under the airport when AirportID is given, otherwise under
    // TargetGO.
    engine::SceneObject* container = AirportID.empty() ? TargetGO.get() : rt.Find(AirportID);
    engine::SceneObject* marker = container ? Master::FindGO(*container, StartFrom) : nullptr;
    a->Stato = eAereoState::ATERRA;
    if (engine::Rigidbody* body = a->Body()) {
        body->SetDrag(0.1f);
        body->SetAngularDrag(0.2f);
    }
    // A marker overrides any preset StartPosition, and a StartPosition of exactly zero counts as
    // not set.
    if (marker) {
        StartAngle = marker->transform().eulerAngles().y;
        // The offset follows the marker's own up axis: for a level marker at height 12 and an
        // offset of 2, the vehicle starts at 14.
        StartPosition = marker->transform().position() + marker->transform().up() * a->StartVerticalOffset;
    } else if (StartPosition == engine::Vec3(0)) {
        // Without its marker or a fixed start the vehicle stays where it is, and the take-off is
        // measured from there.
        engine::Log::Warning("take-off step: no start marker \"" + StartFrom + "\" in \"" +
                             (AirportID.empty() ? TargetName : AirportID) + "\"; the vehicle starts where it stands");
        StartPosition = a->transform().position();
        // Leaving here keeps the vehicle's present speed and heading, which the lines below would
        // overwrite.
        return;
    }
    a->SetPosition(StartPosition);
    a->Velocita = 0;
    a->transform().SetEulerAngles(engine::Vec3(0, StartAngle, 0));
}

void LevelStep_TakeOff::Update() {
    CanopyAtTakeOff(ToClose, initcheck);
    Aircraft* a = Vehicle();
    // All the conditions must hold in the same update, so a fast run along the ground does not
    // complete the step, however far it goes.
    if (a && a->Stato == eAereoState::INVOLO && a->Velocita > 10 && DistanceFromVehicle(StartPosition) > Distance)
        Complete(false, false);
}
