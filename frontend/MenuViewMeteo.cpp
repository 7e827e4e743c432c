// The weather settings page.
#include "frontend/MenuViewMeteo.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/MenuMaster.h"
#include "world/TW_Weather.h"

using namespace engine;

namespace {
// Turns slider positions from 0 to 1 into weather choices and back. InitView fills the sliders
// from the stored settings and calls the label handlers itself, the handlers keep clouds and
// weather type consistent with each other, and Save writes everything out when Home() leaves. The
// cloud and type sliders have five steps, so 0.5 becomes step 2.
int Step4(float v) { return RoundToInt(Clamp01(v) * 4); }
void Write(const Ref<Label>& l, const std::string& text) {
    if (Label* label = l.get()) label->SetText(text);
}
}  // namespace

// The middle, 0.5, is 12; the far end would round to 24 and is held at 23.
int MenuViewMeteo::Hour(float value) { return std::clamp(RoundToInt(Clamp01(value) * 24), 0, 23); }

// Only the very end of the slider means settings: below 0.5 the floor gives 0, from 0.5 up to just
// under 1 it gives 1, and at 1 it gives 2.
const char* MenuViewMeteo::EngineName(float mode) {
    const int n = std::clamp(static_cast<int>(std::floor(2 * Clamp01(mode))), 0, 2);
    return n == 0 ? "real" : n == 1 ? "random" : "settings";
}

float MenuViewMeteo::Value(const Ref<Slider>& s) const { return s ? s->value() : 0; }

void MenuViewMeteo::Set(const Ref<Slider>& s, float v) {
    if (Slider* slider = s.get()) slider->SetValue(v);
}

void MenuViewMeteo::InitView() {
    MenuView::InitView();
    const std::string& source = Master::WeatherEngine();
    // The inverse of EngineName(); an unknown name leaves the slider where it is.
    if (source == "real") Set(SldMode, 0);
    else if (source == "random") Set(SldMode, 0.5f);
    else if (source == "settings") Set(SldMode, 1);
    Set(SldTime, Prefs::GetFloat("weathertime", 0.5f));
    Set(SldClouds, Prefs::GetFloat("weatherclouds", 0.2f));
    Set(SldType, Prefs::GetFloat("weathertype", 0));
    Set(SldWind, Prefs::GetFloat("weatherwind", 0));
    // Setting a slider to the value it has notifies nobody: the labels follow here, in order.
    Mode();
    MeteoTime();
    MeteoClouds();
    MeteoType();
}

void MenuViewMeteo::Mode() {
    const float mode = Value(SldMode);
    if (SceneObject* panel = PanelSettings.get()) panel->SetActive(mode >= 1);
    const std::string name = EngineName(mode);
    Write(LblMeteoEngine, Localization::Get(name == "real" ? "REAL" : name == "random" ? "RANDOM" : "SETTINGS"));
}

void MenuViewMeteo::MeteoTime() {
    Write(LblMeteoTime, Format("{0} UTC {1:00}:00", Localization::Get("HOUR"), Hour(Value(SldTime))));
}

// Rain, storm and snow come with an overcast sky; fewer clouds than overcast clear them again.
void MenuViewMeteo::MeteoClouds() {
    static const char* const kKeys[] = {"meteo_CLOUDSNONE", "meteo_CLOUDSFEW", "meteo_CLOUDSSCATTERED",
                                        "meteo_CLOUDSBROKEN", "meteo_CLOUDSOVERCAST"};
    const int n = Step4(Value(SldClouds));
    Write(LblMeteoClouds, Localization::Get(kKeys[n]));
    // Types above the fog step of 0.25 need an overcast sky. With type at 0.5, moving clouds to
    // 0.75 gives n = 3, so type goes to 0 and MeteoType() stops at step 0. The other way round,
    // MeteoType() raises clouds to 1, which is step 4 here, so the two do not call each other
    // without end.
    if (n < 4 && Value(SldType) > 0.25f) {
        Set(SldType, 0);
        MeteoType();
    }
}

void MenuViewMeteo::MeteoType() {
    static const char* const kKeys[] = {"meteo_NORMAL", "meteo_FOG", "meteo_RAIN", "meteo_STORM", "meteo_SNOW"};
    const int n = Step4(Value(SldType));
    Write(LblMeteoType, Localization::Get(kKeys[n]));
    if (n >= 2 && Value(SldClouds) < 1) {
        Set(SldClouds, 1);
        MeteoClouds();
    }
}

void MenuViewMeteo::Save() {
    Master::SetWeatherEngine(EngineName(Value(SldMode)));
    Prefs::SetString("weatherengine", Master::WeatherEngine());
    Prefs::SetFloat("weathertime", Value(SldTime));
    Prefs::SetFloat("weatherclouds", Value(SldClouds));
    Prefs::SetFloat("weathertype", Value(SldType));
    Prefs::SetFloat("weatherwind", Value(SldWind));
    // Missions and competitions keep their own weather.
    const TW_Weather w = TW_Weather::GetFromSettings();
    const PlayBoxWeather fixed =
        PlayBoxWeather::Fixed(w.TimeUTC, static_cast<PlayBoxWeather::Sky>(w.WeatherType),
                              static_cast<PlayBoxWeather::Clouds>(w.CloudType), w.CloudsBase, w.Wind, w.WindDirection,
                              static_cast<PlayBoxWeather::Ocean>(w.OceanType));
    for (const auto& item : PlayBox::PlayBoxes)
        if (item->playBoxType == PlayBoxType::FreeFlight || item->playBoxType == PlayBoxType::FlightSimulator)
            item->weather = fixed;
}

void MenuViewMeteo::Home() {
    // Saving comes first, so the choices are kept even when there is no MenuMaster to go back
    // through.
    Save();
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->Back();
}
