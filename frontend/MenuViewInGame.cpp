// The in-level map mode.
#include "frontend/MenuViewInGame.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void MenuViewInGame::Map() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    level->MapMode = !level->MapMode;
    if (level->MapMode) {
        level->SetView(2);
        if (level->Controls) level->Controls->SetActive(false);
    } else {
        level->SetView(level->CameraView);
        if (level->Controls) level->Controls->SetActive(true);
        engine::Time::SetTimeScale(1);
    }
}
