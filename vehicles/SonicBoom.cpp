// One boom per passage above the speed of sound, re-armed only well below it, so hovering
// round 330 m/s does not repeat it.
#include "vehicles/SonicBoom.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "vehicles/Aircraft.h"

bool SonicBoom::Latch(bool& match, const AircraftBase& vehicle) {
    if (!Master::Replay() && vehicle.Stato == eAereoState::INVOLO && vehicle.Velocita > kBoomSpeed &&
        engine::Time::timeSinceLevelLoad() > kQuietStart) {
        if (match) return false;
        match = true;
        return true;
    }
    if (vehicle.Velocita < kRearmSpeed) match = false;
    return false;
}

void SonicBoom::Start() { sonicBoom.Reset(sceneObject().GetComponent<engine::AudioSource>()); }

void SonicBoom::FixedUpdate() {
    Level* level = Level::ActiveLevel.get();
    const Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    if (vehicle && Latch(Match1, *vehicle) && sonicBoom) sonicBoom->Play();
}
