// The flight-path marker's projection.
#include "cockpit/instruments/hudfpm.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "vehicles/Aircraft.h"

namespace {
// Projects a point far along the velocity onto the screen and eases the marker toward it.
// FixedUpdate gets the goal in pixels from Goal, converts it to the widget's units, then blends
// from the present position. It does nothing unless the game is being played and a vehicle exists.
constexpr float kAhead = 30000;  // m: far enough that the marker shows a direction

const engine::Camera* CockpitCamera() {
    if (Level* level = Level::ActiveLevel.get())
        if (level->CockpitCamera) return level->CockpitCamera->GetComponent<engine::Camera>();
    return engine::Camera::main();
}
}  // namespace

engine::Vec2 hudfpm::Goal(const engine::Camera* camera, const engine::Vec3& position, const engine::Vec3& velocity,
                          int w, int h) {
    // Tested before normalizing, since a speed near zero gives no usable direction; at 1 m/s or
    // less the goal is the centre.
    if (!camera || engine::Magnitude(velocity) <= 1) return engine::Vec2(0);
    const engine::Vec3 p = camera->WorldToScreenPoint(position + engine::Normalize(velocity) * kAhead);
    // Moves the origin to the screen centre: x of 1160 on a 1920 pixel wide screen becomes 200.
    return engine::Vec2(p.x - w / 2.0f, p.y - h / 2.0f);
}

void hudfpm::FixedUpdate() {
    if (Master::GameState() != eGameState::PLAYING) return;
    Aircraft* a = instruments::Vehicle();
    if (!a) return;
    engine::Vec2 goal = Goal(CockpitCamera(), a->transform().position(), a->Velocity, engine::Screen::width,
                             engine::Screen::height);
    // Pixels to the widget's own units, so the marker sits right at any window size.
    if (auto* w = sceneObject().GetComponent<engine::Widget>(); w && w->unitsPerPixel() > 0) goal *= w->unitsPerPixel();
    const engine::Vec2 at = instruments::LocalPosition(sceneObject());
    // A step of 0.02 s closes a tenth of the remaining gap; the clamp keeps a long step from
    // overshooting.
    const float t = engine::Clamp01(5 * engine::Time::fixedDeltaTime());
    instruments::SetLocalPosition(sceneObject(), at + (goal - at) * t);
}
