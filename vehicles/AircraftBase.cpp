// The airframe operations shared by every player vehicle.
#include "vehicles/AircraftBase.h"

#include "engine/SceneObject.h"

void AircraftBase::End() {}

void AircraftBase::SetPotenza(float Value) {
    if (Crashed()) {
        Potenza = 0;
        return;
    }
    Potenza = FuelLeft > 0 ? Value : 0;
}

void AircraftBase::SetFlaps(float Value) { Flaps = Value; }

void AircraftBase::SetActiveCarrier(engine::SceneObject* Carrier) {
    goCarrier.Reset(Carrier);
    goCarrierShip.Reset(Carrier ? Carrier->FindChild("CAR") : nullptr);
}
