// The window's free flight looks from outside on the chase rig, from the 3-D cockpit or from the
// bare seat (head-up), switched by the input hub's view command (Tab) and kept as the saved view;
// without a level this object answers the hub's camera commands.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class CameraSmooth;
class CameraTouch;
class CameraCockpitTouch;

namespace app {

class FreeFlightViews : public engine::Behaviour {
public:
    static constexpr int kViews = 3;          // 0 chase, 1 cockpit, 2 head-up

    engine::Ref<CameraSmooth> chase;
    engine::Ref<CameraTouch> chaseTouch;
    engine::Ref<engine::SceneObject> mainCamera;  // on the rig
    engine::Ref<engine::SceneObject> seatCamera;  // the vehicle's view of the world from the seat
    engine::Ref<engine::SceneObject> cockpit;     // the interior's rig
    engine::Ref<CameraCockpitTouch> cockpitTouch;  // on the interior's camera
    int view = 0;

    // Shows the view (0 to kViews - 1), every look-around back at rest.
    void SetView(int v);
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Zoom(float zoom);
    // The instrument groups of the view, as a level shows them: the head-up display only in the
    // head-up view, the tapes outside the 3-D cockpit.
    void ShowPanels();
};

}  // namespace app
