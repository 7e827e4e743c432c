// A wheel of the vehicle on its wheel collider: moves the strut with the suspension, spins the
// wheel, roughens the ride off the runway and reports each ground contact to the landing rules.
#pragma once

#include <memory>

#include "core/ReplayObject.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class WheelCollider;
}  // namespace engine
class Aircraft;

class Wheel : public ReplayObject {
public:
    engine::Ref<engine::SceneObject> WheelMesh;   // wheel and strut, moved with the suspension
    engine::Ref<engine::SceneObject> WheelRMesh;  // the part that spins (optional)
    bool Atterraggio = true;                      // report ground contacts to the landing rules
    float WheelRadius = 0.5f;                     // m
    engine::Ref<engine::WheelCollider> wheelCollider;
    float wheelMeshOffsetY = 0;  // fixed offset of the mesh from the contact point, found at creation
    float currentPositionY = 0;  // contact point height in this object's frame
    float initialRadius = 0;     // collider radius at creation

    void Awake() override;
    void Update() override;
    // Bumps the collider radius at random while rolling; twice as hard off the runway at speed.
    void TerrainRough();

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;

private:
    float MeshScaleY() const;
    engine::Ref<Aircraft> vehicle_;  // the vehicle this wheel belongs to, once found
};
