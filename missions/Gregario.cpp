// The wingman slot's wander and the placing of the wingman model on it.
#include "missions/Gregario.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Moves the slot at random around its home and puts the wingman model on it. The slot must already
// be in place when Awake runs, as its local position then becomes the centre of the wander.
// FixedUpdate and UpdateReplay both call Step before PlaceModel, so the model gets the new
// position; FixedUpdate does nothing during a replay.
void Gregario::Awake() {
    initialPos = transform().localPosition();
    direction = initialPos;
}

void Gregario::FixedUpdate() {
    const eGameState state = Master::GameState();
    if (Master::Replay() || (state != eGameState::MENU && state != eGameState::PLAYING && state != eGameState::INTRO))
        return;
    Step(Time::deltaTime());
    PlaceModel();
}

void Gregario::UpdateReplay(float deltaTime) {
    Step(deltaTime);
    PlaceModel();
}

void Gregario::Step(float dt) {
    timeleft -= dt;
    if (timeleft < 0) {
        // A new wander point; the slot waits for the next step to move toward it.
        Random& r = Random::Global();
        speed1 = r.Range(0.5f, 1.0f);
        timeleft = r.Range(0.2f, 1.5f);
        const float x = r.Range(-range, range), y = r.Range(-range, range), z = r.Range(-range, range);
        direction1 = initialPos + Vec3(x, y, z);
        return;
    }
    Level* level = Level::ActiveLevel.get();
    ::Aircraft* player = level ? level->ActiveAircraft.get() : nullptr;
    if (player && player->Stato != eAereoState::INVOLO) {
        transform().SetLocalPosition(initialPos);
        return;
    }
    const float k = Clamp(dt * 10, 0.0f, 1.0f);
    // The target itself glides: at a dt of 0.02 it closes a fifth of the gap to direction1 per
    // step, so a new wander point bends the path instead of breaking it.
    direction += (direction1 - direction) * k;
    speed = Lerp(speed, speed1, dt * 10);
    transform().SetLocalPosition(MoveTowards(transform().localPosition(), direction, speed * dt));
}

void Gregario::PlaceModel() {
    // Aircraft is the member here and hides the class of that name, which is why Step writes
    // ::Aircraft.
    SceneObject* model = Aircraft.get();
    if (!model) return;
    const Quat rotation = RotationRef ? RotationRef->transform().rotation() : transform().rotation();
    model->transform().SetPositionAndRotation(transform().position(), rotation);
}
