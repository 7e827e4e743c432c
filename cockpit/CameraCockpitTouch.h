// Look-around in the 3-D cockpit: the chase view's drags and pinches turn the inner cockpit camera
// up to 50° each way and zoom it; until the player sets a look the view leans into the bank.
#pragma once

#include "cockpit/CameraTouch.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class CameraCockpitTouch : public CameraTouch {
public:
    static constexpr float kLookLimit = 50;  // degrees each way at a full pan
    static constexpr float kBankLean = 0.2f;  // pan per unit sine of the bank

    bool setted = false;  // a drag set the look; a tap or a reset clears it
    float AngleX = 0, AngleY = 0;  // pan handed back by the input hub, -1..1
    // The seat's camera on the world that turns with the look; the level's CockpitCamera when unset.
    engine::Ref<engine::SceneObject> WorldCamera;

    void SetPanAngle(engine::Vec2 PanAngle);
    void Reset() override;

    void Awake() override;
    // The world camera leaves the interior (this camera's layer) to this camera.
    void Start() override;
    void Update() override;

private:
    engine::SceneObject* World() const;
};
