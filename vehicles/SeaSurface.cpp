// The two sine trains of the sea and where their values come from.
#include "vehicles/SeaSurface.h"

#include <cmath>

#include "world/TW_WeatherSet.h"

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

SeaWaves SeaSurface::Current() {
    if (Source()) return Source()();
    if (const TW_WeatherSet* w = TW_WeatherSet::instance.get())
        return {w->waveFreq1, w->waveXMotion1, w->waveYMotion1, w->waveFreq2, w->waveXMotion2, w->waveYMotion2};
    return SeaWaves{};
}

void SeaSurface::SetSource(std::function<SeaWaves()> source) { Source() = std::move(source); }
