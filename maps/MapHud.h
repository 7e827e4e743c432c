// The head-up mini map: the map rig centred on the vehicle at a close zoom, re-centred when the
// terrain moves to another quadro block or mode, and turned with the heading every frame.
#pragma once

#include "core/utilities/UpdateEveryBase.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
class SceneObject;
class Widget;
}  // namespace engine
class MapManager;

class MapHud : public UpdateEveryBase {
public:
    engine::Ref<engine::SceneObject> Map;
    engine::MaterialPtr MapMercatorMaterial, MapPolarMaterial;
    engine::Ref<MapManager> ActiveMapManager;
    engine::Ref<engine::SceneObject> List;
    engine::Ref<engine::Camera> mapMainCamera, mapBackCamera;
    // The head-up layout's frame the mini map is drawn in; the camera's viewport follows it.
    engine::Ref<engine::Widget> Frame;
    int lastQuadroX = -1, lastQuadroY = -1;
    bool lastPolar = true;
    static constexpr float kZoom = 0.05f;
    static constexpr const char* kWorldTexture = "maps/hud/world";
    // The control of the head-up layouts that frames the mini map.
    static constexpr const char* kFrameControl = "MiniMap";

    void Rebuild();
    // The head-up layout's frame, looked up until one shows.
    void FindFrame();
    void UpdateEvery() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
