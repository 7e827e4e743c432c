// Landing zones entered and left, and crashes against anything else the body's triggers meet.
#include "vehicles/Collisione.h"

#include <algorithm>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

namespace LS = LandingSurface;

// Sorts the body's trigger contacts into landing zones and collisions. Both handlers first find
// the vehicle and drop ignored contacts, which include all those of a crashed vehicle. Zones are
// added to and removed from the vehicle's AircraftOverList, and ChooseZone runs after each change
// to pick the governing one. Any other contact on entry counts as a collision, but only while the
// game is being played.
bool Collisione::Ignored(const engine::Collider& other, const AircraftBase* vehicle) const {
    if (LS::NeverContact(other)) return true;
    if (IgnoreColliders.find(other.name()) != std::string::npos) return true;
    return vehicle && vehicle->Crashed();
}

void Collisione::OnTriggerEnter(engine::Collider& other) {
    Aircraft* vehicle = LS::ContactVehicle(sceneObject(), vehicle_);
    if (Ignored(other, vehicle)) return;
    const std::string& name = other.name();
    engine::Log::Info("Collisione con: " + name + " - TAG=" + other.tag());
    if (!vehicle) return;
    if (LS::IsZone(name)) {
        auto& zones = vehicle->AircraftOverList;
        const engine::SceneObject* obj = &other.sceneObject();
        // Compares scene objects, not colliders, so an object with several colliders is listed
        // once.
        if (std::any_of(zones.begin(), zones.end(), [&](const auto& z) { return z && &z->sceneObject() == obj; }))
            return;
        zones.emplace_back(&other);
        ChooseZone(*vehicle);
        return;
    }
    if (Master::GameState() != eGameState::PLAYING) return;
    // Only a vehicle that is both out of flight and slower than 30 gets the ground collision. At
    // 25 on the ground it is CollisioneTerra; at 40, or in flight at any speed, it is a collision
    // with the named object.
    if (vehicle->Stato != eAereoState::INVOLO && vehicle->Velocita < 30) {
        vehicle->CollisioneTerra();
    } else {
        engine::Log::Info("Collisione con oggetto: " + other.sceneObject().name());
        vehicle->Collisione(other.sceneObject().name());
    }
}

void Collisione::OnTriggerExit(engine::Collider& other) {
    Aircraft* vehicle = LS::ContactVehicle(sceneObject(), vehicle_);
    if (Ignored(other, vehicle) || Master::GameState() == eGameState::GAMEOVER || !vehicle) return;
    if (!LS::IsZone(other.name())) return;
    const engine::SceneObject* obj = &other.sceneObject();
    std::erase_if(vehicle->AircraftOverList, [&](const auto& z) { return !z || &z->sceneObject() == obj; });
    ChooseZone(*vehicle);
}

// Starts from no zone and walks the list in order of entry, so among equals the later one wins.
// For road, runway, deck: the road is taken first, the runway replaces it, and the deck is refused
// because a runway is already chosen.
void Collisione::ChooseZone(AircraftBase& vehicle) {
    vehicle.AircraftOver.Reset();
    std::string chosen;
    for (auto& z : vehicle.AircraftOverList) {
        if (!z) continue;
        const std::string& name = z->name();
        bool take = false;
        if (name == LS::OverStradaHangar)
            take = true;
        else if (name == LS::OverRunway)
            take = chosen != LS::OverStradaHangar;
        else if (name == LS::OverStreet || name == LS::OverPonte)
            take = chosen.empty() || (chosen != LS::OverRunway && chosen != LS::OverStradaHangar);
        if (take) {
            vehicle.AircraftOver.Reset(z.get());
            chosen = name;
        }
    }
}

void Collisione::AddFuseCollider(engine::SceneObject& root, const engine::Vec3& size, const engine::Vec3& centre) {
    engine::SceneObject& fuse = root.CreateChild("FuseCollider");
    fuse.SetTag("Trajectory");
    auto& box = fuse.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    box.SetCenter(centre);
}
