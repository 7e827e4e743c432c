// The markers' camera binding.
#include "cockpit/GUITargetMarks.h"

#include "core/Level.h"

engine::Ref<GUITargetMarks> GUITargetMarks::instance;

void GUITargetMarks::Awake() { instance.Reset(this); }

void GUITargetMarks::InitCamera() {
    Level* level = Level::ActiveLevel.get();
    BoundCamera = level ? level->MainCamera : engine::Ref<engine::SceneObject>();
}
