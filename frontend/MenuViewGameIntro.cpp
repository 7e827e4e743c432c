// Skipping the intro.
#include "frontend/MenuViewGameIntro.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "missions/TSequencer.h"

// Stops every sequencer found in the scene, so whichever sequence is running gets skipped.
void MenuViewGameIntro::StartMission() {
    for (TSequencer* s : sceneObject().scene().runtime().FindObjectsOfType<TSequencer>()) s->Stop();
}
