// The analytic sea the hulls float on: two sine wave trains, one along x and one along z, whose
// values the scene weather eases between sea states. The drawn ocean is a picture of its own.
#pragma once

#include <functional>

struct SeaWaves {
    // The calm defaults a scene starts with before any weather is applied.
    float waveFreq1 = 10, waveXMotion1 = 0.8f, waveYMotion1 = 0.25f;
    float waveFreq2 = 13, waveXMotion2 = 0.25f, waveYMotion2 = 0.15f;

    // Height of the water in metres at the scene point (x, z) at t seconds of game time.
    float HeightAt(float x, float z, double t) const;
};

class SeaSurface {
public:
    SeaSurface() = delete;

    // The wave values in force now: from a source set here, else the scene weather's current
    // (eased) sea, else the defaults.
    static SeaWaves Current();
    // Puts a sea of its own in place of the scene weather's (tests, tools); empty removes it.
    static void SetSource(std::function<SeaWaves()> source);
};
