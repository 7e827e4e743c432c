// The behaviour on every pin object: keeps the pin body at one screen size whatever the zoom and
// switches its detailed look with the zoom; shows the pin's texts.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class MapPin;

class PinBase : public engine::Behaviour {
public:
    float ZoomDetailLimit = 0.35f;
    engine::Ref<engine::SceneObject> Main;  // the pin body
    engine::Ref<engine::SceneObject> Area;  // an area ring, may be null
    float AreaSize = 0;
    engine::Ref<engine::SceneObject> Title, Description;  // 3-D texts, may be null
    std::shared_ptr<MapPin> mapPin;
    bool zoomDetailed = false;

    const std::shared_ptr<MapPin>& Pin() const { return mapPin; }
    void SetMapPin(std::shared_ptr<MapPin> pin);

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The active map's camera size; 1 without a map.
    static float MapSize();
    void ScaleMain(float scale);
    static void Show(const engine::Ref<engine::SceneObject>& o, bool on);
};
