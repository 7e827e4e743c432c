// An extra camera position on a vehicle: a view the level's camera cycle can select.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class AircraftCamera : public engine::Behaviour {
public:
    float FieldOfView = 60;   // degrees
    float NearClipPlane = 1;  // m

    // Mounts the level's main camera here.
    void Init();
    // Mounts this camera object here, with the mount's field of view and near plane.
    void Mount(engine::SceneObject& camera);
};
