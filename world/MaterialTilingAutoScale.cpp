// Tiling from the screen height, the reference camera's half height and the pixels per repeat.
#include "world/MaterialTilingAutoScale.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

void MaterialTilingAutoScale::Update() {
    auto* r = sceneObject().GetComponent<engine::Renderer>();
    engine::Camera* cam = RefCamera.get();
    if (!r || !cam || Height <= 0 || cam->orthographicSize <= 0) return;
    const engine::MaterialPtr m = r->sharedMaterial();
    if (!m) return;
    const float k = std::floor(static_cast<float>(engine::Screen::height) / Height / cam->orthographicSize);
    m->mainTextureScale = engine::Vec2(ScaleX * k, ScaleY * k);
}
