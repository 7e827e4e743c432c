// A free flight over the streamed terrain, for the headless command and its tests.
#include "app/FreeFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/FreeFlightViews.h"
#include "cockpit/CameraCockpitTouch.h"
#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/CockpitOrientation.h"
#include "cockpit/CockpitRig.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Celestial.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/Terrain.h"
#include "engine/physics/BoxCollider.h"
#include "missions/BambiBucket.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftCamera.h"
#include "vehicles/AircraftShip.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/Rotorcraft.h"
#include "vehicles/Carrier.h"
#include "vehicles/CarrierTemplates.h"
#include "missions/TrafficTemplates.h"
#include "vehicles/NightVision.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainManagerPolar.h"
#include "world/RunwayGenerator.h"
#include "world/TreePatches.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"
#include "world/lights/LightsGroup.h"
#include "world/lights/RunwayLights.h"
#include "world/water/OceanSurface.h"

namespace app {

namespace {

// A stable seed from the airport's identifier.
uint32_t Seed(const std::string& ident) {
    uint32_t h = 2166136261u;
    for (unsigned char c : ident) h = (h ^ c) * 16777619u;
    return h;
}

// The bearing (degrees from north) of the nearest open water in the loaded terrain around a point,
// if there is any within `range` metres.
std::optional<float> NearestCoast(engine::Runtime& rt, const engine::Vec3& from, float range) {
    std::optional<float> best;
    float bestDistance = range;
    for (int bearing = 0; bearing < 360; bearing += 5) {
        const float a = bearing * engine::kDeg2Rad;
        for (float d = 500; d < bestDistance; d += 500) {
            std::optional<float> water = WaterShareAt(rt, from.x + std::sin(a) * d, from.z + std::cos(a) * d);
            if (!water) break;
            if (*water > 0.5f) {
                best = static_cast<float>(bearing);
                bestDistance = d;
                break;
            }
        }
    }
    return best;
}

// Deep open water off the coast nearest to a point, where a ship heading along the coast (the
// nearest coast's bearing + 90, which it returns) keeps to deep water for `run` metres either way.
std::optional<engine::Vec3> OpenSea(engine::Runtime& rt, TW_WorldManager& world, const engine::Vec3& from, float run,
                                    float& heading) {
    std::optional<float> coast = NearestCoast(rt, from, 60000);
    if (!coast) return std::nullopt;
    heading = *coast + 90;
    auto along = [](float degrees) {
        const float a = degrees * engine::kDeg2Rad;
        return engine::Vec3(std::sin(a), 0, std::cos(a));
    };
    auto deep = [&](const engine::Vec3& q) {
        std::optional<float> ground = world.GroundHeight(q.x, q.z);
        std::optional<float> water = WaterShareAt(rt, q.x, q.z);
        return ground && *ground < -30 && water && *water > 0.9f;
    };
    const engine::Vec3 out = along(*coast), ahead = along(heading);
    for (float d = 500; d < 60000; d += 250) {
        const engine::Vec3 q = engine::Vec3(from.x, 0, from.z) + out * d;
        if (deep(q) && deep(q + ahead * run) && deep(q - ahead * run) && deep(q + ahead * (run / 2))) return q;
    }
    return std::nullopt;
}

// The weather flown: the setup's, else the airport's latest report, else the settings page's
// weather placed at the airport.
TW_Weather AirportWeather(const TW_Airport& airport, const FreeFlight::Setup& setup) {
    if (setup.weather) return *setup.weather;
    if (airport.CurrentWeather) return *airport.CurrentWeather;
    TW_Weather w = TW_Weather::GetFromSettings();
    w.Latitude = airport.Latitude;
    w.Longitude = airport.Longitude;
    return w;
}

// The smallest turn in degrees from one bearing to another (-180..180).
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

// Sets the sky's time for a picture and gives the heading: towards the nearest coast, turned
// just enough to keep the sun inside the picture.
float PicturePose(engine::Runtime& rt, const engine::Vec3& from, float elevation, engine::Sky& sky) {
    std::array<SunMoment, 2> sun = SunAtElevation(sky.utc, sky.latitude, sky.longitude, elevation);
    std::optional<float> coast = NearestCoast(rt, from, 60000);
    const float want = coast.value_or(sun[0].azimuth);
    const SunMoment& m = std::abs(Turn(want, sun[0].azimuth)) <= std::abs(Turn(want, sun[1].azimuth)) ? sun[0] : sun[1];
    sky.utc = m.utc;
    constexpr float kSunInSight = 30;  // of the picture's half width of about 45
    const float turn = Turn(m.azimuth, want);
    return m.azimuth + std::clamp(turn, -kSunInSight, kSunInSight);
}

// The chase rig behind the vehicle and the cockpit interior with its own camera, switched by the
// views object that answers the hub's camera commands.
void AddViews(engine::Runtime& rt, engine::SceneObject& rig, Aircraft& a, const std::string& vehicle) {
    constexpr uint32_t kInterior = 1u << CockpitRig::kLayer;
    engine::SceneObject& go = a.sceneObject();
    auto& chase = rig.AddComponent<CameraSmooth>();
    chase.Target.Reset(&go);
    chase.distance = a.CameraDistance;
    chase.height = a.CameraHeight;
    chase.AutoLevel = true;
    const engine::Vec3 behind = go.transform().position() - go.transform().forward() * a.CameraDistance +
                                engine::Vec3s::up * a.CameraHeight;
    rig.transform().SetPositionAndRotation(behind, engine::LookRotation(go.transform().position() - behind));
    auto& touch = rig.AddComponent<CameraTouch>();
    engine::SceneObject* main = rig.transform().childCount() > 0 ? &rig.transform().GetChild(0)->sceneObject() : nullptr;
    if (auto* c = main ? main->GetComponent<engine::Camera>() : nullptr) c->cullingMask &= ~kInterior;

    engine::SceneObject* seat = go.FindInDescendants("CockpitCamera");
    if (auto* c = seat ? seat->GetComponent<engine::Camera>() : nullptr) {
        c->cullingMask &= ~kInterior;
        c->nearClipPlane = 0.3f;
        c->farClipPlane = 30000;
        c->fieldOfView = 70;
        seat->SetTag("MainCamera");  // the trees and the sky follow whichever view is shown
    }
    // The 3-D cockpit with its rig and interior camera, as a level makes it.
    engine::SceneObject* cockpit = rt.Instantiate("Aircrafts/" + vehicle + "/Cockpit");
    CameraCockpitTouch* look = nullptr;
    if (cockpit) {
        for (CockpitOrientation* o : cockpit->GetComponentsInChildren<CockpitOrientation>(true)) o->Target.Reset(&go);
        look = cockpit->GetComponentInChildren<CameraCockpitTouch>(true);
        if (look && seat) look->WorldCamera.Reset(seat);
    }

    auto& views = rt.CreateObject("FreeFlightViews").AddComponent<FreeFlightViews>();
    views.chase.Reset(&chase);
    views.chaseTouch.Reset(&touch);
    views.mainCamera.Reset(main);
    views.seatCamera.Reset(seat);
    views.cockpit.Reset(cockpit);
    views.cockpitTouch.Reset(look);
    for (AircraftCamera* mount : go.GetComponentsInChildren<AircraftCamera>(true)) views.mounts.emplace_back(mount);
    // Night vision for the views that finish their picture on these cameras (the interior's has its own).
    for (engine::SceneObject* o : {main, seat})
        if (o && o->GetComponent<engine::Camera>()) NightVision::AddTo(*o);
    if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->FreeFlightViews.Reset(&views.sceneObject());
    // The saved choice among the chase, cockpit and head-up views, as a mission restores it.
    views.SetView(Master::CameraView());
}
}  // namespace

FreeFlight::FreeFlight() : rt_(std::make_unique<engine::Runtime>()) {}
FreeFlight::~FreeFlight() = default;

std::string FreeFlight::Start(const Setup& setup) {
    Master::EnsureStarted();
    VehicleTemplates::Register();
    CarrierTemplates::Register();
    TW_WorldManager::RegisterTemplates();
    const std::string ident = setup.airport.empty() ? TW_Main::DefaultAirport : setup.airport;
    auto airport = TW_Main::getAirport(ident);
    if (!airport) return "unknown airport: '" + ident + "'";
    const std::string tmpl = "Aircrafts/" + setup.vehicle + "/Aircraft";
    if (!engine::Templates::Has(tmpl)) return "no flying model for the vehicle '" + setup.vehicle + "'";

    engine::Runtime& rt = *rt_;
    hub_ = &rt.CreateObject("InputManager").AddComponent<InputManager>();
    rt.CreateObject("StateManager").AddComponent<StateManager>();
    world_ = &TW_WorldManager::CreateWorld(rt.scene());
    engine::SceneObject& rig = rt.CreateObject("CameraGroup");
    world_->CameraRig.Reset(&rig);
    engine::SceneObject& cam = rig.CreateChild("MainCamera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 30000;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;
    engine::RenderSettings::fogColor = {0.62f, 0.72f, 0.85f, 1};
    engine::RenderSettings::ambientLight = {0.4f, 0.4f, 0.45f, 1};
    // The scene weather over the airport: its sky at the chosen or real time of day (moving the
    // sun light and tinting the fog), the haze, clouds, precipitation and sea of its weather.
    weather_ = &TW_WeatherSet::CreateInScene(rt.scene());
    engine::Sky& sky = *weather_->sky;
    TW_Weather w = AirportWeather(*airport, setup);
    w.UpdateDateTimeTo(setup.utc ? *setup.utc : engine::DateTime::UtcNow());
    weather_->LoadWeather(w, true);
    if (setup.turbulenceSeed) weather_->random.Seed(*setup.turbulenceSeed);
    // The sea at 0 m, under the land tiles; its waves show along the coast. It is the scene's
    // "Ocean": a wreck in the sea rests on its box, sunk a few metres, and the box follows the
    // vehicle with the water.
    engine::SceneObject& ocean = OceanSurface::AddToScene(rt.scene());
    // Near the pole the scene's north-up meridian is the airport's, so the longitudes the flight
    // reports run on from where it started.
    if (auto* polar = dynamic_cast<TW_TerrainManagerPolar*>(world_->TerrainManagerPolar.get()))
        polar->polarStartLongitude = airport->Longitude;
    world_->LoadWorld(airport->Latitude, airport->Longitude);
    for (int i = 0; i < 600 && world_->IsLoading(); ++i) rt.Frame(kStep);
    if (world_->IsLoading()) return "the terrain did not load";

    engine::Vec3 p = world_->WorldPositionFromCoords(airport->Latitude, airport->Longitude);
    // On the runway the wheels rest on the ground (the jets' gear holds the body about 1.8 m up).
    p.y = world_->GroundHeight(p.x, p.z).value_or(0) + (setup.onRunway ? 1.8f : setup.height);
    float heading = setup.heading.value_or(airport->Orientation);
    if (setup.pictureSunElevation && !setup.onRunway) {
        heading = PicturePose(rt, p, *setup.pictureSunElevation, sky);
        sky.Refresh();
    }
    engine::SceneObject* go = rt.Instantiate(tmpl, p, engine::Euler(0, heading, 0));
    Aircraft* a = go ? go->GetComponent<Aircraft>() : nullptr;
    if (!a) return "the vehicle template has no flight model";
    const bool ship = dynamic_cast<AircraftShip*>(a) != nullptr;
    if (ship) {
        // A ship starts afloat on deep water off the nearest coast, heading along it, engines stopped.
        std::optional<engine::Vec3> open = OpenSea(rt, *world_, p, 2000, heading);
        if (!open) return "no open sea near the airport for a ship";
        p = *open;
        go->transform().SetEulerAngles(engine::Vec3(0, heading, 0));
        // The hull floats on the waves by itself: the sea's box would hold it up like a quay.
        if (auto* box = ocean.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    a->SetPosition(p);
    // A helicopter in the air starts in a hover, the one state it holds with the stick let go (in
    // simulation its hanging weight levels it), with the collective carrying its weight.
    auto* heli = dynamic_cast<Rotorcraft*>(a);
    const float cruise = heli ? 0.0f : setup.speed;
    const float speed = setup.onRunway || ship ? 0 : cruise;
    a->Velocita = speed;
    a->Stato = setup.onRunway ? eAereoState::ATERRA : eAereoState::INVOLO;
    a->LandingGearState = setup.onRunway ? eGearState::DOWN : eGearState::UP;
    if (auto* body = go->GetComponent<engine::Rigidbody>()) body->SetVelocity(go->transform().forward() * speed);
    std::optional<float> hover;
    if (heli && !setup.onRunway && !setup.onCarrier) {
        heli->Altitude = setup.height;  // the height ray has not been cast yet
        float carried = 0;
        // The light helicopter flies with its water bucket hanging; the drop itself is a mission's.
        if (auto* ab = dynamic_cast<Aircraft_AB212*>(heli)) {
            ab->EnableBambiBucket();
            // Far enough back and high enough to see the bucket on its line.
            ab->CameraDistance = 30;
            ab->CameraHeight = 16;
            if (BambiBucket* bucket = ab->Bucket()) carried = bucket->Mass();
        }
        hover = heli->HoverCollective(carried);
    }
    // The vehicle's projected shadow, as a level makes it.
    if (engine::Templates::Has("Aircrafts/" + setup.vehicle + "/Shadow"))
        rt.Instantiate("Aircrafts/" + setup.vehicle + "/Shadow");
    vehicle_.Reset(a);
    // The runway's paved strip under the vehicle, a hand's breadth over the terrain (a ship
    // starts at sea, away from both).
    if (!ship) {
        engine::SceneObject& strip = rt.CreateObject("RunwayStrip");
        auto& mesh = strip.AddComponent<engine::MeshFilter>();
        auto paving = std::make_shared<engine::Material>();
        paving->name = "Runway";
        paving->color = engine::Color{0.55f, 0.55f, 0.56f, 1};
        strip.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paving);
        auto& generator = strip.AddComponent<RunwayGenerator>();
        generator.RunwaysMeshes.emplace_back(&mesh);
        World_runway runway;
        runway.Heading = airport->Orientation;
        runway.Lenght = airport->Lenght > 0 ? airport->Lenght * 0.3048f : 2500;
        runway.Offset = engine::Vec3(p.x, p.y - (setup.onRunway ? 1.8f : setup.height) + 0.15f, p.z);
        generator.BuildRunway({runway});
        // Its lights, along the paved strip the generator lays over the runway's middle half.
        RunwayLights::Build(strip, runway, runway.Lenght * 0.5f, 50);
        // Trees round the base, the same every run for the airport.
        TreePatches::Site site{world_->WorldPositionFromCoords(airport->Latitude, airport->Longitude),
                               airport->Orientation, airport->Lenght > 0 ? airport->Lenght * 0.3048f : 2500};
        site.centre.y = p.y;
        TreePatches::Plant(rt, site, TW_WorldManager::GroundHeight, Seed(airport->Ident));
    }
    // Night when the sun is down (the scene weather decides it where a scene has one).
    LightsGroup::SetSceneNight(sky.sunElevation() < 0, true);
    world_->Vehicle.Reset(go);
    hub_->Potenza = setup.onRunway || setup.onCarrier || ship ? 0 : hover.value_or(setup.throttle);
    if (setup.onCarrier) {
        std::string carrierError = BoardCarrier(*a, p);
        if (!carrierError.empty()) return carrierError;
    }
    if (setup.traffic && !setup.onRunway && !setup.onCarrier && !ship) AddTraffic(rt, *go);
    AddViews(rt, rig, *a, setup.vehicle);
    Master::SetGameState(eGameState::PLAYING);
    return "";
}

void FreeFlight::AddTraffic(engine::Runtime& rt, engine::SceneObject& vehicle) {
    TrafficTemplates::Register();
    // The circuit's first leg crosses the vehicle's way from left to right a little above it, so
    // the airliner shows ahead in the first seconds; it flies its circuit from there.
    const engine::Transform& t = vehicle.transform();
    const float heading = t.eulerAngles().y;
    const engine::Vec3 flat = engine::Normalize(engine::Vec3(t.forward().x, 0, t.forward().z));
    const engine::Vec3 right(flat.z, 0, -flat.x);
    engine::Vec3 at = t.position() + flat * 1100.0f - right * 600.0f;
    at.y = t.position().y + 40 - TrafficTemplates::kCircuitHeight;
    engine::Transform* airs = world_ && world_->Airs ? &world_->Airs->transform() : nullptr;
    rt.Instantiate(TrafficTemplates::kAirlinerCircuit, at, engine::Euler(0, heading + 90, 0), airs);
}

std::string FreeFlight::BoardCarrier(Aircraft& a, const engine::Vec3& near) {
    engine::Runtime& rt = *rt_;
    float heading = 0;
    std::optional<engine::Vec3> sea = world_ ? OpenSea(rt, *world_, near, 5000, heading) : std::nullopt;
    if (!sea) return "no open sea near the airport for the carrier";
    // Under way along the coast, so its long straight path keeps off the land.
    // Among the world's moving objects, which a shift of the origin carries along with the ground.
    engine::Transform* airs = world_ && world_->Airs ? &world_->Airs->transform() : nullptr;
    engine::SceneObject* ship = rt.Instantiate("Carriers/CarrierBramel", *sea, engine::Euler(0, heading, 0), airs);
    if (!ship || !ship->GetComponent<Carrier>()) return "the carrier template has no carrier";
    // Its path follower gives it its speed in its first steps; the jet takes that speed on board.
    rt.Frames(2, kStep);
    a.SetActiveCarrier(ship);
    a.LandingGearState = eGearState::DOWN;
    a.ShowLandingGears();  // it started out in flight with the gear stowed
    a.SetLancioProntoTaxi();
    return "";
}

void FreeFlight::Run(double seconds) {
    int frames = static_cast<int>(seconds / kStep + 0.5);
    rt_->Frames(frames, kStep);
}

bool FreeFlight::Crashed() const { return !vehicle_ || vehicle_->Crashed(); }

FlightSample FreeFlight::Sample() const {
    FlightSample s;
    s.t = rt_->time();
    s.game = GameStateName(Master::GameState());
    if (world_) {
        s.lat = world_->CurrentLatitude;
        s.lon = world_->CurrentLongitude;
    }
    FillVehicleSample(s, vehicle_.get());
    return s;
}

std::array<SunMoment, 2> SunAtElevation(const engine::DateTime& day, double latitude, double longitude,
                                        float elevation) {
    const engine::DateTime midnight{day.year, day.month, day.day, 0, 0, 0, 0, 0, engine::DateTimeKind::Utc};
    // The local day runs from about midnight at the place's longitude; minute steps find the hours.
    const double start = -longitude / 15.0 * 3600;
    auto at = [&](int minute) {
        engine::DateTime t = midnight.AddSeconds(start + minute * 60.0);
        return SunMoment{t, static_cast<float>(engine::Celestial::Sun(t, latitude, longitude).azimuth)};
    };
    auto above = [&](int minute) {
        return engine::Celestial::Sun(at(minute).utc, latitude, longitude).elevation >= elevation;
    };
    std::optional<SunMoment> rise, set;
    for (int minute = 1; minute < 24 * 60; ++minute) {
        bool was = above(minute - 1), is = above(minute);
        if (!was && is && !rise) rise = at(minute);
        if (was && !is) set = at(minute - 1);
    }
    if (!rise || !set) return {at(12 * 60), at(12 * 60)};
    return {*rise, *set};
}

std::optional<float> WaterShareAt(engine::Runtime& rt, float x, float z) {
    for (engine::Terrain* t : rt.FindObjectsOfType<engine::Terrain>()) {
        if (!t->isActiveAndEnabled() || !t->terrainData) continue;
        const engine::TerrainData& d = *t->terrainData;
        const engine::Vec3 o = t->transform().position(), size = d.size();
        const float u = (x - o.x) / size.x, v = (z - o.z) / size.z;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        if (d.alphamaps().empty()) return 0.0f;
        const int res = d.alphamapResolution();
        const int col = std::min(res - 1, static_cast<int>(u * res)), row = std::min(res - 1, static_cast<int>(v * res));
        float total = 0, water = 0;
        for (int l = 0; l < d.alphamapLayers(); ++l) {
            const float w = d.GetAlphamap(col, row, l);
            total += w;
            if (d.terrainLayers()[l].texture.find("water") != std::string::npos) water += w;
        }
        return total > 0 ? water / total : 0.0f;
    }
    return std::nullopt;
}

void FillVehicleSample(FlightSample& s, const Aircraft* a) {
    if (!a) {
        s.state = "NONE";
        return;
    }
    s.state = AereoStateName(a->Stato);
    s.position = a->transform().position();
    s.altitude = s.position.y;
    s.agl = a->Altitude;
    s.speedKn = a->Velocita / 0.514444f;
    s.heading = a->transform().eulerAngles().y;
    s.fuel = a->InitialFuel > 0 ? a->FuelLeft / a->InitialFuel : 0;
}

std::string FormatSample(const FlightSample& s) {
    char line[320];
    std::snprintf(line, sizeof line,
                  "t=%.2f game=%s state=%s lat=%.5f lon=%.5f alt_m=%.1f agl_m=%.1f speed_kn=%.1f heading=%.1f fuel=%.3f",
                  s.t, s.game.c_str(), s.state.c_str(), s.lat, s.lon, s.altitude, s.agl, s.speedKn, s.heading, s.fuel);
    return line;
}

}  // namespace app
