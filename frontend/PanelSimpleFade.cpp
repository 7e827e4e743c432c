// The panel and widget fades.
#include "frontend/PanelSimpleFade.h"

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"

namespace {
// Drives two fades from Update, each writing to the widget on its own object. The panel fade runs
// from StartFade, which OnEnable calls when autoStart is set, and keeps going while game time is
// paused; the colour fade restarts on each enable and follows game time.
engine::Widget* WidgetOf(engine::Behaviour& b) { return b.sceneObject().GetComponent<engine::Widget>(); }
}  // namespace

void PanelSimpleFade::Awake() {
    if (engine::Widget* p = WidgetOf(*this)) p->alpha = inverse ? 0.0f : 1.0f;
    if (inverse) sceneObject().SetActive(false);  // it fades in when something shows it
}

void PanelSimpleFade::OnEnable() {
    if (autoStart) StartFade();
}

void PanelSimpleFade::StartFade() {
    if (engine::Widget* p = WidgetOf(*this)) p->alpha = inverse ? 0.0f : 1.0f;
    started = true;
    startTime = engine::Time::realtimeSinceStartup();
}

void PanelSimpleFade::Update() {
    if (!started) return;
    // For a fade of 2 s, 0.5 s in gives p = 0.25, so alpha is 0.75 going out or 0.25 coming in. A
    // zero or negative duration finishes on the first Update.
    const float p = timeToFade > 0 ? engine::Clamp01(static_cast<float>(engine::Time::realtimeSinceStartup() - startTime) / timeToFade) : 1.0f;
    if (engine::Widget* w = WidgetOf(*this)) w->alpha = inverse ? p : 1 - p;
    if (p < 1) return;
    // Cleared before the message goes out, so a receiver can call StartFade again without having
    // it cancelled here.
    started = false;
    if (engine::SceneObject* target = AtEndTargetObject.get(); target && !AtEndTargetMessage.empty())
        target->SendMessage(AtEndTargetMessage);
}

void UIWidgetSimpleFadeIn::OnEnable() {
    if (engine::Widget* w = WidgetOf(*this)) w->color = from;
    start = engine::Time::time();
}

void UIWidgetSimpleFadeIn::Update() {
    if (start <= 0) return;  // started at game time 0 stays at `from`, as the idle mark says
    const float p = TimeToFade > 0 ? engine::Clamp01(static_cast<float>(engine::Time::time() - start) / TimeToFade) : 1.0f;
    if (engine::Widget* w = WidgetOf(*this)) w->color = engine::Color::Lerp(from, to, p);
    if (p >= 1) start = 0;
}
