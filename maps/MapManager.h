// The map controller of a rig: the map's pins, which of them show after every move (zoom range,
// area, priority and decluttering), their objects from pools or templates, and taps that select.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "maps/MapPin.h"
#include "maps/PinFixedGroupManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class MapMove;

class MapManager : public engine::Behaviour {
public:
    std::shared_ptr<PinFixedGroupManager> pinFixedGroupManager;
    engine::Ref<engine::SceneObject> PinsHolder;  // parent of the shown pins' objects, under the quad
    engine::Ref<engine::SceneObject> Background;
    bool Polar = false;
    // Pools by the name of their object: a pin's template name picks its pool.
    std::vector<engine::Ref<engine::SceneObject>> PinPool;
    static inline engine::Ref<MapManager> ActiveMapManager;
    std::vector<std::shared_ptr<MapPin>> Pins;
    std::vector<std::shared_ptr<MapPin>> VisiblePins;
    engine::Ref<MapMove> mapMove;
    bool FirstMoved = false;
    engine::Ref<engine::Camera> camera;
    float baseDistanceForClick = 5;        // km
    float variabileDistanceForClick = 40;  // km per unit of camera size
    engine::Vec2 lastTouchPosition{0};
    float MovingAmount = 0;  // screen fractions travelled by the current press
    static constexpr float kDragLimit = 1.0f / 15;
    static constexpr const char* kPinTemplates = "tworld/menu/pins/";

    void ShowPin(const std::shared_ptr<MapPin>& pin);
    void HidePin(const std::shared_ptr<MapPin>& pin);
    void RefreshPin(const std::shared_ptr<MapPin>& pin, engine::Vec2 coordinate);
    void ReloadPin(const std::shared_ptr<MapPin>& pin);
    void ClearPins();
    void Refresh();
    // The visibility pass.
    void Map_EndMove();
    void Map_StartMove() { FirstMoved = true; }
    void MapTouchDown(engine::Vec2 position);
    void MapTouchMove(engine::Vec2 position);
    void MapTouchUp(engine::Vec2 position);
    void MapClick(engine::Vec2 position);

    engine::Vec3 CalculateRelativePosition(float latitude, float longitude) const;
    engine::Vec3 CalculatePosition(float latitude, float longitude);
    engine::Vec2 CalculateCoordinates(engine::Vec2 screen) const;
    engine::Vec2 CalculateCoordinatesNoReformed(engine::Vec2 screen) const;
    bool IsInMap(float latitude, float longitude) const;
    bool IsInMap2(float latitude, float longitude) const;
    static float ReformAngle(float angle);

    void Zoom(float latitude, float longitude, float target);
    void Zoom(float latitude, float longitude);
    void ZoomAndReset(float latitude, float longitude);
    void Zoom(float target);
    void ZoomImmediate(float latitude, float longitude, float target);
    void ZoomImmediate(float latitude, float longitude);
    void ZoomImmediate(float target);

    float CameraSize() const;
    // Puts a pin's object over a point of the rig's frame, in front of the map.
    void PlacePinObject(engine::SceneObject& object, const engine::Vec3& rigPosition) const;
    // The pin with that id, or null.
    std::shared_ptr<MapPin> FindPin(const std::string& id) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Vec3 Map1Position() const;
    engine::Vec2 ScreenFraction(engine::Vec2 pixels) const;
    // The pool each pooled object came from.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject>>> lent_;
};
