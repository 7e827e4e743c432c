// The marker's target, camera and placement.
#include "cockpit/GUITargetMark.h"

#include <cmath>
#include <limits>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "vehicles/Aircraft.h"
#include "world/TW_NavigationManager.h"

namespace {
constexpr float kHalfPi = 1.57079632679f;
constexpr float kEdgeShare = 0.9f;  // the arrow sits 90 % of the way from the centre to the edge

bool OnScreen(const GUITargetMark::Sight& s) {
    return s.screen.z > 0 && s.screen.x >= 0 && s.screen.x <= s.width && s.screen.y >= 0 && s.screen.y <= s.height;
}

// The arrow toward a point off-screen or behind, on a rectangle at 90 % of the screen.
GUITargetMark::View Arrow(const GUITargetMark::Sight& s) {
    GUITargetMark::View v;
    const float a = std::atan2(s.screen.x - s.width / 2, s.height / 2 - s.screen.y) + (s.screen.z > 0 ? -kHalfPi : kHalfPi);
    const float c = std::cos(a), sn = std::sin(a);
    // The distance from the centre to the edge of a unit square along (cos a, sin a).
    float t = std::numeric_limits<float>::infinity();
    for (float cand : {-0.5f / c, 0.5f / c, -0.5f / sn, 0.5f / sn})
        if (cand > 0 && cand < t) t = cand;
    v.symbol = GUITargetMark::Symbol::Arrow;
    v.position = engine::Vec2(c * kEdgeShare * t * s.width, sn * kEdgeShare * t * s.height);
    v.rotation = a * engine::kRad2Deg;
    return v;
}
}  // namespace

GUITargetMark::View GUITargetMark::Place(const Sight& s) {
    View v;
    const engine::Vec2 centred(s.screen.x - s.width / 2, s.screen.y - s.height / 2);
    if (s.current) {
        if (OnScreen(s)) {
            v.position = centred;
            if (s.distance > s.onDistance) {
                v.symbol = Symbol::Waypoint;
                v.text = engine::Format(Master::AppCulture(), "{0:0.0}", s.distance / 1852.0f);
            } else if (s.airTarget) {
                v.symbol = Symbol::Target;
            }
            return v;
        }
        if (!s.airTarget && s.distance <= s.onDistance) return v;
        return Arrow(s);
    }
    if (s.mainTarget && OnScreen(s) && s.distance < s.nameDistance) {
        v.position = centred;
        v.text = s.name;
    }
    return v;
}

void GUITargetMark::Start() {
    if (!image) image.Reset(sceneObject().GetComponent<engine::Sprite>());
    InitCamera();
}

void GUITargetMark::InitCamera() {
    Level* level = Level::ActiveLevel.get();
    const engine::Ref<engine::SceneObject>* view = nullptr;
    if (level) view = level->currentView == 1 || level->currentView == 2 ? &level->CockpitCamera : &level->MainCamera;
    engine::Camera* camera = view && *view ? (*view)->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !camera->isActiveAndEnabled()) camera = engine::Camera::main();
    // Without a level, the cockpit views draw through the seat's camera: the first one that draws.
    if (!camera)
        for (engine::Camera* c : engine::Camera::allCameras())
            if (!c->targetTexture && !c->renderOnDemand && c->rect.width >= 1) {
                camera = c;
                break;
            }
    MainCamera.Reset(camera);
}

void GUITargetMark::SetTargetTag(TargetTag* target) { targetTag.Reset(target); }

void GUITargetMark::FixedUpdate() {
    // The window may have been resized: the screen rectangle follows it.
    screenEdgeRect = engine::Vec4(0, 0, engine::Screen::width, engine::Screen::height);
    View v;
    TargetTag* tag = targetTag.get();
    // A view switched without telling the markers (a free flight has no level) leaves a camera
    // that no longer draws: the marker takes the view's camera again.
    if (!MainCamera || !MainCamera->isActiveAndEnabled()) InitCamera();
    engine::Camera* camera = MainCamera.get();
    Aircraft* vehicle = instruments::Vehicle();
    if (Master::GameState() == eGameState::PLAYING && tag && camera) {
        TW_NavigationManager* nav = TW_NavigationManager::instance.get();
        Sight s;
        const engine::Vec3 at = tag->transform().position();
        s.screen = camera->WorldToScreenPoint(at);
        s.width = screenEdgeRect.z;
        s.height = screenEdgeRect.w;
        s.distance = vehicle ? engine::Distance(vehicle->transform().position(), at) : 0.0f;
        s.current = nav && nav->CurrentTargetTag() == tag;
        s.airTarget = tag->IsAirTarget;
        s.mainTarget = tag->IsMainTarget;
        s.onDistance = tag->OnDistance;
        s.nameDistance = tag->Distance;
        s.name = tag->Name;
        v = Place(s);
    }
    Apply(v);
}

void GUITargetMark::Apply(const View& v) {
    shown_ = v;
    auto* w = sceneObject().GetComponent<engine::Widget>();
    // Pixels to the marker's own units, so it sits right at any window size.
    const float units = w && w->unitsPerPixel() > 0 ? w->unitsPerPixel() : 1.0f;
    if (w) {
        w->position = v.position * units;
        w->rotation = v.rotation;
    }
    if (engine::Sprite* img = image.get()) {
        img->SetEnabled(v.symbol != Symbol::None);
        if (v.symbol == Symbol::Waypoint) img->SetSprite(Waypoint);
        if (v.symbol == Symbol::Target) img->SetSprite(Target);
        if (v.symbol == Symbol::Arrow) img->SetSprite(TargetDistance);
    }
    if (engine::Label* text = TargetText.get()) {
        text->SetEnabled(!v.text.empty());
        if (text->text() != v.text) text->SetText(v.text);
    }
}
