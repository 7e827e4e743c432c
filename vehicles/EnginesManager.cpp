// Collects a vehicle's engines and sums what they deliver.
#include "vehicles/EnginesManager.h"

#include <cmath>
#include <string>

#include "core/Level.h"
#include "engine/Math.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Engine.h"

// The engine list is gathered once at creation; from then on the throttle is pushed down to the
// engines each frame while followThrottle is set, and their power is read back on demand. An entry
// can turn null when its engine is gone, so the loops skip it and the means divide by the live
// engines, though Count() still includes it.
void EnginesManager::Awake() {
    engines.clear();
    for (Engine* e : sceneObject().GetComponentsInChildren<Engine>()) engines.emplace_back(e);
}

void EnginesManager::Update() {
    if (!followThrottle) return;
    // The throttle's magnitude counts: a Potenza of -0.4 requests 0.4, and 1.3 requests 1.
    if (const AircraftBase* vehicle = sceneObject().GetComponentInParent<AircraftBase>())
        setAveragePowerRequested(engine::Clamp01(std::fabs(vehicle->Potenza)));
}

Engine* EnginesManager::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        engine::Log::Warning("EnginesManager: no engine " + std::to_string(index) + " of " + std::to_string(Count()));
        return nullptr;
    }
    // An index within range can still give null, once that engine is gone.
    return engines[index].get();
}

EnginesManager::EnginePowerResult EnginesManager::getPowerFactor() const {
    // The fuel is the level's vehicle's; outside a level, the vehicle this manager sits in.
    const AircraftBase* vehicle = nullptr;
    if (Level* level = Level::ActiveLevel.get()) vehicle = level->ActiveAircraft.get();
    if (!vehicle) vehicle = sceneObject().GetComponentInParent<AircraftBase>();
    EnginePowerResult r;
    if ((vehicle && vehicle->FuelLeft <= 0) || engines.empty()) return r;
    int n = 0;
    for (const auto& e : engines)
        if (e) {
            r.powerFactor += e->getResultPower();
            r.powerBalance += e->getResultPower() * e->balanceFactor;
            ++n;
        }
    // Only powerFactor becomes a mean. Two engines giving 0.8 with balance factors 1 and -1 yield
    // 0.8 and 0; with the second gone, 0.8 and 0.8.
    if (n > 0) r.powerFactor /= n;
    return r;
}

float EnginesManager::getAveragePowerRequested() const {
    float sum = 0;
    int n = 0;
    for (const auto& e : engines)
        if (e) {
            sum += e->requestPower;
            ++n;
        }
    return n > 0 ? sum / n : 0;
}

void EnginesManager::setAveragePowerRequested(float requestPower) {
    for (const auto& e : engines)
        if (e) e->requestPower = requestPower;
}
