// The engine failure switches.
#include "cockpit/bindings/GUI_EngineSwitch.h"

#include <string>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void GUI_EngineSwitch::Awake() {
    AnswerMessage("OnSwitch", [this] { OnSwitch(true); });
}

void GUI_EngineSwitch::OnSwitch(bool /*value*/) {
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    if (!a) return;
    // A negative index reaches no engine; an index past the vehicle's engines is refused by the
    // engine manager, so a layout made for a twin never touches memory of a single.
    if (engineIndex < 0) {
        engine::Log::Warning(std::string(Command()) + ": no engine " + std::to_string(engineIndex));
        return;
    }
    if (a->sceneObject().BroadcastMessage(Command(), engineIndex) == 0)
        engine::Log::Warning(std::string(Command()) + ": the vehicle has no engine manager");
}
