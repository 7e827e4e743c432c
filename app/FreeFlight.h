// A free flight for the command line: the chosen vehicle over the real streamed terrain of an
// airport, without a level, sampled for scripts and tests.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "world/TW_Weather.h"

class Aircraft;
class InputManager;
class TW_WorldManager;
class TW_TerrainManager;
class TW_WeatherSet;

namespace app {

struct FlightSample {
    double t = 0;
    std::string game, state;
    double lat = 0, lon = 0;
    float altitude = 0;  // above the sea, m
    float agl = 0;       // above the ground below (the vehicle's own ray), m
    float speedKn = 0, heading = 0, fuel = 0;
    engine::Vec3 position{0};
};

class FreeFlight {
public:
    struct Setup {
        std::string vehicle = "HAR";
        std::string airport;     // empty: the default airport
        float height = 600;      // start height above the airport's ground, m
        float speed = 150;       // start speed, m/s
        float throttle = 0.75f;  // the hub's throttle command
        std::optional<float> heading;  // default: the airport's main runway heading
        std::optional<engine::DateTime> utc;  // the sky's time; default: now
        bool onRunway = false;  // standing on the runway, gear down and engine at idle
        bool onCarrier = false;  // on the carrier's taxi spot, the carrier under way off the coast
        // An airliner flying its circuit, crossing ahead of the vehicle at the start (in the air).
        bool traffic = false;
        // A pose for pictures: the hour of the sky's day when the sun stands this many degrees
        // high, morning or afternoon, whichever puts it nearer the way to the closest coast, and a
        // heading towards that coast with the sun in sight (the time and heading above give way;
        // not on the runway).
        std::optional<float> pictureSunElevation;
        // The weather flown (its time gives way to the one above); default: the airport's report.
        std::optional<TW_Weather> weather;
        // Seeds the weather's turbulence draws, for a repeatable flight.
        std::optional<uint32_t> turbulenceSeed;
    };

    FreeFlight();
    ~FreeFlight();

    // Loads the world around the airport and puts the vehicle in flight over it along the main
    // runway's heading; the error is empty on success.
    std::string Start(const Setup& setup);
    void Run(double seconds);
    FlightSample Sample() const;
    bool Crashed() const;

    engine::Runtime& runtime() { return *rt_; }
    Aircraft* vehicle() const { return vehicle_.get(); }
    TW_WorldManager* world() const { return world_; }
    InputManager* hub() const { return hub_; }
    TW_WeatherSet* weather() const { return weather_; }

    static constexpr float kStep = 0.02f;

private:
    // The carrier off the nearest coast, and the vehicle on its taxi spot; the error or empty.
    std::string BoardCarrier(Aircraft& a, const engine::Vec3& near);
    void AddTraffic(engine::Runtime& rt, engine::SceneObject& vehicle);

    std::unique_ptr<engine::Runtime> rt_;
    engine::Ref<Aircraft> vehicle_;
    TW_WorldManager* world_ = nullptr;
    InputManager* hub_ = nullptr;
    TW_WeatherSet* weather_ = nullptr;
};

// The moments of the local day of `day` (UTC) when the sun climbs through `elevation` degrees over
// the place and when it sinks through it again, with its bearings then; both at local noon when it
// never gets so high.
struct SunMoment {
    engine::DateTime utc;
    float azimuth = 0;
};
std::array<SunMoment, 2> SunAtElevation(const engine::DateTime& day, double latitude, double longitude, float elevation);

// The share of open water (0..1) in the ground texture mix of the loaded terrain at a world point;
// nothing off the tiles.
std::optional<float> WaterShareAt(engine::Runtime& rt, float x, float z);

// The vehicle's part of a sample (state, position, heights, speed, heading, fuel); "NONE" without one.
void FillVehicleSample(FlightSample& s, const Aircraft* a);

// One key=value line of a sample, as the headless command prints it.
std::string FormatSample(const FlightSample& s);

}  // namespace app
