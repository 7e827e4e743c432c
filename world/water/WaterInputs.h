// What the sea behaviours share: the water surface and material of a water object, the scene
// vehicle's position, and the sea map offset that keeps the map fixed to the world.
#pragma once

#include "engine/Math.h"

namespace engine {
class Material;
class SceneObject;
class WaterSurface;
}  // namespace engine

namespace water {

// The water surface on the object or below it; null when none.
engine::WaterSurface* SurfaceOf(engine::SceneObject& o);
// The surface's material; null when there is no surface or it has none.
engine::Material* MaterialOf(engine::SceneObject& o);
// Where the player's vehicle is (the scene origin when there is none).
engine::Vec3 VehiclePosition();
// The sea map follows the world while the plane follows the vehicle: the map's offset for a
// vehicle position and the map's tiling (60 km of map a tile).
engine::Vec2 WaterMapOffset(const engine::Vec3& vehicle, const engine::Vec2& tile);
// Each component wrapped into [0, 1).
engine::Vec4 Wrap01(const engine::Vec4& v);

// The two wave maps' scroll offsets (x, y of the first, z, w of the second), summed in double and
// wrapped into [0, 1) at every step, so hours of flight keep them exact.
class WaveScroll {
public:
    // Adds (speed + (v.x, v.z, v.x, v.z)) × k; `shown` is what the owner shows now (a value it set
    // itself is taken over). Gives the new offsets.
    engine::Vec4 Add(const engine::Vec4& shown, const engine::Vec4& speed, const engine::Vec3& v, double k);

private:
    double sum_[4] = {0, 0, 0, 0};
};
// Hands the wave maps' offsets to the water's material: "_WaveOffset", and "_WaveMatrix" /
// "_WaveMatrix2" (each map's offset with the scale 1 / waveScale, the second map 0.45 of that).
void PublishWaveOffsets(engine::Material& m, const engine::Vec4& offset, float waveScale);
// Makes the object the active level's sea, when a level is active.
void RegisterAsOcean(engine::SceneObject& o);

}  // namespace water
