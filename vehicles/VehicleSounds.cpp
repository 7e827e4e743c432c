// Which generated clip each vehicle's engine, wind, motors and alarms play, and how loud.
#include "vehicles/VehicleSounds.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "vehicles/AircraftAudio.h"

namespace {

struct SoundSet {
    const char* engine;
    float engineVolume;
    float throttlePitch;  // pitch added at full throttle
    float speedPitch;     // pitch added per m/s
    const char* alarm;    // the looping warning
    const char* alarm2;   // the second alarm
    bool sonicBoom;
    bool gear;            // a landing-gear motor
};

// Jets whine up with the throttle; rotors and hulls change less.
const std::map<std::string, SoundSet>& Sets() {
    static const std::map<std::string, SoundSet> sets{
        {"HAR", {"HAR_engine", 0.5f, 0.8f, 0.002f, "stallalarm", "warning", true, true}},
        {"F35", {"F35_engine", 0.6f, 0.8f, 0.002f, "stallalarm", "warning", true, true}},
        {"AB212", {"AB212_rotor", 0.6f, 0.3f, 0.001f, "stallalarm", "warning", false, false}},
        {"EH101", {"EH101_rotor", 0.6f, 0.3f, 0.001f, "stallalarm", "warning", false, true}},
        {"TIRNA", {"ship_turbine", 0.5f, 0.4f, 0.01f, "shipalarm", "shipalarm", false, false}},
        {"BRAMEL", {"ship_turbine", 0.6f, 0.3f, 0.01f, "shipalarm", "shipalarm", false, false}},
        {"LINDORMA", {"ship_diesel", 0.5f, 0.4f, 0.01f, "shipalarm", "shipalarm", false, false}},
        {"ZODIAC", {"outboard", 0.5f, 0.9f, 0.01f, "shipalarm", "shipalarm", false, false}},
    };
    return sets;
}

// The generated clip, or silence of about its length when the data lacks it.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    if (auto clip = engine::AudioClip::Load("Audio/" + name)) return clip;
    return engine::AudioClip::Silence(name, seconds);
}

}  // namespace

void VehicleSounds::Apply(AircraftAudio& audio, const std::string& vehicleId) {
    auto it = Sets().find(vehicleId);
    const SoundSet& s = it != Sets().end() ? it->second : Sets().at("HAR");
    audio.m_EngineSound = Clip(s.engine, 2);
    audio.m_AdvancedSetttings.engineMasterVolume = s.engineVolume;
    audio.m_EngineMaxThrottlePitch = s.throttlePitch;
    audio.m_EngineFwdSpeedMultiplier = s.speedPitch;
    audio.m_WindSound = Clip("wind", 3);
    if (s.gear) audio.m_GearSound = Clip("gear", 4.5f);
    audio.m_FlapSound = Clip("flaps", 1);
    audio.m_ExplosionSound = Clip("explosion", 3.5f);
    audio.m_CrashSound = Clip("crash", 2.5f);
    audio.m_SkidSound = Clip("skid", 0.9f);
    audio.m_AlarmSound = Clip(s.alarm, 1);
    audio.m_Alarm2Sound = Clip(s.alarm2, 1.5f);
    if (s.sonicBoom) audio.m_SonicBoomSound = Clip("sonicboom", 1.8f);
}
