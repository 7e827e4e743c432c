// The high-detail zone terrain: staged piece loading, the element set, clouds and coordinates.
#include "world/TW_TerrainManagerHD.h"

#include <cmath>

#include "core/Master.h"
#include "core/TargetTag.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "frontend/IUpdateProgress.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"
#include "world/TW_ZoneHD.h"
#include "world/TW_SkyDome.h"

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

// The invariant culture keeps the number's format the same on every machine, so the name matches
// its template: piece 3 of zone X gives tworld/HD/X/Terrain03.
std::string TW_TerrainManagerHD::PieceName(const std::string& zone, int number) {
    return engine::Format(engine::Culture::Invariant(), "tworld/HD/{0}/Terrain{1:00}", zone, number);
}

std::string TW_TerrainManagerHD::ElementsName(const std::string& zone) { return "tworld/HD/" + zone + "/Elements"; }

// Takes degrees and evaluates a cosine series that allows for the flattened Earth: about 110574 m
// at the equator, 111132 m at 45 degrees and 111694 m at a pole.
float TW_TerrainManagerHD::MetresPerDegreeLatitude(float latitude) {
    const float r = latitude * engine::kDeg2Rad;
    return 111132.95f - 559.822f * std::cos(2 * r) + 1.175f * std::cos(4 * r);
}

// A plain cosine law: at 60 degrees a degree of longitude is half its equator length, about 55566
// m. It shrinks to nothing at the poles, one reason why TrackVehicle checks its scales before
// dividing.
float TW_TerrainManagerHD::MetresPerDegreeLongitude(float latitude) {
    return 111132.95f * std::cos(latitude * engine::kDeg2Rad);
}

TW_TerrainManagerHD& TW_TerrainManagerHD::Create(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("TerrainManagerHD");
    auto& manager = root.AddComponent<TW_TerrainManagerHD>();
    // The pieces' heights carry the sea at 1130 m of the tile scale, as the standard tiles do.
    SceneObject& terrain = root.CreateChild("HDTerrain");
    // Update puts each piece at local zero under this parent, so this one offset sets the height
    // of the whole ground. HDElements gets no such offset: heights in the element set count from
    // the manager's own origin.
    terrain.transform().SetLocalPosition(Vec3(0, -TW_TerrainPart::SeaLevel, 0));
    manager.HDTerrain.Reset(&terrain);
    manager.HDElements.Reset(&root.CreateChild("HDElements"));
    // Clouds float where the streamed tiles put theirs: 3200 m over the tiles' base.
    SceneObject& clouds = root.CreateChild("Clouds");
    // With the sea at 1130 m of the tile scale this is 2070 m above the manager's origin.
    // ScatterClouds takes the height of new clouds from this object.
    clouds.transform().SetLocalPosition(Vec3(0, 3200 - TW_TerrainPart::SeaLevel, 0));
    manager.CloudsTransform.Reset(&clouds);
    return manager;
}

// Ask here for the receiver before each report instead of using updateProgress_ directly. A
// receiver that is a component may be destroyed during the load, which empties the Ref while the
// raw pointer stays set. A receiver that is no component cannot be watched and has to outlive the
// load.
IUpdateProgress* TW_TerrainManagerHD::progressReceiver() const {
    if (updateProgressIsComponent_ && !updateProgressOwner_) return nullptr;
    return updateProgress_;
}

// Only prepares the load; Update then does the work over the following frames, for as long as
// isLoading is true.
void TW_TerrainManagerHD::LoadWorld(IUpdateProgress* receiver) {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    index = 0;
    Loaded = false;
    isLoading = true;
    HDTerrains.clear();
    updateProgress_ = receiver;
    updateProgressOwner_.Reset(dynamic_cast<engine::Component*>(receiver));
    // Remembered separately because an empty Ref alone cannot tell a component that has gone from
    // a receiver that never was one.
    updateProgressIsComponent_ = updateProgressOwner_.get() != nullptr;
    TW_WorldManager* wm = TW_WorldManager::instance();
    const TW_ZoneHD* zone = wm ? wm->CurrentZoneHD : nullptr;
    if (!zone) {
        // Nothing to load: finish at once rather than stay loading for ever.
        Log::Error("high-detail terrain: no zone to load");
        isLoading = false;
        Loaded = true;
        if (IUpdateProgress* p = progressReceiver()) p->Completed();
        return;
    }
    TerrainHDName = zone->ID;
    Latitude = zone->Latitude;
    Longitude = zone->Longitude;
    Parts = zone->Parts;
    // Both scales are taken once, at the zone's centre, and hold for the whole zone. TrackVehicle
    // and WorldPositionFromCoords share them, so converting a position to coordinates and back
    // gives the same place.
    m_per_deg_lat = MetresPerDegreeLatitude(Latitude);
    m_per_deg_lon = MetresPerDegreeLongitude(Latitude);
    Log::Info("LoadWorldHD " + TerrainHDName);
}

