// The window's free flight looks from outside on the chase rig, from the 3-D cockpit, from the
// bare seat (head-up) or from the vehicle's camera mounts, switched by the input hub's view
// command (Tab) and kept as the saved view (the mounts are not saved); the n key switches night
// vision. Without a level this object answers the hub's camera commands.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class AircraftCamera;
class CameraSmooth;
class CameraTouch;
class CameraCockpitTouch;

namespace app {

class FreeFlightViews : public engine::Behaviour {
public:
    static constexpr int kViews = 3;          // 0 chase, 1 cockpit, 2 head-up; then the mounts
    static constexpr const char* kNightVisionKey = "n";

    engine::Ref<CameraSmooth> chase;
    engine::Ref<CameraTouch> chaseTouch;
    engine::Ref<engine::SceneObject> mainCamera;  // on the rig
    engine::Ref<engine::SceneObject> seatCamera;  // the vehicle's view of the world from the seat
    engine::Ref<engine::SceneObject> cockpit;     // the interior's rig
    engine::Ref<CameraCockpitTouch> cockpitTouch;  // on the interior's camera
    std::vector<engine::Ref<AircraftCamera>> mounts;  // the vehicle's extra views, kViews on
    int view = 0;
    bool nightVision = false;

    int viewCount() const { return kViews + static_cast<int>(mounts.size()); }
    // Shows the view (0 to viewCount() - 1), every look-around back at rest.
    void SetView(int v);
    // Night vision on the camera that finishes the picture of the view.
    void SetNightVision(bool on);
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Zoom(float zoom);
    // The main camera back on the chase rig after a mount had it.
    void Unmount();
    void ApplyNightVision();
    float restNearClipPlane_ = 0.5f;
    // The instrument groups of the view, as a level shows them: the head-up display only in the
    // head-up view, the tapes outside the 3-D cockpit.
    void ShowPanels();
};

}  // namespace app
