// Lowering the flaps.
#include "core/steps/LevelStep_FlapsDown.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Flaps already beyond 35 before the message complete the step as soon as Displayed is set.
void LevelStep_FlapsDown::Update() {
    LevelStep::Update();
    if (Aircraft* a = Vehicle(); a && Displayed && a->Flaps > 35) Complete(true, true);
}
