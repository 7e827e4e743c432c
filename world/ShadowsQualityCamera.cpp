// Sets the engine's shadow distance for this camera, on tiers with real-time shadows only.
#include "world/ShadowsQualityCamera.h"

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/render/RenderSettings.h"

void ShadowsQualityCamera::LateUpdate() {
    if (!QualitySet::RealtimeShadows()) return;
    float& distance = engine::QualitySettings::shadowDistance;
    if (!Master::Replay()) distance = value;
    else if (distance != kReplayDistance) distance = kReplayDistance;
}
