// Buoyancy box sampling.
#include "vehicles/FloatableBox.h"

#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/SeaSurface.h"

// Awake fixes the grid and the mass each cell stands for; Calculate then tests every cell centre
// against the sea and adds up the wet ones. A Size changed later needs Awake again, because the
// cell positions follow it but the stored mass does not.
void FloatableBox::Awake() {
    subdivision = QualitySet::GlobalLevel() > 1 ? Subdivision : SubdivisionLow;
    totalVolume_ = Size.x * Size.y * Size.z * kWaterDensity;
    // A 1 m cube at 4 samples per axis gives 1000 / 64 = 15.625 kg a cell.
    subVolume = subdivision > 0 ? totalVolume_ / (subdivision * subdivision * subdivision) : 0;
}

void FloatableBox::Calculate() { Calculate(SeaSurface::Current(), engine::Time::time()); }

void FloatableBox::Calculate(const SeaWaves& sea, double t) {
    Force = 0;
    ForceApplicationPosition = engine::Vec3(0);
    const float n = subdivision;
    if (!(n > 0)) return;
    // One matrix for the whole grid: each sample is a cell centre carried into the world.
    const engine::Mat4& toWorld = transform().localToWorldMatrix();
    // With Size 1 and n = 4 the cells are 0.25 wide and their centres run from -0.375 to 0.375.
    const engine::Vec3 cell = Size / n, corner = -Size * 0.5f + cell * 0.5f;
    int wet = 0;
    for (float i = 0; i < n; ++i)
        for (float j = 0; j < n; ++j)
            for (float k = 0; k < n; ++k) {
                const engine::Vec3 local = corner + cell * engine::Vec3(i, j, k);
                const engine::Vec3 w(toWorld * engine::Vec4(local, 1));
                if (w.y < sea.HeightAt(w.x, w.z, t)) {
                    Force += subVolume;
                    ForceApplicationPosition += local;
                    ++wet;
                }
            }
    if (wet > 0) ForceApplicationPosition /= static_cast<float>(wet);
}
