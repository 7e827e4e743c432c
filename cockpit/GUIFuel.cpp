// The fuel gauge's refresh.
#include "cockpit/GUIFuel.h"

#include "core/Level.h"
#include "engine/Math.h"
#include "vehicles/Aircraft.h"

void GUIFuel::Start() {
    AnswerMessage("UpdateImmediate", [this] { UpdateImmediate(); });
    InvokeRepeating("UpdateImmediate", 0, kRefreshPeriod);
}

void GUIFuel::UpdateImmediate() {
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    if (!a || a->InitialFuel <= 0) return;
    Value = engine::Clamp01(a->FuelLeft / a->InitialFuel);
}
