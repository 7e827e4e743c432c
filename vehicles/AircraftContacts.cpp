// The vehicle's landing rules: what a touch of a runway, road, taxiway, hangar road, deck, the
// sea or an obstacle means in each vehicle state.
#include <cmath>
#include <string>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

namespace LS = LandingSurface;

Aircraft* LandingSurface::ContactVehicle(const engine::SceneObject& part, engine::Ref<Aircraft>& found) {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return a;
    if (!found) found.Reset(part.GetComponentInParent<Aircraft>());
    return found.get();
}

namespace {

bool Is(const std::string& name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

std::string ParentName(const engine::Collider* c, const std::string& fallback) {
    const engine::SceneObject* parent = c ? c->sceneObject().parent() : nullptr;
    return parent ? parent->name() : fallback;
}

// Faster than the surface's limit, or sinking (or bouncing up) faster than the vehicle takes.
bool TooHard(const Aircraft& a, float limit) {
    return a.Velocita > limit || std::fabs(a.Velocity.y) > a.MaxVerticalLandingSpeed;
}

}  // namespace

void Aircraft::MeetSea() {
    if (Stato != eAereoState::INVOLO || transform().position().y > LS::SeaSurface) return;
    if (TooHard(*this, MaxWaterLandingSpeed)) return Collisione(std::string(LS::Ocean));
    Stato = eAereoState::AMMARAGGIO;
}

void Aircraft::Atterraggio(engine::Collider* collider) {
    if (collider && LS::NeverContact(*collider)) return;
    // The zone over the water only decides a touchdown; afloat or on a deck it is no obstacle.
    if (collider && collider->name() == LS::OverOcean && Stato != eAereoState::INVOLO) return;
    // Over a landing zone the zone decides, not the surface the wheel happens to touch.
    engine::Collider* c = AircraftOver ? AircraftOver.get() : collider;
    const std::string name = c ? c->name() : std::string();

    if (Stato == eAereoState::INVOLO) {
        if (Is(name, {LS::OverRunway, LS::Street})) {
            if (TooHard(*this, MaxLandingSpeed)) return Collisione(name);
            AtterratoIn = ParentName(c, "");
            engine::Log::Info("Atterrato in: " + AtterratoIn);
            Stato = eAereoState::ATTERRAGGIO;
        } else if (Is(name, {LS::OverStreet, LS::StreetTaxi, LS::OverStradaExt, LS::OverStradaHangar})) {
            if (TooHard(*this, MaxTaxiSpeed)) return CollisioneTerra();
            AtterratoIn = ParentName(c, name);
            engine::Log::Info("Atterrato in: " + AtterratoIn);
            Stato = eAereoState::ATTERRAGGIO;
        } else if (Is(name, {LS::Ponte, LS::OverPonte})) {
            if (TooHard(*this, MaxCarrierLandingSpeed)) return Collisione(name);
            // The deck moves with its ship: ride along.
            if (engine::SceneObject* deck = c->sceneObject().parent()) transform().SetParent(&deck->transform(), true);
            Stato = eAereoState::APPONTAGGIO;
        } else if (name == LS::OverOcean) {
            if (TooHard(*this, MaxWaterLandingSpeed)) return Collisione(name);
            Stato = eAereoState::AMMARAGGIO;
        } else if (Velocita > 30) {
            Collisione(name);
        }
        return;
    }

    const bool onGround = Stato == eAereoState::ATERRA || Stato == eAereoState::INPONTE ||
                          Stato == eAereoState::ATTERRATOBASE || Stato == eAereoState::ATTERRATOHANGAR ||
                          Stato == eAereoState::APPONTATO;
    if (onGround) {
        const Aircraft* active = Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.get() : nullptr;
        const float speed = active ? active->Velocita : Velocita;
        if (Is(name, {LS::Ponte, LS::OverPonte, LS::Street})) {
            ++wheelTouches;
            return;
        }
        if (name == LS::OverRunway) {
            ++wheelTouches;
            if (speed < 2) {
                Reload();
                Stato = eAereoState::ATTERRATOBASE;
            } else {
                Stato = eAereoState::ATERRA;  // no taxi-speed limit on the runway
            }
            return;
        }
        if (name == LS::OverStreet) {
            ++wheelTouches;
            if (speed < 2)
                Stato = eAereoState::ATTERRATOBASE;  // no refuelling on a road
            else if (speed > MaxTaxiSpeed)
                CollisioneTerra();
            else
                Stato = eAereoState::ATERRA;
            return;
        }
        if (Is(name, {LS::StradaHangar, LS::OverStradaHangar})) {
            ++wheelTouches;
            if (speed < 2) {
                Reload();
                Stato = eAereoState::ATTERRATOHANGAR;
            } else if (speed > MaxTaxiSpeed) {
                CollisioneTerra();
            } else {
                Stato = eAereoState::ATERRA;
            }
            return;
        }
    } else {
        if (Is(name, {LS::Ponte, LS::Street})) {
            ++wheelTouches;
            return;
        }
        if (Is(name, {LS::OverRunway, LS::OverStreet, LS::OverStradaExt, LS::OverPonte, LS::StradaHangar,
                      LS::OverStradaHangar}))
            return;
    }

    // Anything else is an obstacle.
    engine::Log::Info("Atterraggio: " + name);
    if (Crashed()) return;
    if (Velocita > 30)
        Collisione(name);
    else
        CollisioneTerra();
}
