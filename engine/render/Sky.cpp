// The time-of-day sky's state.
#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Celestial.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
std::vector<Sky*>& Enabled() {
    static std::vector<Sky*> skies;
    return skies;
}

// Colours by the sun's height in degrees: night below -12, twilight to 0, the red of sunset
// up to about 8, full day above 20.
struct SkyColours {
    Color zenith, horizon;
};
SkyColours ColoursFor(float elevation) {
    const SkyColours night{{0.01f, 0.015f, 0.04f, 1}, {0.03f, 0.04f, 0.08f, 1}};
    const SkyColours twilight{{0.1f, 0.14f, 0.3f, 1}, {0.45f, 0.32f, 0.32f, 1}};
    const SkyColours sunset{{0.22f, 0.36f, 0.62f, 1}, {0.95f, 0.6f, 0.35f, 1}};
    const SkyColours day{{0.22f, 0.45f, 0.85f, 1}, {0.68f, 0.8f, 0.93f, 1}};
    auto mix = [](const SkyColours& a, const SkyColours& b, float t) {
        return SkyColours{Color::Lerp(a.zenith, b.zenith, t), Color::Lerp(a.horizon, b.horizon, t)};
    };
    if (elevation < -12) return night;
    if (elevation < -4) return mix(night, twilight, (elevation + 12) / 8);
    if (elevation < 4) return mix(twilight, sunset, (elevation + 4) / 8);
    if (elevation < 20) return mix(sunset, day, (elevation - 4) / 16);
    return day;
}
}  // namespace

Sky* Sky::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Sky::OnEnable() {
    Enabled().push_back(this);
    Refresh();
}
void Sky::OnDisable() { std::erase(Enabled(), this); }

void Sky::Update() {
    if (timeProgression != 0) utc = utc.AddSeconds(static_cast<double>(Time::deltaTime()) * timeProgression);
    Refresh();
}

void Sky::Refresh() {
    SkyPosition sun = Celestial::Sun(utc, latitude, longitude);
    SkyPosition moon = Celestial::Moon(utc, latitude, longitude);
    sunDir_ = sun.Direction();
    moonDir_ = moon.Direction();
    sunElevation_ = static_cast<float>(sun.elevation);
    moonLit_ = static_cast<float>(Celestial::MoonIllumination(utc));
    SkyColours c = ColoursFor(sunElevation_);
    const float cover = std::clamp(cloudCover, 0.0f, 1.0f), mist = std::clamp(haze, 0.0f, 1.0f);
    const float bright = std::clamp(cloudBrightness, 0.0f, 1.0f);
    const float lightLevel = std::clamp((sunElevation_ + 6) / 20, 0.05f, 1.0f);
    // Dark clouds darken the overcast they make; haze greys the horizon first, then the blue above.
    Color grey = Color(0.6f, 0.62f, 0.65f, 1) * lightLevel * (0.4f + 0.6f * bright);
    zenith_ = Color::Lerp(c.zenith, grey, cover * 0.5f);
    horizon_ = Color::Lerp(c.horizon, grey, cover * 0.5f);
    const Color mistGrey = Color(0.72f, 0.74f, 0.76f, 1) * lightLevel;
    horizon_ = Color::Lerp(horizon_, mistGrey, mist * 0.8f);
    zenith_ = Color::Lerp(zenith_, horizon_, mist * 0.6f);
    stars_ = std::clamp((-sunElevation_ - 4) / 8, 0.0f, 1.0f) * (1 - cover) * (1 - mist);
    // Shiny things mirror the sky: ask for a new picture of it once the light has moved.
    if (!(std::abs(sunElevation_ - reflectedElevation_) < 2)) {
        reflectedElevation_ = sunElevation_;
        RequestReflection();
    }

    // Day light from the sun, a faint blue light from the moon once the sun is well down.
    float day = std::clamp((sunElevation_ + 2) / 12, 0.0f, 1.0f);
    if (Light* l = sunLight.get()) {
        bool byMoon = day <= 0 && moon.elevation > 0;
        Vec3 towards = byMoon ? moonDir_ : sunDir_;
        if (towards.y < 0.02f) towards = Normalize(Vec3(towards.x, 0.02f, towards.z));
        l->sceneObject().transform().SetRotation(LookRotation(-towards, Vec3(0, 1, 0)));
        l->intensity = byMoon ? 0.12f * moonLit_ : day;
        l->color = byMoon ? Color(0.7f, 0.78f, 1, 1) : Color::Lerp(Color(1, 0.62f, 0.38f, 1), Color(1, 0.97f, 0.92f, 1), day);
    }
    const Color daylight = Color::Lerp(Color(1, 0.7f, 0.5f, 1), Color(1, 1, 1, 1), day);
    cloud_ = daylight * (std::max(0.08f, day) * (0.35f + 0.65f * bright));
    cloud_.a = 1;
    if (driveFogColor) RenderSettings::fogColor = horizon_;
    if (driveAmbient)
        RenderSettings::ambientLight = Color::Lerp(Color(0.04f, 0.05f, 0.09f, 1), Color(0.42f, 0.45f, 0.52f, 1), day);
}

}  // namespace engine
