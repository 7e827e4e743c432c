// The engine model behind the instruments: speed and heat chase their targets for the state.
#include "vehicles/Engine.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Engine::Awake() {
    if (engine::SceneObject* fire = sceneObject().FindChild("Engine_Fire")) FireEffect.Reset(fire);
    if (engine::SceneObject* smoke = sceneObject().FindChild("Engine_Smoke")) SmokeEffect.Reset(smoke);
    fireShown_ = FireEffect && FireEffect->activeSelf();
    smokeShown_ = SmokeEffect && SmokeEffect->activeSelf();
}

void Engine::Start() { currentRotation = minRPM; }

void Engine::Update() { Step(engine::Time::deltaTime()); }

void Engine::Step(float dt) {
    if (!fan) return;
    const int s = Index(state);
    const float heat = EngineTempMultiplier[s];
    currentTemp = engine::Lerp(currentTemp, heat * normalTemp, dt * engine::Lerp(heat, 1, efficency));
    const float target = requestPower * EngineStateMultiplier[s] * maxRPM + minRPM * EngineMinRotationMultiplier[s];
    currentRotation = engine::Lerp(currentRotation, target, dt);
    fan->transform().Rotate(axis, dt * currentRotation * 60);
}

void Engine::FireEngine() {
    // The switch remembers the fire itself, so an engine without a fire effect still toggles.
    fireShown_ = !fireShown_;
    if (FireEffect) FireEffect->SetActive(fireShown_);
    state = fireShown_ ? EngineState::Fired : EngineState::Started;
    // An engine whose fire was put out stays dead: no oil and no power.
    efficency = 0;
}

void Engine::BrokeEngine() {
    smokeShown_ = !smokeShown_;
    if (SmokeEffect) SmokeEffect->SetActive(smokeShown_);
    state = fireShown_ ? EngineState::Fired : EngineState::Inefficient;
    efficency = smokeShown_ ? 0.3f : 1;
}

float Engine::getResultPower() const { return requestPower * efficency * EngineStateMultiplier[Index(state)]; }

float Engine::getCurrentPSI() const {
    return (engine::Clamp01(currentRotation / maxRPM) * maxPSI + (1 - efficency) * (1 - maxPSI)) *
           EngineStateMultiplier[Index(state)];
}
