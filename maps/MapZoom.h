// The map rig's zoom: a half-second eased move and zoom to a point on real time (it runs while
// the game is paused), and the immediate forms.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class MapMove;

class MapZoom : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Background;
    engine::Ref<engine::Camera> Camera2;
    engine::Vec3 coordinate{0};  // where the map quad is heading
    float zoomTarget = 0.6f;
    float timeLeft = 0;
    double lastTime = 0;
    engine::Ref<MapMove> mapMove;
    bool reset = false;  // at the end, the aircraft pin takes the map back
    static constexpr float kDuration = 0.5f;  // s of real time

    void Zoom(float latitude, float longitude, float target);
    void Zoom(float latitude, float longitude);
    void ZoomAndReset(float latitude, float longitude);
    void Zoom(float target);
    void ZoomImmediate(float latitude, float longitude, float target);
    void ZoomImmediate(float latitude, float longitude);
    void ZoomImmediate(float target);

    void Awake() override;
    void Update() override;

private:
    engine::Camera* camera() const;
    engine::Vec3 Aim(float latitude, float longitude, float size) const;
    void Begin();
    void SetSize(float size);
};
