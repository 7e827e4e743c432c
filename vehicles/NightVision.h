// The night-vision look of a camera: a green, grainy image-intensifier picture drawn over what the
// camera sees, optionally with the camera's layers and near plane swapped while it is on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class Camera;
class SceneObject;
struct ImageEffect;
}  // namespace engine

class NightVision : public engine::Behaviour {
public:
    static constexpr const char* kShader = "ImageEffects/NightVision";

    std::string shader;  // set on the first frame
    bool AdjustCameraParameters = false;
    uint32_t NightMask = 0xFFFFFFFFu;
    float NightNearClipPlane = 0.3f;
    engine::Color luminence{0.2f, 1, 0.3f, 1};  // its green part sets the gain
    float noiseFactor = 0.005f;
    // The camera's own values while the effect is on.
    uint32_t originalMask = 0xFFFFFFFFu;
    float originalNearClipPlane = 0.3f;

    // Puts the effect, switched off, on a camera object; the night-identification step and the
    // free flight's key switch it on.
    static NightVision& AddTo(engine::SceneObject& camera);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The camera's pass of this effect, or null.
    engine::ImageEffect* effect() const;

private:
    bool saved_ = false;  // the camera's values are held in the originals
    engine::Camera* camera() const;
    engine::ImageEffect& Pass();
};
