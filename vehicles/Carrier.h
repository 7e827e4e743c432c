// The level's aircraft carrier: the ship child that rocks and carries the deck, its catapults, the
// taxi start spot and the launch effects; it records its own pose and the ship's for the replay.
#pragma once

#include <vector>

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/CarrierCatapult.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace engine

class Carrier : public ReplayObject {
public:
    engine::Ref<engine::SceneObject> CarrierShip;  // "CAR"
    std::vector<CarrierCatapult> CarrierCatapults;
    engine::Vec3 TaxiPosition{0};  // in the ship's frame
    float TaxiAngle = 0;           // degrees relative to the ship
    engine::Ref<engine::AudioSource> LaunchAudio, LaunchAudio2;
    std::vector<engine::Ref<engine::ParticleSystem>> LaunchParticleSystems0, LaunchParticleSystems1,
        LaunchParticleSystems2;
    engine::Ref<engine::SceneObject> LND;
    engine::Ref<engine::SceneObject> Path;  // the points its path follower heads for

    // Leaves the path beside the carrier, where the carrier's own motion does not carry it along.
    void Start() override;

    void Launch0() { Launch(0); }
    void Launch1() { Launch(1); }
    void Launch2() { Launch(2); }
    // The launch effects of catapult 0, 1 or 2 (nothing for another index).
    void Launch(int catapult);

    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;

    // The world pose of a point and heading given in the ship's frame.
    engine::Vec3 ShipPoint(const engine::Vec3& local) const;
    engine::Vec3 ShipEuler(float angle) const;
    // The carrier's own velocity, from its rigid body.
    engine::Vec3 BodyVelocity() const;
};
