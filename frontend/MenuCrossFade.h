// The two-step fade of a panel used for page switches: towards its middle the old page is covered
// and "CrossFadeMiddle" goes to the target, at its end "CrossFadeEnd". It runs on real time, so
// pages shown while the game stands still fade too.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Panel;
class SceneObject;
}  // namespace engine

class MenuCrossFade : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Target;  // receives the two messages
    // In mode the panel dips from 1 and comes back (the component switches itself off when idle);
    // overlay mode raises a covering panel from 0 and lowers it (the object hides when idle).
    bool ModeIn = true;

    double lastrealtime = 0;
    int step = 2;  // 0 towards the middle, 1 towards the end, 2 idle
    engine::Ref<engine::Panel> panel;

    void CrossFade();
    void Update() override;
    bool running() const { return step < 2; }

private:
    void Send(const char* message);
};
