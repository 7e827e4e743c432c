// The sea surface's state.
#include "engine/render/WaterSurface.h"

#include "engine/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// Chooses the water quality in force and samples the sea's height. The reflective keyword is
// tested first, so it wins when both are on; the wave field is built at first use.
WaterQuality WaterSurface::EffectiveQuality() const {
    if (Shader::IsKeywordEnabled("WATER_REFLECTIVE")) return WaterQuality::Reflective;
    if (Shader::IsKeywordEnabled("WATER_SIMPLE")) return WaterQuality::Simple;
    return quality;
}

const WaveField& WaterSurface::waves() {
    if (!built_) Rebuild();
    return field_;
}

float WaterSurface::SampleHeight(float x, float z, float t) {
    return sceneObject().transform().position().y + waves().HeightAt(x, z, t);
}

}  // namespace engine
