// The built airport: a container at sea level set down on the ground, the runway's landing zone
// with its solid surface, and the two landing aids.
#include "world/TW_AirportTemplate.h"

#include <cmath>
#include <string>
#include <tuple>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "world/TW_AirportGround.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// The terrain places airport roots this far below sea level.
constexpr float kRootDepth = 1128;
constexpr int kGroundLayer = 15;

void AddAid(SceneObject& runway, const std::string& ident, int order, float z, float yaw, float heading) {
    SceneObject& o = runway.CreateChild("ILS_" + std::to_string(order));
    o.transform().SetLocalPosition(Vec3(0, 0, z));
    o.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
    auto& aid = o.AddComponent<TW_ILS>();
    aid.runwayIndex = 0;
    aid.runwayOrder = order;
    aid.ILS_ID = ident + "_0_" + std::to_string(order);
    aid.runwayIdent = TW_AirportTemplate::RunwayIdent(heading);
}

}  // namespace

std::string TW_AirportTemplate::RunwayIdent(float heading) {
    int n = static_cast<int>(std::lround(std::fmod(std::fmod(heading, 360.0f) + 360.0f, 360.0f) / 10));
    if (n == 0) n = 36;
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void TW_AirportTemplate::Build(SceneObject& root, const TW_Airport& airport) {
    const float length = airport.Lenght > 0 ? airport.Lenght * kFeet : kDefaultLength;
    const float heading = airport.Orientation;

    SceneObject& container = root.CreateChild(airport.Ident);
    container.transform().SetLocalPosition(Vec3(0, kRootDepth, 0));
    container.CreateChild("Pieces");
    container.CreateChild("Buildings");

    // The zone is what the landing rules judge; the surface under it is what the wheels touch.
    SceneObject& zone = container.CreateChild("over_runway");
    zone.transform().SetLocalEulerAngles(Vec3(0, heading, 0));
    auto& zoneBox = zone.AddComponent<engine::BoxCollider>();
    zoneBox.SetTrigger(true);
    zoneBox.SetSize(Vec3(kZoneWidth, kZoneHeight, length));
    zoneBox.SetCenter(Vec3(0, kZoneHeight / 2, 0));

    // The surface hangs under the airport, not under its zone: a touchdown on it records the
    // airport (its parent) as where the vehicle landed, as a touchdown judged by the zone does.
    SceneObject& surface = container.CreateChild("street");
    surface.transform().SetLocalEulerAngles(Vec3(0, heading, 0));
    surface.SetLayer(kGroundLayer);  // the height-above-ground ray sees the runway
    auto& surfaceBox = surface.AddComponent<engine::BoxCollider>();
    surfaceBox.SetSize(Vec3(kRunwayWidth, 2, length));
    surfaceBox.SetCenter(Vec3(0, -1, 0));

    const float aid = length / 2 - std::min(kTouchdownZone, length / 4);
    AddAid(zone, airport.Ident, 0, -aid, 0, heading);
    AddAid(zone, airport.Ident, 1, aid, 180, heading + 180);
    // The runway's ends: "h_ident" at the approach end looking out along the approach, "l_ident"
    // at the far end looking back down the runway, where a take-off starts.
    for (const auto& [name, z] : {std::pair{"h_ident", -length / 2}, std::pair{"l_ident", length / 2}}) {
        SceneObject& end = zone.CreateChild(name);
        end.transform().SetLocalPosition(Vec3(0, 0, z));
        end.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    }
    // The challenges' marks: the take-off spot at the far end facing down the runway, and the
    // two runway ends the landing distances are measured from.
    for (const auto& [name, z, yaw] : {std::tuple{"TakeoffTag", length / 2, 180.0f}, std::tuple{"runwaystart1", -length / 2, 0.0f},
                                       std::tuple{"runwaystart2", length / 2, 180.0f}}) {
        SceneObject& mark = zone.CreateChild(name);
        mark.transform().SetLocalPosition(Vec3(0, 0, z));
        mark.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
    }

    auto& ground = container.AddComponent<TW_AirportGround>();
    ground.HalfLength = length / 2;
    ground.Heading = heading;
}

void TW_AirportTemplate::Register(std::string_view ident) {
    const std::string name = "tworld/airports/" + std::string(ident);
    if (engine::Templates::Has(name)) return;
    const std::string id(ident);
    engine::Templates::Register(name, [id](SceneObject& root) {
        if (std::shared_ptr<TW_Airport> ap = TW_Main::getAirport(id))
            Build(root, *ap);
        else
            engine::Log::Warning("airport template " + id + ": no such airport");
    });
}

void TW_AirportTemplate::RegisterStandard() {
    Register(TW_Main::DefaultAirport);
    for (const char* ident : {"LIBG", "LIQW", "LICC"}) Register(ident);
    // The edge lights the terrain places along every runway zone of this width, in pairs: one
    // lamp on each side of the solid surface.
    const std::string halo = "tworld/pieces/HaloRunway_" + std::to_string(static_cast<int>(kZoneWidth));
    if (!engine::Templates::Has(halo))
        engine::Templates::Register(halo, [](SceneObject& root) {
            static const auto lamp = engine::Primitives::Box(Vec3(0.6f, 0.4f, 0.6f), {1, 0.85f, 0.45f, 1});
            for (const float x : {-kRunwayWidth / 2 - 1, kRunwayWidth / 2 + 1}) {
                SceneObject& l = root.CreateChild("Lamp");
                l.transform().SetLocalPosition(Vec3(x, 0.2f, 0));
                l.AddComponent<engine::MeshFilter>().mesh = lamp;
                l.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            }
        });
}
