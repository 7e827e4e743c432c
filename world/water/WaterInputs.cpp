// The sea behaviours' shared inputs.
#include "world/water/WaterInputs.h"

#include <cmath>

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/WaterSurface.h"
#include "world/SceneVehicle.h"

namespace water {

// Looks up the water surface and vehicle, and does the offset arithmetic for the sea's maps.
// WaveScroll::Add keeps the running sums and returns them as floats, which PublishWaveOffsets
// turns into shader values. The lookups give null or the origin when nothing is found, so callers
// check the surface but can use the position directly.
engine::WaterSurface* SurfaceOf(engine::SceneObject& o) { return o.GetComponentInChildren<engine::WaterSurface>(true); }

engine::Material* MaterialOf(engine::SceneObject& o) {
    engine::WaterSurface* s = SurfaceOf(o);
    return s ? s->material.get() : nullptr;
}

engine::Vec3 VehiclePosition() {
    engine::SceneObject* v = SceneVehicle();
    return v ? v->transform().position() : engine::Vec3(0);
}

engine::Vec2 WaterMapOffset(const engine::Vec3& vehicle, const engine::Vec2& tile) {
    // At tile 2 and x = 30000 this gives -1 - 0.5 = -1.5; the second term is zero at tile 1.
    return {-tile.x * vehicle.x / 60000 - (tile.x - 1) * 0.5f, -tile.y * vehicle.z / 60000 - (tile.y - 1) * 0.5f};
}

engine::Vec4 Wrap01(const engine::Vec4& v) {
    engine::Vec4 w;
    for (int i = 0; i < 4; ++i) {
        w[i] = v[i] - std::floor(v[i]);
        if (w[i] >= 1) w[i] = 0;  // a tiny negative value rounds up to 1
    }
    return w;
}

engine::Vec4 WaveScroll::Add(const engine::Vec4& shown, const engine::Vec4& speed, const engine::Vec3& v, double k) {
    const double slide[4] = {v.x, v.z, v.x, v.z};
    engine::Vec4 out;
    for (int i = 0; i < 4; ++i) {
        // The narrowed sum equals the last returned value unless the owner changed it or rounding
        // to 1 was returned as 0; then the sum restarts from the shown value.
        if (static_cast<float>(sum_[i]) != shown[i]) sum_[i] = shown[i];
        const double s = sum_[i] + (static_cast<double>(speed[i]) + slide[i]) * k;
        // Subtracting the floor also wraps backward scrolling: -0.25 becomes 0.75.
        sum_[i] = s - std::floor(s);
        out[i] = static_cast<float>(sum_[i]);
        if (out[i] >= 1) out[i] = 0;
    }
    return out;
}

void PublishWaveOffsets(engine::Material& m, const engine::Vec4& offset, float waveScale) {
    using engine::Mat4;
    using engine::Vec3;
    m.SetVector("_WaveOffset", offset);
    const float s = waveScale != 0 ? 1 / waveScale : 1;
    // The scale applies before the translation, so the offset itself is not scaled. A waveScale of
    // 0.5 gives 2 here and 0.9 for the second map.
    m.SetMatrix("_WaveMatrix", glm::scale(glm::translate(Mat4(1), Vec3(offset.x, offset.y, 0)), Vec3(s, s, 1)));
    m.SetMatrix("_WaveMatrix2",
                glm::scale(glm::translate(Mat4(1), Vec3(offset.z, offset.w, 0)), Vec3(0.45f * s, 0.45f * s, 0.45f)));
}

void RegisterAsOcean(engine::SceneObject& o) {
    if (Level* level = Level::ActiveLevel.get()) level->Ocean.Reset(&o);
}

}  // namespace water
