// Airport labels.
#include "maps/pins/PinAirportLabel.h"

#include "engine/SceneObject.h"

using namespace engine;

void PinAirportLabel::LateUpdate() {
    // The pin turns its body by the runway's heading; only the symbol keeps that turn, so the text
    // stays level.
    if (!Main || !Symbol) return;
    const float z = Main->transform().localEulerAngles().z;
    if (z == 0) return;
    Symbol->transform().SetLocalEulerAngles(Vec3(0, 0, z));
    Main->transform().SetLocalEulerAngles(Vec3(0));
}
