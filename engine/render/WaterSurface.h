// A sea surface that follows the camera: waves from a height, length and direction, drawn
// simple or with a planar reflection ("WATER_SIMPLE" / "WATER_REFLECTIVE"), foam on high crests,
// and the shader inputs a game feeds it through its material (scrolling wave maps, amplitudes,
// glitter direction, reflection colour) and a mirror it may compute itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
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
    // Detail of the drawn surface, 0 low, 1 medium, 2 high (the grid's fineness), and whether the
    // waves displace it (without, the sea is flat and only its wave maps move).
    int detail = 2;
    bool displacement = true;

    // Shader inputs the drawing reads when present: "_GAmplitude" (a vector scaling the first four
    // waves' heights), "_WorldLightDir" (the glitter's light direction; zero for none),
    // "_ReflectionColor" (the colour the sea mirrors where no reflection picture is drawn),
    // "_BumpMap" with "_WaveMatrix" / "_WaveMatrix2" (two scrolling wave normal maps over the
    // world's x and z) and "_WaveOffset". Without "_BumpMap", the global "_WaterBumpMap" with the
    // global "_WaveOffset" serve.
    MaterialPtr material;

    // A mirror computed for the camera about to draw (view and projection of the reflected view);
    // the drawing uses it for that camera's reflection in place of its own, in a square picture of
    // `reflectionTextureSize` pixels when that is above 0.
    struct Mirror {
        const void* camera = nullptr;
        Mat4 view{1}, projection{1};
        Vec3 eye{0};
    };
    Mirror mirror;
    int reflectionTextureSize = 0;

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
