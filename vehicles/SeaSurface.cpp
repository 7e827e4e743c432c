// The two sine trains of the sea and where their values come from.
#include "vehicles/SeaSurface.h"

#include <cmath>

namespace {
std::function<SeaWaves()>& Source() {
    static std::function<SeaWaves()> source;
    return source;
}
}  // namespace

float SeaWaves::HeightAt(float x, float z, double t) const {
    // The phase is taken in double so that a long level keeps its waves smooth.
    const double a = x + static_cast<double>(waveXMotion1) * waveFreq1 * t;
    const double b = z + static_cast<double>(waveXMotion2) * waveFreq2 * t;
    return static_cast<float>(waveYMotion1 * std::sin(a) + waveYMotion2 * std::sin(b));
}

SeaWaves SeaSurface::Current() { return Source() ? Source()() : SeaWaves{}; }

void SeaSurface::SetSource(std::function<SeaWaves()> source) { Source() = std::move(source); }
