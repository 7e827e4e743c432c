// A small snapshot of what a camera sees, shown on a texture widget and blurred one pass a frame
// for eleven frames, after which another object is told that the blur is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class UiTexture;
}  // namespace engine

class ScreenBlurBase : public engine::Behaviour {
public:
    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 255;
        bool operator==(const Color32&) const = default;
    };
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    static constexpr int kLastPass = 10;  // passes 0..10: eleven in all

    engine::Ref<engine::UiTexture> uiTexture;
    engine::Ref<engine::Camera> sourceCamera;
    engine::Ref<engine::SceneObject> AtEndTargetObject;
    std::string AtEndTargetMessage;

    engine::TexturePtr captured;
    std::vector<Color32> colors;  // the snapshot's pixels, bottom row first
    int times = 0;
    bool bluring = false;
    int width = 0, height = 0;

    ~ScreenBlurBase() override;

    // About an eighth of the screen in even numbers of pixels, never under 2 × 2 (a tiny window
    // would otherwise give an empty snapshot).
    static Size SnapshotSize(int screenWidth, int screenHeight);
    // One in-place pass over the inner pixels, bottom row up and left to right, so each pixel
    // already sees the new values of its left neighbour and of the row below; the border keeps
    // what was captured.
    static void BlurPass(std::vector<Color32>& pixels, int w, int h);

    engine::TexturePtr GetBlurredTexture() const { return captured; }
    // Takes a picture as the snapshot and starts blurring it (what a drawn snapshot arrives as).
    void Capture(const engine::Image& picture);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Called just before and just after the source camera's picture is taken.
    virtual void InitCamera() {}
    virtual void UnsetCamera() {}
    virtual void DoAtEnd();

private:
    // The camera that draws the snapshot: the source camera's settings, pose and picture at that
    // moment, into a target of the snapshot's size, drawn once and read back.
    void TakeSnapshot();
    void DropSnapshotCamera();
    void ApplyColors();

    std::unique_ptr<engine::RenderTexture> target_;
    engine::Ref<engine::SceneObject> snapshotCamera_;
};
