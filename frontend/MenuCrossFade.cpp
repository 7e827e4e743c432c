// The cross-fade steps.
#include "frontend/MenuCrossFade.h"

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"

// Moves a panel's alpha out and back on real time and tells the target when the middle and the end
// are reached. CrossFade() puts the panel at its resting alpha and arms step 0; Update() then
// eases towards the far value, turns round at a threshold and goes idle at step 2.
void MenuCrossFade::CrossFade() {
    // Restarting the clock keeps the idle time since the last fade out of the first dt.
    lastrealtime = engine::Time::realtimeSinceStartup();
    step = 0;
    panel.Reset(sceneObject().GetComponent<engine::Panel>());
    engine::Panel* p = panel.get();
    if (ModeIn) {
        if (p) p->alpha = 1;
        SetEnabled(true);
    } else {
        if (p) p->alpha = 0;
        sceneObject().SetActive(true);
    }
}

void MenuCrossFade::Send(const char* message) {
    if (engine::SceneObject* target = Target.get()) target->SendMessage(message);
}

void MenuCrossFade::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    const float dt = static_cast<float>(now - lastrealtime);
    lastrealtime = now;
    engine::Panel* p = panel.get();
    if (!p || step >= 2) return;
    float& a = p->alpha;
    // Each threshold is tested before this frame's change, so a message follows the crossing by a frame.
    if (ModeIn) {
        if (step == 0) {
            if (a > 0.3f) a = engine::Lerp(a, 0.0f, dt * 10);
            else step = 1, Send("CrossFadeMiddle");
        } else if (a < 0.9f) {
            a = engine::Lerp(a, 1.0f, dt * 7);
        } else {
            // The fade is idle and switched off before the message goes out, so a handler that
            // calls CrossFade() again is not undone here.
            step = 2, a = 1;
            SetEnabled(false);
            Send("CrossFadeEnd");
        }
        return;
    }
    if (step == 0) {
        if (a < 0.7f) a = engine::Lerp(a, 1.0f, dt * 10);
        else step = 1, Send("CrossFadeMiddle");
    } else if (a > 0.1f) {
        a = engine::Lerp(a, 0.0f, dt * 7);
    } else {
        step = 2, a = 0;
        sceneObject().SetActive(false);
        Send("CrossFadeEnd");
    }
}