// One step a frame. With 3 parts, three frames handle pieces 01 to 03 and report 1/3, 2/3 and 1;
// the fourth frame loads the elements and finishes. With no parts the first frame goes straight to
// the finish.
void TW_TerrainManagerHD::Update() {
    if (!isLoading) return;
    if (index < Parts) {
        const std::string name = PieceName(TerrainHDName, index + 1);
        SceneObject* piece = nullptr;
        if (engine::Templates::Has(name))
            piece = engine::Runtime::Current().Instantiate(name, HDTerrain ? &HDTerrain->transform() : nullptr);
        // A missing piece leaves a hole in the zone, never a load that cannot finish.
        if (!piece) Log::Error("high-detail terrain: no piece " + name + ", skipped");
        else {
            piece->transform().SetLocalPosition(Vec3(0));
            HDTerrains.emplace_back(piece);
        }
        // Missing pieces are counted too, so index always reaches Parts and the progress still
        // ends at 1.
        ++index;
        if (IUpdateProgress* p = progressReceiver()) p->UpdateProgress(static_cast<float>(index) / Parts);
        return;
    }
    LoadElements();
    ScatterClouds(CloudsTransform.get());
    // The flags change before Repos and Completed are called, so whoever asks for the state from
    // there finds the load finished.
    Loaded = true;
    isLoading = false;
    if (TW_WorldManager* wm = TW_WorldManager::instance()) wm->Repos();
    // New ground under the sky: its reflection is drawn again.
    if (TW_SkyDome* dome = TW_SkyDome::instance.get()) dome->refreshSkyboxCube();
    if (IUpdateProgress* p = progressReceiver()) p->Completed();
}

// A missing set is logged and the load still completes, since Update goes on regardless of the
// outcome here.
void TW_TerrainManagerHD::LoadElements() {
    const std::string name = ElementsName(TerrainHDName);
    Log::Info("Load " + name);
    SceneObject* set = nullptr;
    if (engine::Templates::Has(name))
        set = engine::Runtime::Current().Instantiate(name, HDElements ? &HDElements->transform() : nullptr);
    if (!set) {
        Log::Error("high-detail terrain: no element set " + name + ", the zone has no buildings or targets");
        return;
    }
    set->transform().SetLocalPosition(Vec3(0));
    // Each named target is an airport of the zone: the level's extra objects of that airport.
    for (TargetTag* tag : set->GetComponentsInChildren<TargetTag>())
        TW_Main::LoadAdditionalObjecs(tag->sceneObject().name(), tag->transform());
}

// The old clouds go before the template is looked up, so without a cloud template the sky ends up
// empty. The parent's children are taken to be clouds, so nothing else should be put under it.
void TW_TerrainManagerHD::ScatterClouds(SceneObject* clouds) {
    if (!clouds) return;
    for (auto& child : clouds->children())
        if (!child->destroyed()) engine::Runtime::Current().Destroy(child.get());
    if (!engine::Templates::Has("tworld/scene/cloud")) return;
    const float d = TW_WeatherSet::instance ? TW_WeatherSet::instance->cloudDensity : 0;
    engine::Random& random = engine::Random::Global();
    const int n = random.Range(engine::RoundToInt(d * 100), engine::RoundToInt(d * 200));
    const Vec3 origin = clouds->transform().position();
    // The bound is inclusive, so n + 1 clouds are made: density 0.5 draws n from 50 upwards and
    // gives at least 51, and density 0 still gives one.
    for (int i = 0; i <= n; ++i) {
        const float x = random.Range(-1.0f, 1.0f) * 62500;
        const float z = random.Range(-1.0f, 1.0f) * 62500;
        engine::Runtime::Current().Instantiate("tworld/scene/cloud", origin + Vec3(x, 0, z), engine::kIdentity,
                                               &clouds->transform());
    }
}

// Also stops a load halfway: with isLoading false, Update does nothing more, and Completed is not
// called.
void TW_TerrainManagerHD::Unload() {
    Loaded = false;
    isLoading = false;
    for (auto& piece : HDTerrains)
        if (piece && !piece->destroyed()) engine::Runtime::Current().Destroy(piece.get());
    HDTerrains.clear();
    if (HDElements && !HDElements->children().empty())
        engine::Runtime::Current().Destroy(HDElements->children().front().get());
    // Hides the clouds as well, which are not destroyed here; the next load replaces them in
    // ScatterClouds. LoadWorld switches the object on again.
    sceneObject().SetActive(false);
}

// The inverse of WorldPositionFromCoords: z runs north and x east from the given centre. At 111000
// m per degree, z = 11100 is 0.1 degrees north of it.
void TW_TerrainManagerHD::TrackVehicle(float latitude, float longitude, float mPerDegLat, float mPerDegLon) {
    if (Master::Replay() || mPerDegLat <= 0 || mPerDegLon <= 0) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    SceneObject* vehicle = wm ? wm->ActiveVehicle() : nullptr;
    if (!vehicle) return;
    const Vec3 p = vehicle->transform().position();
    // A position that is not finite would spread into the world manager's coordinates; returning
    // keeps the last good ones.
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return;
    wm->CurrentLatitude = latitude + p.z / mPerDegLat;
    wm->CurrentLongitude = longitude + p.x / mPerDegLon;
}

// Waits for Loaded so that the coordinates are not overwritten while the pieces are still coming
// in.
void TW_TerrainManagerHD::FixedUpdate() {
    if (Loaded) TrackVehicle(Latitude, Longitude, m_per_deg_lat, m_per_deg_lon);
}

Vec3 TW_TerrainManagerHD::WorldPositionFromCoords(float lat, float lon) const {
    return Vec3((lon - Longitude) * m_per_deg_lon, 0, (lat - Latitude) * m_per_deg_lat);
}

Vec3 TW_TerrainManagerHD::WorldPositionFromCoords(float lat, float lon, float Altitude) const {
    Vec3 p = WorldPositionFromCoords(lat, lon);
    p.y = Altitude;
    return p;
}
