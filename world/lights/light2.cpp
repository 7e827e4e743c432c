// The copying light.
#include "world/lights/light2.h"

#include "engine/SceneObject.h"
#include "engine/render/Light.h"

// Start finds the light on this object as the target, and Update skips the copy when either light
// is missing or both are the same one.
void light2::Start() { light.Reset(sceneObject().GetComponent<engine::Light>()); }

void light2::Update() {
    engine::Light* from = mainlight.get();
    engine::Light* to = light.get();
    if (!from || !to || from == to) return;
    to->transform().SetRotation(from->transform().rotation());
    to->intensity = from->intensity;
    to->color = from->color;
    to->flare = from->flare;
}
