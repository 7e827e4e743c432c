// The demonstration scene.
#include "app/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// Builds three boxes that circle at growing radii and, for a drawn run, adds the sea, sun, fog and
// camera. BuildDemoScene only sets this up; the components then move things by themselves, Circler
// on the fixed step and LookAround once per frame from the horizontal axis. They share no state.
class LookAround : public engine::Behaviour {
public:
    void Update() override {
        heading_ += engine::Input::GetAxis("Horizontal") * 60 * engine::Time::deltaTime();
        transform().SetEulerAngles({12, heading_, 0});
    }

private:
    float heading_ = 0;
};

void Draw(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh) {
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

}  // namespace

void Circler::FixedUpdate() {
    angle_ += speed_ * engine::Time::deltaTime();
    transform().SetPosition({radius_ * std::sin(angle_), height_, radius_ * std::cos(angle_)});
    // The heading is the tangent of the circle: at angle 0 the object is at +z from the centre and
    // faces 90 degrees, along +x, the way it is about to move.
    transform().SetEulerAngles({0, angle_ * engine::kRad2Deg + 90, 0});
}

void BuildDemoScene(engine::Runtime& rt, bool drawable) {
    using namespace engine;
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = rt.CreateObject("Demo" + std::to_string(i));
        // Radius grows as angular speed falls, so all three move equally fast: 60 * 0.5, 120 *
        // 0.25 and 180 * 0.167 are each 30 units a second.
        o.AddComponent<Circler>(60.0f * (i + 1), 0.5f / (i + 1), 20.0f);
        if (drawable) Draw(o, Primitives::Box({6, 2, 14}, {0.8f, 0.8f, 0.75f, 1}));
    }
    // Without drawing, the global RenderSettings below stay untouched.
    if (!drawable) return;
    Draw(rt.CreateObject("Ocean"), Primitives::Plane(4000, 4000, {0.1f, 0.3f, 0.5f, 1}));
    SceneObject& cam = rt.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().farClipPlane = 5000;
    cam.transform().SetPosition({0, 60, -260});
    cam.AddComponent<LookAround>();
    SceneObject& sun = rt.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50, 30, 0});
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::fogDensity = 0.0006f;
    RenderSettings::fogColor = {0.45f, 0.62f, 0.85f, 1};
    RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};
}

}  // namespace app
