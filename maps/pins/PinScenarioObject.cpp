// Scenario object pins.
#include "maps/pins/PinScenarioObject.h"

#include "engine/SceneObject.h"
#include "maps/MapPin.h"

using namespace engine;

// Shows one of three looks, with ApplyLook testing selected before zoomDetailed so that selection
// wins at any zoom. Awake hides the unselected looks and the texts until Start turns the icons and
// picks a look. After that SetSelected redraws at once, and Update redraws an unselected pin.
void PinScenarioObject::Awake() {
    PinSelectable::Awake();
    Show(GoNormal, false);
    Show(Title, false);
    Show(Description, false);
    Show(GoMini, false);
}

void PinScenarioObject::Start() {
    const float angle = mapPin ? -mapPin->Angle : 0;
    for (const auto* o : {&GoNormal, &GoMini, &GoSelected})
        if (*o) (*o)->transform().SetLocalEulerAngles(Vec3(0, 0, angle));
    ApplyLook();
}

void PinScenarioObject::ApplyLook() {
    if (selected) {
        Show(GoSelected, true);
        Show(Title, true);
        Show(Description, true);
        Show(GoNormal, false);
        Show(GoMini, false);
        return;
    }
    Show(GoSelected, false);
    Show(GoNormal, zoomDetailed);
    Show(Title, zoomDetailed);
    Show(Description, zoomDetailed);
    Show(GoMini, !zoomDetailed);
}

void PinScenarioObject::Update() {
    // The base goes first because ApplyLook reads the zoomDetailed it keeps current.
    PinBase::Update();
    if (!selected) ApplyLook();
}

void PinScenarioObject::SetSelected(bool on) {
    selected = on;
    ApplyLook();
}
