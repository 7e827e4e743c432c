// Scaling the particle systems from their stored values.
#include "vehicles/Scale.h"

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

std::vector<engine::Vec2> Scale::ConvertStartSpeed(float i_MinSpeed, float i_MaxSpeed, float scale) {
    return {engine::Vec2(0, i_MinSpeed * scale), engine::Vec2(1, i_MaxSpeed * scale)};
}

void Scale::Store() {
    minsize.clear();
    maxsize.clear();
    scaleBackUp.clear();
    StartSpeed.clear();
    for (const auto& ref : particleSys) {
        const engine::ParticleSystem* ps = ref.get();
        minsize.push_back(ps ? ps->minParticleSize : 0);
        maxsize.push_back(ps ? ps->maxParticleSize : 0);
        scaleBackUp.push_back(ps ? ps->transform().localScale() : engine::Vec3(1));
        // A constant start speed is kept as a flat curve, so it scales the same way.
        if (!ps) StartSpeed.push_back({});
        else if (ps->startSpeedCurve.empty()) StartSpeed.push_back(ConvertStartSpeed(ps->startSpeed, ps->startSpeed, 1));
        else StartSpeed.push_back(ps->startSpeedCurve);
    }
    firstUpdate = false;
}

void Scale::UpdateScale() {
    if (firstUpdate) Store();
    for (size_t i = 0; i < particleSys.size() && i < StartSpeed.size(); ++i) {
        engine::ParticleSystem* ps = particleSys[i].get();
        if (!ps) continue;
        ps->minParticleSize = scale * minsize[i];
        ps->maxParticleSize = scale * maxsize[i];
        ps->transform().SetLocalScale(scaleBackUp[i] * scale);
        // The stored curve read at the start and the end of the cycle.
        const std::vector<engine::Vec2>& stored = StartSpeed[i];
        ps->startSpeedCurve = ConvertStartSpeed(engine::ParticleSystem::CurveAt(stored, 0, ps->startSpeed),
                                                engine::ParticleSystem::CurveAt(stored, 1, ps->startSpeed), scale);
    }
}
