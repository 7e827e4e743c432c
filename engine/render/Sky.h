// The time-of-day sky: sun and moon placed from the date, the time and the place, the sky's
// colours from the sun's height, stars at night, and the sun light and fog colour it drives.
#pragma once

#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Light;

class Sky : public Behaviour {
public:
    DateTime utc{2024, 6, 21, 12, 0, 0, 0, 0, DateTimeKind::Utc};
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east
    // Sky seconds per scaled second of the game (0 holds the time, 1 runs at real time).
    float timeProgression = 1;
    // The directional light that follows the sun (or the moon by night); none: only the dome.
    Ref<Light> sunLight;
    bool driveFogColor = true;
    bool driveAmbient = true;
    bool lensFlare = true;
    float cloudCover = 0.2f;  // 0..1, the share of the sky the clouds hide
    float cloudSharpness = 1;  // 0.1 soft veils .. 3 crisp heaps
    float cloudBrightness = 1;  // 0..1, how much sunlight the clouds pass on
    float haze = 0;            // 0..1, the grey that washes out the horizon and the blue

    // The sky's state, updated every frame and at once by Refresh.
    Vec3 sunDirection() const { return sunDir_; }   // towards the sun
    Vec3 moonDirection() const { return moonDir_; }
    float sunElevation() const { return sunElevation_; }  // degrees
    float moonIllumination() const { return moonLit_; }
    Color zenithColor() const { return zenith_; }
    Color horizonColor() const { return horizon_; }
    float starVisibility() const { return stars_; }  // 0 by day .. 1 in full night
    // The colour the clouds take from the light and their brightness.
    Color cloudColor() const { return cloud_; }

    // Asks the backend to redraw the sky's reflection cube (the colours changed a lot); Refresh
    // asks by itself whenever the sun has moved 2° in height since the last picture.
    void RequestReflection() { ++reflectionRequests; }
    int reflectionRequests = 0;

    // The sky that is drawn: the first enabled one.
    static Sky* current();
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Vec3 sunDir_{0, 1, 0}, moonDir_{0, -1, 0};
    float sunElevation_ = 90, moonLit_ = 0, stars_ = 0;
    Color zenith_, horizon_, cloud_{1, 1, 1, 1};
    float reflectedElevation_ = NAN;
};

}  // namespace engine
