// A walking soldier: its few steps, its ride and its standing still.
#include "missions/Seal.h"

#include "core/Master.h"
#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void Seal::Start() {
    if (!SoldierAnimation) SoldierAnimation.Reset(sceneObject().GetComponentInChildren<engine::Animation>());
}

void Seal::OnCollisionEnter(const engine::Collision& c) {
    if (c.collider) Touched(*c.collider);
}

void Seal::Touched(engine::Collider& other) {
    if (Master::GameState() != eGameState::PLAYING) return;
    // Rounds and ropes pass by; anything else carries the soldier along.
    const std::string& tag = other.sceneObject().tag();
    if (tag == "Bullet" || tag == "Radar") return;
    // Its own parts (and anything below it) cannot carry it.
    for (const engine::SceneObject* o = &other.sceneObject(); o; o = o->parent())
        if (o == &sceneObject()) return;
    transform().SetParent(&other.transform(), true);
}

void Seal::Update() {
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft >= 0) {
        transform().SetPosition(transform().position() + transform().forward() * (kWalkSpeed * engine::Time::deltaTime()));
        return;
    }
    if (SoldierAnimation) SoldierAnimation->Play("stand");
    for (auto* c : sceneObject().GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
    if (auto* body = sceneObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    SetEnabled(false);
}
