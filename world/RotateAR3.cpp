// Game-time spin: it stops with the game.
#include "world/RotateAR3.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void RotateAR3::Update() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + Speed * engine::Time::deltaTime());
}
