// A sea surface that follows the camera: waves from a height, length and direction, drawn
// simple or with a planar reflection ("WATER_SIMPLE" / "WATER_REFLECTIVE"), foam on high crests.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/render/WaveField.h"

namespace engine {

enum class WaterQuality { Simple, Reflective };

class WaterSurface : public Behaviour {
public:
    float waveHeight = 1;       // m, crest to trough
    float waveLength = 40;      // m
    float waveDirection = 0;    // degrees, the way the waves travel
    float radius = 20000;       // m of sea drawn around the camera
    int resolution = 160;       // grid cells across (finer near the camera)
    float reflectionScale = 0.5f;  // reflection target size against the screen
    Color deepColor{0.02f, 0.12f, 0.2f, 1};
    Color shallowColor{0.08f, 0.3f, 0.36f, 1};
    float foamThreshold = 0.7f;  // of the wave height's crest, where foam starts

    // The global keywords choose; without either, the component's own choice holds.
    WaterQuality quality = WaterQuality::Simple;
    WaterQuality EffectiveQuality() const;

    // Changes to the three wave numbers take effect here (and at the first frame).
    void Rebuild() { field_ = WaveField::FromSea(waveHeight, waveLength, waveDirection); built_ = true; }
    const WaveField& waves();
    // The sea level of the surface (the object's height) plus the waves, at a world point.
    float SampleHeight(float x, float z, float t);

private:
    WaveField field_;
    bool built_ = false;
};

}  // namespace engine
