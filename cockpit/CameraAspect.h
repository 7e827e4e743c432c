// Gives the camera on its object a fixed aspect ratio when it is made, whatever the window's.
#pragma once

#include "engine/Behaviour.h"

class CameraAspect : public engine::Behaviour {
public:
    float Aspect = 1;  // width over height

    void Awake() override;
};
